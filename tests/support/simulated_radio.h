#pragma once

#include "sim/sim_server.h"

#include <QFile>
#include <QTemporaryDir>

namespace vantrel {

// The radio simulator on a pseudo-terminal, serving on its own thread for the length
// of one test. error() is empty when it runs.
//
// The host reaches it through a link of its own in a private folder, never through
// /dev/pts/N: the kernel hands a freed terminal number to the next terminal opened,
// often by another test running beside this one, and a test that opens a vanished
// radio's port again must find it missing, not reach that other test's radio.
class SimulatedRadio {
public:
    explicit SimulatedRadio(SimOptions options = {}) : server_(std::move(options)) {
        if (!server_.open(&error_))
            return;
        link_ = folder_.filePath(QStringLiteral("radio"));
        if (!QFile::link(server_.devicePath(), link_))
            error_ = QStringLiteral("cannot link %1 to %2").arg(link_, server_.devicePath());
        else
            server_.start();
    }
    ~SimulatedRadio() { QFile::remove(link_); }
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;

    QString device() const { return link_; }
    const QString& error() const { return error_; }
    // The simulator's memory as it is now.
    QByteArray memory() const { return server_.memory(); }

private:
    QTemporaryDir folder_;
    QString link_;
    SimServer server_;
    QString error_;
};

// Options with faults set by the given function.
template <typename SetFaults> SimOptions simWithFaults(SetFaults set) {
    SimOptions options;
    set(options.faults);
    return options;
}

} // namespace vantrel
