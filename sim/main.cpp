// vantrel-radio-sim: a simulated radio on a pseudo-terminal, for users without
// hardware, for the tests and for the benchmarks.
#include "sim/sim_options.h"
#include "sim/sim_server.h"

#include <QCoreApplication>
#include <cstdio>

using namespace vantrel;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Drops the program name, which parseSimOptions does not expect.
    QStringList arguments = app.arguments().mid(1);
    // --help is looked for anywhere, before parsing, so it wins even beside arguments that would
    // not parse.
    if (arguments.contains(QStringLiteral("--help"))) {
        std::fputs(qPrintable(simUsage()), stdout);
        return 0;
    }
    QString error;
    const auto options = parseSimOptions(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "vantrel-radio-sim: %s\n%s", qPrintable(error),
                     qPrintable(simUsage()));
        // Exit code 2 means bad arguments; 1 means the terminal could not be opened.
        return 2;
    }
    SimServer server(*options);
    if (!server.open(&error)) {
        std::fprintf(stderr, "vantrel-radio-sim: %s\n", qPrintable(error));
        return 1;
    }
    // The device path is printed as the first line and flushed at once, so a caller reading the
    // pipe can connect while run() is serving.
    std::printf("%s\n", qPrintable(server.devicePath()));
    std::fflush(stdout);
    return server.run();
}
