#pragma once

#include "i18n/result.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The options of the commands that talk to the radio:
// --port DEVICE, -o FILE, --verify, --no-verify, --no-backup, --backup-dir DIR,
// --set HIGH LOW LEVEL, --quiet, --force. The language is the command line's own
// (--lang, taken out for every command before it runs).
struct RadioArguments {
    QStringList devices; // every --port, in order ("all" kept as it is)
    QString output;
    QString language; // "chinese" or "english"
    bool verify = true;
    bool backup = true;
    QString backupDir; // empty: the usual folder
    QStringList set;   // the three values after --set
    QStringList files;
    bool quiet = false; // nothing printed on success, no progress bar
    bool force = false; // read -o may replace an existing file

    // The last --port; empty without one.
    QString device() const { return devices.isEmpty() ? QString() : devices.last(); }
};

// Parses the arguments of one command; the problem says which option lacks its value
// or is unknown. DEVICE "1".."4" stands for the ports 1..4.
Result<RadioArguments> parseRadioArguments(const QStringList& arguments);

// The same for a command that takes a port or none, and this many files; wrong usage
// is reported, naming the command.
std::optional<RadioArguments> commandArguments(const QStringList& words, const QString& command,
                                               bool withPort, int files);

} // namespace vantrel
