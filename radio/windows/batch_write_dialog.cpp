/*
 * Lays out the dialog that writes one codeplug to several radios: a source line, the port table, a
 * details pane, the production-line choice, a counter and the buttons. writeAll checks the rows,
 * gets the encoded blocks and a batch log, and start hands the devices and a job to runner_.
 * followRun then sends the run's signals to table rows through runRows_, which maps each radio
 * index to its row. The counter shows successes, failures and any log problem. While a run lasts,
 * setRunning locks the checks and swaps the buttons.
 */
#include "radio/windows/batch_write_dialog.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/text_joins.h"
#include "ports/port_list.h"
#include "ports/serial_control.h"
#include "radio/windows/write_source.h"
#include "ui/prompter.h"
#include "ui/screen_fit.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Shrunk to the screen when it is smaller (1366 x 768 at scale 2 leaves 683 x 384).
const QSize kClientSize(660, 400);

} // namespace

BatchWriteDialog::BatchWriteDialog(QWidget* parent)
    : StayOnTopDialog(QString(), sizeOnScreen(kClientSize), parent), SourceLabel(new QLabel(this)),
      rows_(new BatchRows(this)), DetailsLabel(new QLabel(this)),
      ProductionLineBox(new QCheckBox(this)), WriteAllButton(new QPushButton(this)),
      StopButton(new QPushButton(this)), CounterLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("BatchWriteDialog"));
    SourceLabel->setObjectName(QStringLiteral("SourceLabel"));
    SourceLabel->setWordWrap(true);
    DetailsLabel->setObjectName(QStringLiteral("DetailsLabel"));
    DetailsLabel->setWordWrap(true);
    // Tab reaches it, and the keyboard can select and copy a reason or a backup's path.
    DetailsLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    DetailsLabel->setFocusPolicy(Qt::StrongFocus);
    DetailsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    layout->addWidget(SourceLabel);
    layout->addWidget(rows_, 3);
    layout->addWidget(DetailsLabel, 1);
    layout->addWidget(ProductionLineBox);
    layout->addLayout(buttons);
    // Stop starts disabled; setRunning keeps it opposite to Write all.
    StopButton->setEnabled(false);
    connect(WriteAllButton, &QPushButton::clicked, this, &BatchWriteDialog::writeAll);
    connect(StopButton, &QPushButton::clicked, this, &BatchWriteDialog::stopAll);
    // Moving the current cell shows that row's details below the table.
    connect(rows_, &QTableWidget::currentCellChanged, this, &BatchWriteDialog::showDetails);
    applyTexts();
}

// Radio indexes count the devices given to runner_ in start, in the order of runRows_, so
// runRows_.at(radio) finds the table row.
void BatchWriteDialog::followRun(RadioRun* run) {
    connect(run, &RadioRun::progress, this,
            [this](int radio, int percent) { rows_->showProgress(runRows_.at(radio), percent); });
    connect(run, &RadioRun::phaseChanged, this,
            [this](int radio, WritePhase phase) { rows_->showPhase(runRows_.at(radio), phase); });
    connect(run, &RadioRun::lineStateChanged, this, [this](int radio, LineState state) {
        rows_->showState(runRows_.at(radio), state);
        // The details pane is refreshed from whichever row is current, not only the radio's own.
        showDetails();
    });
    connect(run, &RadioRun::backupSaved, this, [this](int radio, const QString& path) {
        rows_->showBackup(runRows_.at(radio), path);
        showDetails();
    });
    // Each finished radio updates its row and the counter.
    connect(run, &RadioRun::writeFinished, this, &BatchWriteDialog::radioEnded);
    // The run's end unlocks the dialog; for a production line, stopAll may do this earlier.
    connect(run, &RadioRun::ended, this, [this] { setRunning(false); });
}

BatchWriteDialog::~BatchWriteDialog() = default;

