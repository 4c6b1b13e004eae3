#include "app/vantrel_app.h"

#include "app/about_box.h"
#include "app/demo_radio.h"
#include "app/logo_mdi_area.h"
#include "app/main_window.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/options_window.h"
#include "i18n/problem_text.h"
#include "radio/dialogs/power_dialog.h"
#include "radio/dialogs/read_dialog.h"
#include "radio/dialogs/write_dialog.h"
#include "radio/radio_runner.h"
#include "radio/serial_control.h"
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
    writeDialog_ = std::make_unique<TForm3>();
    aboutBox_ = std::make_unique<TForm5>();
    readDialog_ = std::make_unique<TForm6>();
    powerDialog_ = std::make_unique<TForm7>();
    Form3 = writeDialog_.get();
    Form5 = aboutBox_.get();
    Form6 = readDialog_.get();
    Form7 = powerDialog_.get();
    attachRadioDialogs();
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

void VantrelApp::attachRadioDialogs() {
    for (RadioDialog* dialog : std::initializer_list<RadioDialog*>{Form6, Form3, Form7})
        dialog->attachRadio(radio, serialControl_.get());
    for (TransferDialog* dialog : std::initializer_list<TransferDialog*>{Form6, Form3})
        dialog->setSuccessCount(&successCount_);
    Form6->setReadTarget(&codeplug, [this] { Form1->readApplied(); });
    Form3->setWriteSource(&codeplug);
    // A written codeplug is held by the radio: nothing is lost when it is dropped.
    QObject::connect(Form3, &TForm3::written, Form1, [this] { Form1->written(); });
    TForm2* editor = Form2;
    Form3->commitEdit = [editor] { return editor->commitEdit(); };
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
    powerDialog_.reset();
    readDialog_.reset();
    aboutBox_.reset();
    writeDialog_.reset();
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
