/*
 * Reads a whole file into memory within size and line-length bounds, and checks whether a path may
 * be saved over. readRegularFile opens the path non-blocking, refuses anything but a regular file,
 * checks the reported size, reads through readAtMost, then checks the bytes really read against
 * the same bounds. Every failure returns a Problem naming the path.
 */
#include "i18n/regular_file.h"

#include "i18n/system_reason.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

Problem notRegular(const QString& path) {
    return Problem(ProgramText::NotRegularFile, {path});
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    // Copying is deleted so each descriptor is closed by exactly one owner.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads to the end, never more than limit + 1 bytes, so that an overlong file shows.
Result<QByteArray> readAtMost(const QString& path, int fd, qint64 limit) {
    QByteArray bytes;
    char buffer[65536];
    // The loop stops once the total passes limit, so the caller's size check can see an overlong
    // file without reading all of it.
    while (bytes.size() <= limit) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return fileReason(path, systemReason(errno));
        if (count == 0)
            break;
        bytes.append(buffer, qsizetype(count));
    }
    return bytes;
}

// The number (from 1) of the first line longer than maxLine bytes, or 0.
int firstLongLine(const QByteArray& bytes, qint64 maxLine) {
    qsizetype start = 0;
    // Using <= also checks the text after the last newline, for example "ab" in "x\nab".
    for (int line = 1; start <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        // A CRLF ending is not counted, so a line of exactly maxLine bytes plus "\r" passes.
        if (length > 0 && bytes.at(end - 1) == '\r')
            --length;
        if (length > maxLine)
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

Result<QByteArray> readRegularFile(const QString& path, const FileBounds& bounds) {
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer for ever.
    const QByteArray name = QFile::encodeName(path);
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    // Opening a directory is reported as not a regular file rather than with the system's reason.
    if (fd.get() < 0)
        return errno == EISDIR ? notRegular(path) : fileReason(path, systemReason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return fileReason(path, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        return notRegular(path);
    if (info.st_size > bounds.maxBytes)
        return Problem(ProgramText::FileTooLarge, {path, int(bounds.maxBytes / (1024 * 1024))});
    Result<QByteArray> bytes = readAtMost(path, fd.get(), bounds.maxBytes);
    if (!bytes)
        return bytes;
    // This is checked again because the file may have grown after fstat.
    if (bytes->size() > bounds.maxBytes)
        return Problem(ProgramText::FileTooLarge, {path, int(bounds.maxBytes / (1024 * 1024))});
    if (const int line = firstLongLine(*bytes, bounds.maxLineBytes))
        return Problem(ProgramText::LineTooLong, {path, line, int(bounds.maxLineBytes)});
    return bytes;
}

Result<> checkSaveTarget(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? Result<>() : Result<>(fileReason(path, systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        return notRegular(path);
    return Result<>();
}

} // namespace vantrel