void BatchWriteDialog::setWriteSource(const Codeplug* codeplug, std::function<bool()> commitEdit,
                                      std::function<SourceFile()> file) {
    // The pointer is kept, never deleted here; without a codeplug writeAll does nothing and the
    // source line stays empty.
    codeplug_ = codeplug;
    commitEdit_ = std::move(commitEdit);
    sourceFile_ = std::move(file);
}

QString BatchWriteDialog::sourceText() const {
    if (!codeplug_)
        return {};
    // With no file callback the source counts as unnamed.
    const SourceFile file = sourceFile_ ? sourceFile_() : SourceFile{};
    const QString name = QFileInfo(file.path).fileName();
    // No file name means the data in the window; a modified file is marked unsaved; otherwise the
    // bare name shows. The count is of channels in use.
    const QString what = name.isEmpty()  ? programText(ProgramText::BatchWindowsData)
                         : file.modified ? programText(ProgramText::BatchFileUnsaved).arg(name)
                                         : name;
    const QString band = codeplug_->bands.selectedText();
    return programText(ProgramText::BatchWritesWhat)
        .arg(what, band.isEmpty() ? programText(ProgramText::BatchNoModel) : band,
             QString::number(channelsInUse(codeplug_->channels)));
}

void BatchWriteDialog::showSource() {
    SourceLabel->setText(sourceText());
    // The tool tip holds the full path in native separators.
    SourceLabel->setToolTip(sourceFile_ ? QDir::toNativeSeparators(sourceFile_().path) : QString());
}

void BatchWriteDialog::showDetails() {
    // currentRow is -1 with no rows, which gives an empty pane.
    DetailsLabel->setText(rows_->details(rows_->currentRow()));
}

QList<BatchPort> BatchWriteDialog::portsOf(const SerialControl& control) {
    QList<BatchPort> ports;
    // COM1 up to PortMap::PortCount come first, each noted with its device, then every present
    // device under its own name; BatchRows::setPorts gives a device reached both ways a single
    // row.
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        const QString device = control.deviceNamed(QString::number(port));
        ports << BatchPort{withNote(QStringLiteral("COM%1").arg(port), device), device};
    }
    for (const QString& device : presentPorts())
        ports << BatchPort{device, device};
    return ports;
}

void BatchWriteDialog::setPorts(const QList<BatchPort>& ports) {
    // The table keeps its rows during a run, since runRows_ holds indexes into them.
    if (running_)
        return;
    rows_->setPorts(ports);
    // The first row becomes current so the details pane has something to show.
    if (rows_->rowCount() > 0)
        rows_->setCurrentCell(0, BatchRows::PortColumn);
}

// The language cannot change while the dialog is open: the main window is locked.
void BatchWriteDialog::showEvent(QShowEvent* event) {
    StayOnTopDialog::showEvent(event);
    // Texts are applied on every show, which also refreshes the source line, the counter and the
    // details.
    applyTexts();
}

void BatchWriteDialog::applyTexts() {
    setWindowTitle(programText(ProgramText::BatchDialogTitle));
    ProductionLineBox->setText(programText(ProgramText::BatchProductionLine));
    WriteAllButton->setText(programText(ProgramText::BatchWriteAll));
    StopButton->setText(programText(ProgramText::BatchStop));
    rows_->applyTexts();
    SourceLabel->setAccessibleName(programText(ProgramText::BatchDialogTitle));
    DetailsLabel->setAccessibleName(programText(ProgramText::BatchResultColumn));
    showSource();
    showCounter();
    showDetails();
}

void BatchWriteDialog::showCounter() {
    // Once a radio reports a log problem, it is shown on a second line; the tool tip is the log's
    // path.
    QString counter = programText(ProgramText::BatchCounter).arg(succeeded_).arg(failed_);
    if (logProblem_)
        counter += QLatin1Char('\n') + describe(*logProblem_);
    CounterLabel->setText(counter);
    CounterLabel->setToolTip(logPath());
}

