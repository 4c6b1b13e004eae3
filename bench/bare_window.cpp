// The floor of the start-up benchmark: a bare Qt main window with what Vantrel's has
// around its content (a menu bar, a tool bar, an MDI area, a status bar) and nothing
// else. bench_first_window measures Vantrel's first window against it, in the same
// language: "bench_bare_window chinese" shows Chinese words, whose font a Chinese
// window cannot do without.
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
    const bool chinese = QApplication::arguments().contains(QStringLiteral("chinese"));
    const auto word = [chinese](const char* english, const char* inChinese) {
        return chinese ? QString::fromUtf8(inChinese) : QString::fromUtf8(english);
    };
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(word("&File", "文件(&F)"));
    file->addAction(word("&Open", "打开(&O)"));
    file->addAction(word("&Save", "保存(&S)"));
    window.menuBar()->addMenu(word("&Help", "帮助(&H)"))->addAction(word("&About", "关于(&A)"));
    QToolBar* tools = window.addToolBar(word("Tools", "工具"));
    tools->addAction(word("Open", "打开"));
    tools->addAction(word("Save", "保存"));
    window.setCentralWidget(new QMdiArea);
    window.statusBar()->showMessage(word("Ready", "就绪"));
    window.resize(1055, 765);
    window.show();
    return QApplication::exec();
}
