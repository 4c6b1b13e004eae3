/*
 * Writes the CSV log of a batch run. create() picks an unused name, opens it as a new file and
 * writes the header. add() then turns each finished radio into one quoted line through writeLine,
 * which holds the shared mutex so lines from several threads never mix.
 */
#include "file/batch_log.h"

#include "file/csv_text.h"
#include "file/unused_path.h"
#include "i18n/program_texts.h"

#include <QDir>

namespace vantrel {

namespace {

// Indexed by int(Outcome), so the order must stay Succeeded, Failed, Stopped.
const char* const kOutcomeWords[] = {"succeeded", "failed", "stopped"};

} // namespace

Result<BatchLog> BatchLog::create(const QString& folder, const QDateTime& begun) {
    if (!QDir().mkpath(folder))
        return Problem(ProgramText::UnableToWrite, {folder});
    const QString name = QStringLiteral("batch_") + begun.toString(fileTimeFormat());
    BatchLog log;
    log.path_ = unusedPath(QDir(folder), [&name](const QString& count) -> QString {
        return name + count + QStringLiteral(".csv");
    });
    // A new file only: nothing that is there already is written to.
    log.open_ = std::make_shared<Open>();
    log.open_->file.setFileName(log.path_);
    if (!log.open_->file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Problem(ProgramText::UnableToWrite, {log.path_});
    if (const Result<> header = log.writeLine({QStringLiteral("time"), QStringLiteral("port"),
                                               QStringLiteral("result"), QStringLiteral("backup")});
        !header)
        return header.problem();
    return log;
}

Result<> BatchLog::add(const QDateTime& when, const QString& port, Outcome outcome,
                       const QString& backupPath) const {
    return writeLine({when.toString(Qt::ISODate), port, QLatin1String(kOutcomeWords[int(outcome)]),
                      QDir::toNativeSeparators(backupPath)});
}

Result<> BatchLog::writeLine(const QStringList& fields) const {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvQuoted(field);
    const QByteArray line = quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
    QMutexLocker lock(&open_->mutex);
    // A short write and a failed flush both count as failure, so a line reported as added has left
    // the program's buffer.
    if (open_->file.write(line) != line.size() || !open_->file.flush())
        return Problem(ProgramText::UnableToWrite, {path_});
    return Result<>();
}

} // namespace vantrel
