#pragma once

#include "app/app_windows.h"
#include "codeplug/codeplug.h"
#include "radio/windows/success_count.h"
#include "settings/start_options.h"

#include <memory>

namespace vantrel {

class DemoRadio;
class RadioRunner;
class SerialControl;

// The running program: the data the user edits and the seven windows, each made once
// and kept until the end. Destroying it writes the settings.
class VantrelApp : public AppWindows {
public:
    explicit VantrelApp(const StartOptions& options);
    ~VantrelApp();

    // Shows the main window; its first showing finishes the start-up.
    void show();

    Codeplug codeplug;

    // The runner of radio work that the three radio dialogs share.
    RadioRunner* radio;
    // MSComm1: the chosen port and the device it leads to.
    const SerialControl& serialControl() const;

private:
    // Each dialog, made when first asked for, is taken in by the main window (which
    // gives it the applied language) and joined to what it works on.
    template <typename Dialog> std::unique_ptr<Dialog> adopted();
    template <typename Dialog> std::unique_ptr<Dialog> withRadio();
    std::unique_ptr<TForm3> makeWriteDialog();
    std::unique_ptr<TForm6> makeReadDialog();
    // With --demo: the simulated radio the ports lead to.
    void startDemoRadio();

    std::unique_ptr<RadioRunner> radioRunner_;
    // Shared by the read and the write dialog.
    SuccessCount successCount_;
    // MSComm1; the main window and the radio dialogs ask it for the device.
    std::unique_ptr<SerialControl> serialControl_;
    std::unique_ptr<DemoRadio> demoRadio_;
    std::unique_ptr<TForm1> mainWindow_;
};

} // namespace vantrel
