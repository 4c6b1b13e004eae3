#include "file/file_io.h"

#include "i18n/regular_file.h"
#include "i18n/system_reason.h"

#include <QSaveFile>
#include <cerrno>

namespace vantrel {

namespace {

// The platform's reason for the last failed call, or Qt's if it has none.
Problem lastError(const QString& path, const QFileDevice& file) {
    const int code = errno;
    return fileReason(path, code != 0 ? systemReason(code) : systemReason(file.errorString()));
}

} // namespace

Result<> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // QSaveFile would rename its temporary file over a device or a FIFO.
    if (const Result<> target = checkSaveTarget(path); !target)
        return target;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileReason(path, systemReason(file.errorString()));
    errno = 0;
    // Flushed here because commit() alone accepts a write that stopped short (a full
    // disk) and would put a cut file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const Problem error = lastError(path, file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return fileReason(path, systemReason(file.errorString()));
    return Result<>();
}

} // namespace vantrel
