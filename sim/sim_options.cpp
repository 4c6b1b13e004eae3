/*
 * Turns the simulator's command line into SimOptions. It handles plain switches, options that take
 * the next argument, and --fault values. applyFault maps each fault onto a SimFaults field through
 * two tables of member pointers, one for on/off faults and one for counted ones. Parsing stops at
 * the first argument it cannot use, with the reason in *error.
 */
#include "sim/sim_options.h"

namespace vantrel {

namespace {
// A fault given as "name" or "name=N".
bool applyFault(const QString& fault, SimFaults& faults) {
    // Example: "slow=250" gives name "slow" and value "250"; "silent" gives name "silent" and an
    // empty value.
    const QString name = fault.section(QLatin1Char('='), 0, 0);
    const QString value = fault.section(QLatin1Char('='), 1);
    struct Flag {
        const char* name;
        bool SimFaults::*field;
    };
    static const Flag flags[] = {
        {"silent", &SimFaults::silent},          {"bad-handshake", &SimFaults::badHandshake},
        {"extra-bytes", &SimFaults::extraBytes}, {"no-ack", &SimFaults::noAck},
        {"garbage", &SimFaults::garbage},        {"forget-writes", &SimFaults::forgetWrites}};
    struct Count {
        const char* name;
        int SimFaults::*field;
    };
    static const Count counts[] = {{"stop-after", &SimFaults::stopAfter},
                                   {"hangup-after", &SimFaults::hangupAfter},
                                   {"slow", &SimFaults::slowMs},
                                   {"drop-write", &SimFaults::dropWrite},
                                   {"bad-ack", &SimFaults::badAck},
                                   {"miss-handshake", &SimFaults::missHandshake},
                                   {"missed-handshakes", &SimFaults::missedHandshakes}};
    for (const Flag& flag : flags) {
        // A flag written with any "=" part, even "silent=", is not taken as a flag.
        if (name == QLatin1String(flag.name) && !fault.contains(QLatin1Char('='))) {
            faults.*flag.field = true;
            return true;
        }
    }
    for (const Count& count : counts) {
        bool ok = false;
        // A counted fault needs a whole number of 0 or more. "slow=-5", "slow" and "slow=x" match
        // no row, so the fault is refused.
        const int number = value.toInt(&ok);
        if (name == QLatin1String(count.name) && ok && number >= 0) {
            faults.*count.field = number;
            return true;
        }
    }
    return false;
}
} // namespace

std::optional<SimOptions> parseSimOptions(const QStringList& arguments, QString* error) {
    SimOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // hasValue means another argument follows; an option that needs a value but ends the list
        // fails as incomplete.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--once")) {
            options.once = true;
        } else if (argument == QLatin1String("--pace")) {
            options.pace = true;
        } else if (argument == QLatin1String("--image") && hasValue) {
            // ++i consumes the value, so the loop does not read it as an option.
            options.imagePath = arguments.at(++i);
        } else if (argument == QLatin1String("--log") && hasValue) {
            options.logPath = arguments.at(++i);
        } else if (argument == QLatin1String("--fault") && hasValue) {
            // --fault may repeat; each one sets its field, and a later fault of the same name
            // overrides an earlier one.
            if (!applyFault(arguments.at(++i), options.faults)) {
                *error = QStringLiteral("unknown fault: %1").arg(arguments.at(i));
                return std::nullopt;
            }
        } else {
            *error = QStringLiteral("unknown or incomplete argument: %1").arg(argument);
            return std::nullopt;
        }
    }
    // Options not given keep SimOptions' defaults, and an empty argument list is valid.
    return options;
}

QString simUsage() {
    return QStringLiteral(
        "usage: vantrel-radio-sim [--image FILE] [--once] [--pace] [--log FILE] [--fault F]...\n"
        "Serves a simulated radio on a pseudo-terminal whose path is the first line printed.\n"
        "  --image FILE  memory image (1024 bytes): loaded at start, saved after each end\n"
        "  --once        stop after the first end command\n"
        "  --pace        send and take bytes at 9600 baud\n"
        "  --log FILE    every frame in hex: '> ' from the host, '< ' to the host,\n"
        "                '? ' bytes that were no frame\n"
        "  --fault F     silent, bad-handshake, extra-bytes, no-ack, garbage,\n"
        "                stop-after=N, hangup-after=N, slow=MS,\n"
        "                forget-writes (acknowledged, not stored),\n"
        "                drop-write=N (the N-th write of a session: no answer, not stored),\n"
        "                bad-ack=N (the N-th write: answered 0x15, not stored),\n"
        "                miss-handshake=N (the N-th handshake request since the start:\n"
        "                no answer), missed-handshakes=K (K requests in a row from it;\n"
        "                1 when not given)\n");
}

} // namespace vantrel
