// Vantrel's start as app/main.cpp does it (options, application, the program's windows,
// shown), with the marker of the start-up benchmark.
#include "first_paint.h"

#include "app/vantrel_app.h"
#include "settings/start_options.h"

#include <QApplication>

using namespace vantrel;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const Result<StartOptions> options = parseStartOptions(QApplication::arguments());
    if (!options)
        return 2;
    FirstPaint::install();
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    VantrelApp vantrel(*options);
    vantrel.show();
    return QApplication::exec();
}
