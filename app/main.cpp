#include "app/settings/start_options.h"
#include "app/vantrel_app.h"
#include "i18n/problem_text.h"

#include <QApplication>
#include <cstdio>

using namespace vantrel;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));

    const Result<StartOptions> options = parseStartOptions(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(describe(options.problem())));
        return 2;
    }
    VantrelApp vantrel(*options);
    vantrel.show();
    return QApplication::exec();
}
