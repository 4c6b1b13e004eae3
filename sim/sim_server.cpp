/*
 * Serves a simulated radio on a pseudo-terminal. open() loads the memory image, opens the hex log,
 * and creates the terminal and a self-pipe. run() then polls the master end and the pipe, feeds
 * each read to a SimRadio, and acts on the steps it returns. Answers go out through send(); with
 * pacing, it spaces them one byte time apart after the command has finished arriving, which
 * lineFreeAt_ tracks across calls. memoryMutex_ guards memory_ between the serving thread (feed,
 * save) and memory() callers on other threads. stop() wakes poll through the pipe, and the
 * destructor stops, joins, then closes.
 */
#include "sim/sim_server.h"

#include "sim/sim_radio.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace vantrel {

namespace {
// Ten bits a byte (start, 8 data, stop) at 9600 baud.
constexpr std::chrono::microseconds kByteTime{1042};

// Marks the descriptor -1 after closing, so a second call (the destructor after a hang-up's
// closeLine) closes nothing twice.
void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
} // namespace

SimServer::SimServer(SimOptions options) : options_(std::move(options)) {}

// The thread must be stopped and joined before the line and the pipe it polls are closed.
SimServer::~SimServer() {
    stop();
    wait();
    closeLine();
    closeFd(stopPipe_[0]);
    closeFd(stopPipe_[1]);
}

// An image path naming a file that does not exist is not an error: the memory keeps SimMemory's
// default contents.
bool SimServer::open(QString* error) {
    if (!options_.imagePath.isEmpty() && QFile::exists(options_.imagePath) &&
        !memory_.load(options_.imagePath, error))
        return false;
    if (!options_.logPath.isEmpty()) {
        log_.setFileName(options_.logPath);
        if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            *error =
                QStringLiteral("cannot write %1: %2").arg(options_.logPath, log_.errorString());
            return false;
        }
    }
    char name[256] = {};
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0 ||
        ::openpty(&master_, &slave_, name, nullptr, nullptr)) {
        *error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(qt_error_string(errno));
        return false;
    }
    // Raw from the start, so nothing is echoed before the host sets the line up. The
    // slave end stays open here so the line lives while no host has it open.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    devicePath_ = QString::fromLocal8Bit(name);
    return true;
}

int SimServer::run() {
    SimRadio radio(memory_, options_.faults);
    bool done = false;
    int status = 0;
    // The loop ends when master_ is -1, whether open() never succeeded or a hang-up closed the
    // line.
    while (!done && master_ >= 0) {
        pollfd fds[] = {{master_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Any event on the stop pipe is checked before reading, so stopping wins even when host
        // bytes are waiting.
        if (fds[1].revents)
            break;
        char buffer[4096];
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        // A read of zero bytes, or any error other than EINTR or EAGAIN, ends serving.
        if (count <= 0) {
            if (count < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            break;
        }
        const QByteArray bytes(buffer, int(count));
        // For example, an 8-byte command on an idle line sets lineFreeAt_ to now + 8 × 1042 µs,
        // which is now + 8.336 ms.
        if (options_.pace)
            lineFreeAt_ = std::max(lineFreeAt_, Clock::now()) + kByteTime * count;
        std::vector<SimStep> steps;
        {
            // The lock covers only feed(), so memory() on another thread waits at most one feed.
            std::lock_guard<std::mutex> lock(memoryMutex_);
            steps = radio.feed(bytes);
        }
        for (const SimStep& step : steps) {
            log(step.isFrame ? "> " : "? ", step.received);
            if (!step.answer.isEmpty())
                send(step.answer);
            // A failed save sets the exit status but does not stop serving.
            if (step.end && !saveImage())
                status = 1;
            if (step.hangup) {
                closeLine();
                done = true;
                break;
            }
            // With once, the remaining steps of this same read are still handled before the loop
            // exits.
            done = done || (step.end && options_.once);
        }
    }
    return status;
}

bool SimServer::saveImage() {
    if (options_.imagePath.isEmpty())
        return true;
    QString error;
    // saveImage is called from run() outside the feed lock, so this lock is never taken twice.
    std::lock_guard<std::mutex> lock(memoryMutex_);
    if (memory_.save(options_.imagePath, &error))
        return true;
    std::fprintf(stderr, "vantrel-radio-sim: %s\n", qPrintable(error));
    return false;
}

void SimServer::send(const QByteArray& bytes) {
    if (options_.faults.slowMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(options_.faults.slowMs));
    log("< ", bytes);
    if (!options_.pace) {
        (void)!::write(master_, bytes.constData(), size_t(bytes.size()));
        return;
    }
    // The answer starts once the command has finished arriving, then one byte a
    // byte time.
    auto due = std::max(lineFreeAt_, Clock::now());
    for (char byte : bytes) {
        std::this_thread::sleep_until(due);
        (void)!::write(master_, &byte, 1);
        due += kByteTime;
    }
    lineFreeAt_ = due;
}

void SimServer::log(const char* mark, const QByteArray& bytes) {
    if (!log_.isOpen())
        return;
    // Each line is the mark, then uppercase hex: the bytes 0x0A 0x1B sent to the host log as "<
    // 0A1B".
    log_.write(mark + bytes.toHex().toUpper() + '\n');
    log_.flush();
}

void SimServer::closeLine() {
    closeFd(master_);
    closeFd(slave_);
}

void SimServer::start() {
    // On this path run()'s status is discarded.
    thread_ = std::thread([this] { run(); });
}

void SimServer::stop() {
    // The byte is never read back, so the pipe stays readable and any later run() ends at its
    // first poll.
    if (stopPipe_[1] >= 0)
        (void)!::write(stopPipe_[1], "x", 1);
}

void SimServer::wait() {
    if (thread_.joinable())
        thread_.join();
}

QByteArray SimServer::memory() const {
    std::lock_guard<std::mutex> lock(memoryMutex_);
    return memory_.bytes();
}

} // namespace vantrel
