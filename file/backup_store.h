#pragma once

#include "i18n/result.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vantrel {

// The folder of the automatic backups taken before each write, and the files in it.
// A backup is an ordinary codeplug file named by the time it was taken and the port
// the radio was on: "2026-12-11_14-03-52_ttyUSB0.qcf" (a second one in the same
// second gets "-2", "-3" … after the time).
class BackupStore {
public:
    // How many backups are kept; older ones go when a new one is added.
    static constexpr int Kept = 50;

    explicit BackupStore(const QString& folder = defaultFolder());

    // $XDG_DATA_HOME/vantrel/backups, or ~/.local/share/vantrel/backups.
    static QString defaultFolder();
    const QString& folder() const { return folder_; }

    // A path for a new backup of the radio on the device, not yet taken by any file;
    // creates the folder. The problem says why the folder cannot be made.
    Result<QString> newPath(const QString& device, const QDateTime& when) const;

    struct Entry {
        QString path;    // absolute path of the .qcf file
        QDateTime taken; // local time from the name
        QString port;    // the port's device name from the name, e.g. "ttyUSB0"
    };
    // The backups, newest first; files of other names are not listed.
    QList<Entry> entries() const;
    // Removes the oldest backups beyond Kept; other files stay.
    void prune() const;

private:
    QString folder_;
};

} // namespace vantrel
