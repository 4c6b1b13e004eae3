#include "app/vantrel_app.h"

#include "app/about_box.h"
#include "app/demo_radio.h"
#include "app/logo_mdi_area.h"
#include "app/main_window.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/options_window.h"
#include "i18n/problem_text.h"
#include "memory_map/cell_check.h"
#include "ports/serial_control.h"
#include "radio/radio_runner.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "ui/prompter.h"

namespace vantrel {

VantrelApp::VantrelApp(const StartOptions& options)
    : radioRunner_(std::make_unique<RadioRunner>()),
      serialControl_(std::make_unique<SerialControl>()),
      mainWindow_(std::make_unique<TForm1>(codeplug, *serialControl_, options)) {
    radio = radioRunner_.get();
    Form1 = mainWindow_.get();
    Form4 = new TForm4(codeplug.options);
    Form2 = new TForm2(codeplug.channels, codeplug.tones);
    Form2->showBandOf(codeplug.bands);
    Form2->setWriteCheck(cellWriteProblem);
    // The dialogs are top-level windows of their own.
    Form3.setMaker([this] { return makeWriteDialog(); });
    Form5.setMaker([this] { return adopted<TForm5>(); });
    Form6.setMaker([this] { return makeReadDialog(); });
    Form7.setMaker([this] { return withRadio<TForm7>(); });
    // Attaching applies the start language: before the child windows go into the main
    // frame, which measures their titles.
    Form1->attach(*this);
    // The child windows live in the main frame; the channel editor, added last, is
    // the active one in front.
    for (QWidget* child : std::initializer_list<QWidget*>{Form4, Form2}) {
        // Taking a window in, the frame works out its title bar some hundred times,
        // shaping the whole title each time: it gets its title once it is in.
        const QString title = child->windowTitle();
        child->setWindowTitle(QString());
        Form1->mdiArea()->addSubWindow(child);
        child->setWindowTitle(title);
        child->show();
    }
    if (options.demo)
        startDemoRadio();
}

template <typename Dialog> std::unique_ptr<Dialog> VantrelApp::adopted() {
    auto dialog = std::make_unique<Dialog>();
    Form1->adoptDialog(*dialog, *dialog);
    return dialog;
}

template <typename Dialog> std::unique_ptr<Dialog> VantrelApp::withRadio() {
    std::unique_ptr<Dialog> dialog = adopted<Dialog>();
    dialog->attachRadio(radio, serialControl_.get());
    return dialog;
}

std::unique_ptr<TForm3> VantrelApp::makeWriteDialog() {
    std::unique_ptr<TForm3> dialog = withRadio<TForm3>();
    dialog->setSuccessCount(&successCount_);
    dialog->setWriteSource(&codeplug);
    // A written codeplug is held by the radio: nothing is lost when it is dropped.
    QObject::connect(dialog.get(), &TForm3::written, Form1, [this] { Form1->written(); });
    TForm2* editor = Form2;
    dialog->commitEdit = [editor] { return editor->commitEdit(); };
    return dialog;
}

std::unique_ptr<TForm6> VantrelApp::makeReadDialog() {
    std::unique_ptr<TForm6> dialog = withRadio<TForm6>();
    dialog->setSuccessCount(&successCount_);
    dialog->setReadTarget(&codeplug, [this] { Form1->readApplied(); });
    dialog->setEditHistory(&Form1->editHistory());
    return dialog;
}

void VantrelApp::startDemoRadio() {
    demoRadio_ = std::make_unique<DemoRadio>();
    const Result<> started = demoRadio_->start();
    if (started)
        serialControl_->useDemoRadio(demoRadio_->device());
    else
        prompter().error(nullptr, describe(started.problem()));
}

VantrelApp::~VantrelApp() {
    // Dialogs first: the main window's end writes the settings and may show a box.
    Form7.reset();
    Form6.reset();
    Form5.reset();
    Form3.reset();
    mainWindow_.reset();
    radioRunner_.reset();
    demoRadio_.reset();
}

const SerialControl& VantrelApp::serialControl() const {
    return *serialControl_;
}

void VantrelApp::show() {
    Form1->show();
}

} // namespace vantrel
