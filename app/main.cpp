#include "app/settings/start_options.h"
#include "app/vantrel_app.h"
#include "i18n/problem_text.h"

#include <QApplication>
#include <cstdio>

using namespace vantrel;

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Without a display Qt aborts with a page about platform plugins: say it in one line.
bool hasDisplay() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before any application object: --help and --version need no display.
    const Result<StartOptions> options = parseStartOptions(argumentsOf(argc, argv));
    if (!options) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(describe(options.problem())));
        return 2;
    }
    if (options->help || options->version) {
        const QString text = options->help ? startOptionsHelp()
                                           : QStringLiteral("vantrel %1\n").arg(VANTREL_VERSION);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!hasDisplay()) {
        std::fputs("vantrel: no display to show the window on (DISPLAY is not set); without a "
                   "screen, try: xvfb-run vantrel\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    VantrelApp vantrel(*options);
    vantrel.show();
    return QApplication::exec();
}
