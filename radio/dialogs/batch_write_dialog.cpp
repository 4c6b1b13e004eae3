/*
 * Writes one codeplug to every checked radio of the batch table through a runner. writeAll checks
 * that rows are checked, encodes the blocks and opens the batch log; start then passes the devices
 * to the runner. The runner's news names a radio by its place in that list, which runRows_ turns
 * back into a table row. radioEnded counts each outcome, and setRunning locks the checks, the mode
 * box and the write button while a run lasts.
 */
#include "radio/dialogs/batch_write_dialog.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "radio/dialogs/write_source.h"
#include "radio/port_list.h"
#include "radio/serial_control.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QSize kClientSize(720, 330);

} // namespace

// The table takes the spare height and the counter the spare width beside the buttons; Stop stays
// off until a run starts.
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
    followRunner();
    applyTexts();
}

// Radio i is the ith device given in start, so runRows_.at(i) is its row: with rows 1 and 4
// checked, radio 1 is row 4.
void BatchWriteDialog::followRunner() {
    connect(&runner_, &RadioRunner::progress, this,
            [this](int radio, int percent) { rows_->showProgress(runRows_.at(radio), percent); });
    connect(&runner_, &RadioRunner::phaseChanged, this,
            [this](int radio, WritePhase phase) { rows_->showPhase(runRows_.at(radio), phase); });
    connect(&runner_, &RadioRunner::lineStateChanged, this,
            [this](int radio, LineState state) { rows_->showState(runRows_.at(radio), state); });
    connect(&runner_, &RadioRunner::finished, this, &BatchWriteDialog::radioEnded);
    connect(&runner_, &RadioRunner::runEnded, this, [this] { setRunning(false); });
}

BatchWriteDialog::~BatchWriteDialog() = default;

void BatchWriteDialog::setWriteSource(const Codeplug* codeplug, std::function<bool()> commitEdit) {
    codeplug_ = codeplug;
    commitEdit_ = std::move(commitEdit);
}

// Each numbered port 1..PortCount comes first as "COMn (device)", then each present port under its
// device name. BatchRows keeps one row per device, so two entries for one device become one row,
// under the label listed first.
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
    // While a run lasts the rows stay as they are: runRows_ holds their indices.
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
    // A log that could not be written is told on a second line; the tooltip gives the log's path.
    if (logProblem_)
        counter += QLatin1Char('\n') + describe(*logProblem_);
    CounterLabel->setText(counter);
    CounterLabel->setToolTip(logPath());
}

void BatchWriteDialog::writeAll() {
    // Each step below can stop the write before any port opens: a run already going, no codeplug,
    // no checked row, no blocks from blocksToWrite, or a log that cannot be placed.
    if (running_ || runner_.running() || !codeplug_)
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
    const Result<BatchLog> log = batchLogBeside(writeGuardOf(*codeplug_, backupFolder_));
    if (!log) {
        prompter().information(this, windowTitle(), describe(log.problem()));
        return;
    }
    start(rows, *blocks, *log);
}

void BatchWriteDialog::start(const QList<int>& rows, const WriteBlocks& blocks,
                             const BatchLog& log) {
    // Counts, log and log problem start fresh for each run; the devices keep the order of the
    // rows, which followRunner relies on.
    succeeded_ = failed_ = 0;
    log_ = log;
    logProblem_.reset();
    runRows_ = rows;
    QStringList devices;
    for (int row : rows) {
        rows_->clearRow(row);
        devices << rows_->device(row);
    }
    const WriteGuard guard = writeGuardOf(*codeplug_, backupFolder_);
    runner_.setDevices(devices);
    // Only the production line job takes the probe interval; the plain job is built from the
    // blocks, guard and log alone.
    const RadioJob job = ProductionLineBox->isChecked()
                             ? productionLineJob(blocks, guard, log, probeIntervalMs_)
                             : writeJob(blocks, guard, log);
    // A runner that does not start leaves the dialog idle.
    setRunning(runner_.start(job));
    showCounter();
}

void BatchWriteDialog::radioEnded(int radio, const RadioOutcome& outcome) {
    if (outcome.logIssue)
        logProblem_ = outcome.logIssue;
    rows_->showResult(runRows_.at(radio), outcome.result, outcome.stopped);
    // A stopped radio counts as neither success nor failure; a log problem, once reported, stays
    // shown until the next start.
    if (outcome.result)
        ++succeeded_;
    else if (!outcome.stopped)
        ++failed_;
    showCounter();
}

void BatchWriteDialog::stopAll() {
    runner_.stop();
    // A line only ends when told to: once its ports are closed the run is over.
    if (ProductionLineBox->isChecked() && runner_.waitForJobs())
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
    // Each port is closed by its own thread before this returns.
    runner_.close();
    setRunning(false);
    StayOnTopDialog::FormClose();
}

} // namespace vantrel
