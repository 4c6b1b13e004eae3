#include "app/first_paint.h"
#include "app/vantrel_app.h"
#include "i18n/language_library.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "settings/start_options.h"
#include "ui/deferred_icon_style.h"

#include <QApplication>
#include <QByteArrayList>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// A display that is named but cannot be opened (left over from an ssh session, a
// stopped X server) makes Qt print a page about platform plugins and abort. While the
// application is built its messages are held back: a fatal one becomes one line and
// exit status 1, the others are printed once the window system is up.
QByteArrayList heldMessages;

[[noreturn]] void displayFailed() {
    const QByteArray display =
        qEnvironmentVariableIsSet("DISPLAY") ? qgetenv("DISPLAY") : qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr,
                 "vantrel: cannot open the display \"%s\"; without a screen, try: xvfb-run "
                 "vantrel\n",
                 display.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        displayFailed();
    heldMessages << qFormatLogMessage(type, context, message).toLocal8Bit();
}

// Restores Qt's own handler and prints what was held.
void releaseStartMessages() {
    qInstallMessageHandler(nullptr);
    for (const QByteArray& message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", message.constData());
    heldMessages.clear();
}

int usageError(const Problem& problem) {
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(describe(problem)));
    return 2;
}

bool answersAtOnce(const StartOptions& options) {
    return options.help || options.version;
}

// Help speaks the language the window would start in; finding the language files and
// the settings folder needs an application object, so one is made when none is there.
QString helpInStartLanguage(int& argc, char* argv[], const StartOptions& options) {
    std::optional<QCoreApplication> core;
    if (!QCoreApplication::instance())
        core.emplace(argc, argv);
    if (const std::optional<LanguageLibrary> library =
            LanguageLibrary::open(startLanguage(options), options.languageFolders.isEmpty()
                                                              ? LanguageLibrary::defaultFolders()
                                                              : options.languageFolders))
        loadProgramTexts(*library);
    return startOptionsHelp();
}

int printHelpOrVersion(int& argc, char* argv[], const StartOptions& options) {
    const QString text = options.help ? helpInStartLanguage(argc, argv, options)
                                      : QStringLiteral("vantrel %1\n").arg(VANTREL_VERSION);
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before any application object: --help and --version need no display.
    Result<StartOptions> options = parseStartOptions(argumentsOf(argc, argv));
    if (options && answersAtOnce(*options))
        return printHelpOrVersion(argc, argv, *options);
    if (!hasDisplay()) {
        if (!options)
            return usageError(options.problem());
        std::fputs("vantrel: no display to show the window on (DISPLAY is not set); without a "
                   "screen, try: xvfb-run vantrel\n",
                   stderr);
        return 1;
    }
    qInstallMessageHandler(holdStartMessage);
    QApplication application(argc, argv);
    releaseStartMessages();
    FirstPaint::installIfAsked();
    deferStandardIcons();
    // Qt takes the options it serves (-style, -platform, -reverse …) out of the arguments:
    // read what is left of them.
    if (!options) {
        options = parseStartOptions(QApplication::arguments());
        if (!options)
            return usageError(options.problem());
        if (answersAtOnce(*options))
            return printHelpOrVersion(argc, argv, *options);
    }
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    VantrelApp vantrel(*options);
    vantrel.show();
    return QApplication::exec();
}
