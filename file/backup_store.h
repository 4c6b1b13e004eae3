#pragma once

#include "i18n/result.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vantrel {

// The folder of the automatic backups taken before each write, and the files in it.
// A backup is named by the time it was taken and the port the radio was on
// ("2026-12-11_14-03-52_ttyUSB0"; a second one in the same second gets "-2", "-3" …
// after the time) and has up to two files: the exact bytes of the radio (.img) and,
// when they can be read as channels, an ordinary codeplug file (.qcf).
class BackupStore {
public:
    // How many backups are kept; older ones go when a new one is added.
    static constexpr int Kept = 50;

    explicit BackupStore(const QString& folder = defaultFolder());

    // $XDG_DATA_HOME/vantrel/backups, or ~/.local/share/vantrel/backups.
    static QString defaultFolder();
    const QString& folder() const { return folder_; }

    // The .qcf path of a new backup of the radio on the device; neither it nor its image
    // is taken by any file. Creates the folder; the problem says why it cannot be made.
    // The backup counts as this run's: prune() never removes it.
    Result<QString> newPath(const QString& device, const QDateTime& when) const;
    // The image beside a backup's .qcf path, and the other way round.
    static QString imagePathOf(const QString& codeplugPath);
    static QString codeplugPathOf(const QString& imagePath);

    struct Entry {
        QString path;      // absolute path of the .qcf file; empty for an image alone
        QString imagePath; // absolute path of the .img file; empty for an older backup
        QDateTime taken;   // local time from the name
        QString port;      // the port's device name from the name, e.g. "ttyUSB0"
        int sequence = 1;  // 2, 3 … for a later backup in the same second
    };
    // The backups, newest first; files of other names are not listed.
    QList<Entry> entries() const;
    // Removes both files of the oldest backups beyond Kept; other files stay. A backup
    // this run took is never removed, and one named later than now (the clock ran
    // ahead once, or an hour repeated) counts as older than every other: a clock that
    // runs backwards cannot make the newest backup the one to go.
    void prune(const QDateTime& now = QDateTime::currentDateTime()) const;

private:
    QString folder_;
};

} // namespace vantrel
