/*
 * Provides the list-ports and probe commands. list-ports parses its words only to refuse any port
 * or file, then prints one tab-separated line per serial port, ending with whether this user may
 * open it. probe needs exactly one port and no file, runs the connection test job on it, and tells
 * a Ctrl+C stop, a failed test and a working connection apart by exit status. Both commands are
 * registered with argument count -1, so main leaves all argument checks to the commands.
 */
#include "cli/port_commands.h"

#include "cli/cli_messages.h"
#include "cli/printable_text.h"
#include "cli/radio_arguments.h"
#include "cli/radio_run.h"
#include "i18n/problem_text.h"
#include "ports/port_diagnosis.h"
#include "ports/port_list.h"
#include "radio/radio_answers.h"

#include <QTextStream>

namespace vantrel {

namespace {

// The root folder that portHolders is given when it looks for holders of a device.
const QString kProcFolder = QStringLiteral("/proc");

// Whether this user may open the port now, in a few words.
QString accessOf(const QString& device) {
    // An access refusal answers the question by itself, so holders are searched only when the port
    // may be opened at all.
    if (const std::optional<Problem> refused = accessProblem(device))
        return describe(*refused);
    const QList<PortHolder> holders = portHolders(device, kProcFolder);
    if (!holders.isEmpty())
        return describe(Problem(ProgramText::PortInUseBy, {holderList(holders)}));
    return programText(ProgramText::PortMayOpen);
}

// An empty field becomes "-", so every line keeps five non-empty fields and a script splitting on
// tabs never sees two tabs side by side.
QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// One line a port, its fields separated by tabs so scripts can cut them apart:
// device, stable name, description, USB ids, whether this user may open it.
int listPortsCommand(const QStringList& words) {
    const Result<RadioArguments> parsed = parseRadioArguments(words);
    // Other radio options such as --quiet parse and are ignored here; only a --port or a plain
    // word is a usage error.
    if (!parsed || !parsed->devices.isEmpty() || !parsed->files.isEmpty()) {
        reportError(CliMessages::usage(QStringLiteral("list-ports"),
                                       QStringLiteral("[--lang chinese|english]")));
        return CliUsageError;
    }
    const QList<SerialPortEntry> ports = listSerialPorts();
    // Finding no port is said on standard error, yet the command still succeeds, with nothing on
    // standard output.
    if (ports.isEmpty())
        reportError(programText(ProgramText::NoPortsPresent));
    QTextStream out(stdout);
    for (const SerialPortEntry& port : ports) {
        QStringList fields{port.device, orDash(port.byIdPath), orDash(port.description),
                           orDash(port.usbIds), accessOf(port.device)};
        // Device names and descriptions come from the system and may hold control characters,
        // which would break the tab-separated line.
        for (QString& field : fields)
            field = printableText(field);
        out << fields.join(QLatin1Char('\t')) << '\n';
    }
    return CliSuccess;
}

int probeCommand(const QStringList& words) {
    const std::optional<RadioArguments> parsed =
        commandArguments(words, QStringLiteral("probe"), true, 0);
    if (!parsed)
        return CliUsageError;
    const QString device = parsed->device();
    const RadioOutcome tested = runOnRadio(device, connectionTestJob());
    // Stop is checked first so Ctrl+C yields CliInterrupted; any other failure prints its problem
    // as it is, without the link-failure wording.
    if (tested.stopped)
        return reportRadioFailure(tested, CliLinkFailure);
    if (!tested.result) {
        reportError(tested.result.problem());
        return CliLinkFailure;
    }
    QTextStream(stdout) << describe(connectionWorks(device)) << '\n';
    return CliSuccess;
}

} // namespace

// Count -1 makes main skip its own count check; each command validates its words through the
// option parser.
QList<CliCommand> portCommands() {
    return {
        {QStringLiteral("list-ports"), QStringLiteral("[--lang chinese|english]"),
         programText(ProgramText::CliAboutListPorts), -1, listPortsCommand},
        {QStringLiteral("probe"), QStringLiteral("--port DEVICE [--lang chinese|english]"),
         programText(ProgramText::CliAboutProbe), -1, probeCommand},
    };
}

} // namespace vantrel
