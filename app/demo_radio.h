#pragma once

#include "i18n/result.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vantrel {

class SimServer;

// The simulated radio of `vantrel --demo`: paced like a real 9600-baud line, on a
// pseudo-terminal, its memory image in a temporary folder that goes with it.
class DemoRadio {
public:
    DemoRadio();
    ~DemoRadio();

    // Starts it; the problem says why it cannot run.
    Result<> start();
    // The device the ports lead to while the demonstration runs.
    QString device() const;

private:
    QTemporaryDir folder_;
    std::unique_ptr<SimServer> server_;
};

} // namespace vantrel
