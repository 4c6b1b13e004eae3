#include "radio/dialogs/batch_write_dialog.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "radio/dialogs/write_source.h"
#include "radio/port_list.h"
#include "radio/serial_control.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QSize kClientSize(720, 330);

BatchLog::Outcome logOutcome(const BatchRadioOutcome& outcome) {
    return outcome.result    ? BatchLog::Outcome::Succeeded
           : outcome.stopped ? BatchLog::Outcome::Stopped
                             : BatchLog::Outcome::Failed;
}

} // namespace

BatchWriteDialog::BatchWriteDialog(QWidget* parent)
    : StayOnTopDialog(QString(), kClientSize, parent), rows_(new BatchRows(this)),
      ProductionLineBox(new QCheckBox(this)), WriteAllButton(new QPushButton(this)),
      StopButton(new QPushButton(this)), CounterLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("BatchWriteDialog"));
    ProductionLineBox->setObjectName(QStringLiteral("ProductionLineBox"));
    WriteAllButton->setObjectName(QStringLiteral("WriteAllButton"));
    StopButton->setObjectName(QStringLiteral("StopButton"));
    CounterLabel->setObjectName(QStringLiteral("CounterLabel"));
    CounterLabel->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CounterLabel, 1);
    buttons->addWidget(WriteAllButton);
    buttons->addWidget(StopButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows_, 1);
    layout->addWidget(ProductionLineBox);
    layout->addLayout(buttons);
    StopButton->setEnabled(false);
    connect(WriteAllButton, &QPushButton::clicked, this, &BatchWriteDialog::writeAll);
    connect(StopButton, &QPushButton::clicked, this, &BatchWriteDialog::stopAll);
    applyTexts();
}

BatchWriteDialog::~BatchWriteDialog() = default;

void BatchWriteDialog::setWriteSource(const Codeplug* codeplug, std::function<bool()> commitEdit) {
    codeplug_ = codeplug;
    commitEdit_ = std::move(commitEdit);
}

QList<BatchPort> BatchWriteDialog::portsOf(const SerialControl& control) {
    QList<BatchPort> ports;
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        const QString device = control.deviceNamed(QString::number(port));
        ports << BatchPort{QStringLiteral("COM%1 (%2)").arg(port).arg(device), device};
    }
    for (const QString& device : presentPorts())
        ports << BatchPort{device, device};
    return ports;
}

void BatchWriteDialog::setPorts(const QList<BatchPort>& ports) {
    if (!running_)
        rows_->setPorts(ports);
}

// The language cannot change while the dialog is open: the main window is locked.
void BatchWriteDialog::showEvent(QShowEvent* event) {
    StayOnTopDialog::showEvent(event);
    applyTexts();
}

void BatchWriteDialog::applyTexts() {
    setWindowTitle(programText(ProgramText::BatchDialogTitle));
    ProductionLineBox->setText(programText(ProgramText::BatchProductionLine));
    WriteAllButton->setText(programText(ProgramText::BatchWriteAll));
    StopButton->setText(programText(ProgramText::BatchStop));
    rows_->applyTexts();
    showCounter();
}

void BatchWriteDialog::showCounter() {
    QString counter = programText(ProgramText::BatchCounter).arg(succeeded_).arg(failed_);
    if (logProblem_)
        counter += QLatin1Char('\n') + describe(*logProblem_);
    CounterLabel->setText(counter);
    CounterLabel->setToolTip(logPath());
}

void BatchWriteDialog::writeAll() {
    if (running_ || !codeplug_)
        return;
    const QList<int> rows = rows_->checkedRows();
    if (rows.isEmpty()) {
        prompter().information(this, windowTitle(), programText(ProgramText::BatchNothingChecked));
        return;
    }
    const std::optional<WriteBlocks> blocks =
        blocksToWrite(this, windowTitle(), *codeplug_, commitEdit_);
    if (!blocks)
        return;
    const QString folder = backupFolder_.value_or(BackupStore::defaultFolder());
    Result<BatchLog> log = BatchLog::create(folder, QDateTime::currentDateTime());
    if (!log) {
        prompter().information(this, windowTitle(), describe(log.problem()));
        return;
    }
    log_ = *log;
    start(rows, *blocks);
}

void BatchWriteDialog::start(const QList<int>& rows, const WriteBlocks& blocks) {
    ++run_;
    succeeded_ = failed_ = 0;
    logProblem_.reset();
    pending_ = int(rows.size());
    QStringList devices;
    for (int row : rows) {
        rows_->clearRow(row);
        devices << rows_->device(row);
    }
    const BatchWriteJob job{blocks, writeGuardOf(*codeplug_, backupFolder_), {}};
    setRunning(true);
    showCounter();
    if (ProductionLineBox->isChecked()) {
        line_ = std::make_unique<ProductionLine>(devices, job, events(rows), probeIntervalMs_);
        line_->start();
    } else {
        batch_ = std::make_unique<BatchWrite>(devices, job, events(rows));
        batch_->start();
    }
}

template <typename Show> void BatchWriteDialog::post(int run, Show show) {
    QMetaObject::invokeMethod(
        this,
        [this, run, show] {
            if (run == run_)
                show();
        },
        Qt::QueuedConnection);
}

// Told on the radios' threads: the log is written there at once, so that it names
// every radio that ended even when the dialog closes before the news arrives.
LineEvents BatchWriteDialog::events(const QList<int>& rows) {
    const int run = run_;
    LineEvents events;
    events.progress = [this, rows, run](int radio, WritePhase phase, int percent) {
        post(run, [this, row = rows.at(radio), phase, percent] {
            rows_->showProgress(row, phase, percent);
        });
    };
    events.state = [this, rows, run](int radio, LineState state) {
        post(run, [this, row = rows.at(radio), state] { rows_->showState(row, state); });
    };
    events.finished = [this, rows, run, log = *log_](int radio, const BatchRadioOutcome& outcome) {
        const Result<> logged = log.add(QDateTime::currentDateTime(), outcome.device,
                                        logOutcome(outcome), outcome.backupPath);
        post(run, [this, row = rows.at(radio), outcome, logged] {
            if (!logged)
                logProblem_ = logged.problem();
            radioEnded(row, outcome);
        });
    };
    return events;
}

void BatchWriteDialog::radioEnded(int row, const BatchRadioOutcome& outcome) {
    rows_->showResult(row, outcome.result, outcome.stopped);
    if (outcome.result)
        ++succeeded_;
    else if (!outcome.stopped)
        ++failed_;
    showCounter();
    if (batch_ && --pending_ == 0)
        endRun();
}

void BatchWriteDialog::stopAll() {
    if (batch_)
        batch_->stop();
    if (line_) {
        line_->stop();
        // A line only ends when told to: once its ports are closed the run is over.
        line_->wait();
        endRun();
    }
}

void BatchWriteDialog::endRun() {
    batch_.reset();
    line_.reset();
    setRunning(false);
}

void BatchWriteDialog::setRunning(bool running) {
    running_ = running;
    rows_->lockChecks(running);
    ProductionLineBox->setEnabled(!running);
    WriteAllButton->setEnabled(!running);
    StopButton->setEnabled(running);
}

void BatchWriteDialog::FormClose() {
    if (batch_)
        batch_->stop();
    if (line_)
        line_->stop();
    // Each port is closed by its own thread before this returns.
    batch_.reset();
    line_.reset();
    ++run_;
    setRunning(false);
    StayOnTopDialog::FormClose();
}

} // namespace vantrel