void BatchWriteDialog::writeAll() {
    // Ignored while a run lasts in the dialog or the runner, or with no codeplug.
    if (running_ || runner_.running() || !codeplug_)
        return;
    const QList<int> rows = rows_->checkedRows();
    if (rows.isEmpty()) {
        prompter().information(this, windowTitle(), programText(ProgramText::BatchNothingChecked));
        return;
    }
    // blocksToWrite receives commitEdit_ for the cell being edited; a nullopt result ends the
    // attempt with nothing started.
    const std::optional<WriteBlocks> blocks =
        blocksToWrite(this, windowTitle(), *codeplug_, commitEdit_);
    showSource(); // the cell being edited is in now
    if (!blocks)
        return;
    // The batch log is obtained through the write guard before any port opens; if that fails, the
    // problem is shown and no radio is written.
    const Result<BatchLog> log = batchLogBeside(writeGuardOf(*codeplug_, backupFolder_));
    if (!log) {
        prompter().information(this, windowTitle(), describe(log.problem()));
        return;
    }
    start(rows, *blocks, *log);
}

void BatchWriteDialog::start(const QList<int>& rows, const WriteBlocks& blocks,
                             const BatchLog& log) {
    // Counts, log and log problem start afresh for each run.
    succeeded_ = failed_ = 0;
    log_ = log;
    logProblem_.reset();
    // Fixes, for this run's signals, the row of each radio index.
    runRows_ = rows;
    QStringList devices;
    for (int row : rows) {
        // Each checked row loses the last run's progress, phase, result and backup.
        rows_->clearRow(row);
        devices << rows_->device(row);
    }
    showDetails();
    // The guard is built again from the same codeplug and folder that gave the log.
    const WriteGuard guard = writeGuardOf(*codeplug_, backupFolder_);
    runner_.setDevices(devices);
    // The production-line box chooses the job; only the line job also takes probeIntervalMs_.
    const RadioJob job = ProductionLineBox->isChecked()
                             ? productionLineJob(blocks, guard, log, probeIntervalMs_)
                             : writeJob(blocks, guard, log);
    run_ = runner_.start(job);
    // A null run means nothing started: no signals are followed and the dialog stays unlocked.
    if (run_)
        followRun(run_);
    setRunning(run_ != nullptr);
    showCounter();
}

void BatchWriteDialog::radioEnded(int radio, const WriteOutcome& outcome) {
    // A log problem stays shown until the next start; a later radio without one does not clear it.
    if (outcome.logIssue)
        logProblem_ = outcome.logIssue;
    rows_->showResult(runRows_.at(radio), outcome);
    showDetails();
    // A stopped radio counts as neither succeeded nor failed.
    if (outcome.result)
        ++succeeded_;
    else if (!outcome.stopped)
        ++failed_;
    showCounter();
}

void BatchWriteDialog::stopAll() {
    // With no run started, Stop does nothing.
    if (!run_)
        return;
    // A plain write is unlocked by the run's ended signal; a production line is unlocked here when
    // waitForJobs returns true.
    run_->stop();
    // A line only ends when told to: once its ports are closed the run is over.
    if (ProductionLineBox->isChecked() && runner_.waitForJobs())
        setRunning(false);
}

void BatchWriteDialog::setRunning(bool running) {
    // The check boxes, the production-line box and Write all lock together while Stop is enabled,
    // and the reverse afterwards.
    running_ = running;
    rows_->lockChecks(running);
    ProductionLineBox->setEnabled(!running);
    WriteAllButton->setEnabled(!running);
    StopButton->setEnabled(running);
}

void BatchWriteDialog::FormClose() {
    // Each port is closed by its own thread before this returns.
    runner_.close();
    // The dialog is unlocked before the base close runs, even when closed mid-run.
    setRunning(false);
    StayOnTopDialog::FormClose();
}

} // namespace vantrel
