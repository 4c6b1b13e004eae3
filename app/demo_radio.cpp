/*
 * Runs a paced simulator on a pseudo-terminal, with its image in folder_. device() gives a path
 * only after start() has succeeded.
 */
#include "app/demo_radio.h"

#include "i18n/system_reason.h"
#include "sim/sim_server.h"

namespace vantrel {

DemoRadio::DemoRadio() = default;

// Stops the server and waits for it before the members, and the folder, are destroyed.
DemoRadio::~DemoRadio() {
    if (server_) {
        server_->stop();
        server_->wait();
    }
}

Result<> DemoRadio::start() {
    if (!folder_.isValid())
        return systemReason(folder_.errorString());
    SimOptions options;
    options.pace = true;
    options.imagePath = folder_.filePath(QStringLiteral("radio.img"));
    server_ = std::make_unique<SimServer>(options);
    // The simulator's own words: it is a test peer that speaks only English.
    QString error;
    if (!server_->open(&error)) {
        // Dropped on failure, so device() stays empty.
        server_.reset();
        return Problem::verbatim(error);
    }
    server_->start();
    return Result<>();
}

QString DemoRadio::device() const {
    return server_ ? server_->devicePath() : QString();
}

} // namespace vantrel
