// The floor of the start-up benchmark: a bare Qt main window with what Vantrel's has
// around its content (a menu bar, a tool bar, an MDI area, a status bar) and nothing
// else. bench_first_window measures Vantrel's first window against it.
#include "app/first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstPaint::installIfAsked();
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("&Save"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Open"));
    tools->addAction(QStringLiteral("Save"));
    window.setCentralWidget(new QMdiArea);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(1055, 765);
    window.show();
    return QApplication::exec();
}
