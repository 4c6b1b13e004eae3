/*
 * Runs a connection test in a small stay-on-top dialog. test() sets the title and the "testing"
 * text, shows a busy bar, locks the windows and starts the ConnectionCheck. The check's ended
 * signal reaches showOutcome, which puts the given words in place of the status, hides the bar and
 * turns Cancel into Close. Every way of closing (the button, Escape or the close box) goes through
 * FormClose, which stops the check before the base class closes the dialog.
 */
#include "radio/windows/connection_dialog.h"

#include "ui/accessibility.h"

#include "i18n/program_texts.h"
#include "i18n/window_texts.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QSize kClientSize(460, 190);

} // namespace

ConnectionDialog::ConnectionDialog(QWidget* parent)
    : StayOnTopDialog(QString(), kClientSize, parent), StatusLabel(new QLabel(this)),
      BusyBar(new QProgressBar(this)), CloseButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("ConnectionDialog"));
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fix a failure names (a command to type) can be selected and copied.
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    BusyBar->setObjectName(QStringLiteral("BusyBar"));
    BusyBar->setTextVisible(false);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusLabel, 1);
    layout->addWidget(BusyBar);
    layout->addLayout(buttons);
    // Cancel and Close both reject, so the button ends the dialog the same way Escape does,
    // through FormClose, which stops a running check.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&check_, &ConnectionCheck::ended, this, &ConnectionDialog::showOutcome);
}

bool ConnectionDialog::test(const QString& device, const QString& portCaption) {
    // A second call while a test runs changes nothing: the title and the text of the running test
    // stay.
    if (check_.running())
        return false;
    // The menu item's "..." says that a dialog opens; the dialog's own title goes without.
    QString title = withoutAccelerator(programText(ProgramText::TestConnectionItem));
    // For example, a menu text "Test connection..." with the caption "Port 1" gives the title
    // "Test connection — Port 1".
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    setWindowTitle(title + QStringLiteral(" — ") + portCaption);
    StatusLabel->setText(programText(ProgramText::ConnectionTesting).arg(portCaption));
    BusyBar->setRange(0, 0); // busy: how long the radio takes is not known
    BusyBar->setVisible(true);
    BusyBar->setAccessibleName(title);
    CloseButton->setText(programText(ProgramText::CancelAnswer));
    CloseButton->setAccessibleName(CloseButton->text());
    showCentred();
    lockWindows();
    CloseButton->setFocus();
    // The dialog is already shown and the windows locked, so a refused start closes it again
    // before reporting false.
    if (!check_.start(device)) {
        close();
        return false;
    }
    return true;
}

QString ConnectionDialog::statusText() const {
    return StatusLabel->text();
}

void ConnectionDialog::showOutcome(bool, const QString& said) {
    StatusLabel->setText(said);
    // A range of 0 to 1 at value 1 ends the busy animation that the 0 to 0 range started.
    BusyBar->setRange(0, 1);
    BusyBar->setValue(1);
    BusyBar->setVisible(false);
    CloseButton->setText(programText(ProgramText::CloseAnswer));
    CloseButton->setAccessibleName(CloseButton->text());
    // Read out at once, as a message box would be.
    announce(StatusLabel);
    StatusLabel->setFocus();
}

void ConnectionDialog::FormClose() {
    // stop returns only once the port is closed, so the base class closes after the port has gone.
    // A test stopped this way never reports its outcome.
    check_.stop();
    StayOnTopDialog::FormClose();
}

} // namespace vantrel
