#pragma once

#include "i18n/result.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>
#include <memory>

namespace vantrel {

// The log of a run over several radios: a CSV file beside the backups, one line per
// radio that ended: time, port, result (succeeded, failed or stopped), backup file.
// Each line is on disk as soon as it is added, so the log of a run that was cut short
// still names every radio that was finished. Copies share the file; add() may be
// called from any thread.
class BatchLog {
public:
    enum class Outcome { Succeeded, Failed, Stopped };

    // Starts a new log in the folder, named by the time the run began:
    // "batch_2026-12-13_00-30-00.csv"; the problem says why it cannot be created.
    static Result<BatchLog> create(const QString& folder, const QDateTime& begun);

    const QString& path() const { return path_; }
    Result<> add(const QDateTime& when, const QString& port, Outcome outcome,
                 const QString& backupPath) const;

private:
    Result<> writeLine(const QStringList& fields) const;

    struct Open {
        QFile file;
        QMutex mutex;
    };

    QString path_;
    std::shared_ptr<Open> open_;
};

} // namespace vantrel
