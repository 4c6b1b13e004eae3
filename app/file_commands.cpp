/*
 * Carries out the File menu against the shared Codeplug. Any action that replaces the windows'
 * content first passes settleUnsavedChanges. It then reads its source whole and only then applies
 * it through record, which makes it one undoable step when an EditHistory is set. setCurrentFile
 * is the usual place that sets file_, marks changes_ clean and refreshes the file state through
 * the hooks. changes_ reports later edits through showFileState.
 */
#include "app/file_commands.h"

#include "codeplug/band_check.h"
#include "codeplug/codeplug.h"
#include "codeplug/edit_history.h"
#include "codeplug/frequency_text.h"
#include "file/channel_csv.h"
#include "file/codeplug_file.h"
#include "file/generic_csv.h"
#include "file/generic_import.h"
#include "file/windows/import_rows_dialog.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/regular_file.h"
#include "i18n/stored_texts.h"
#include "ui/prompter.h"

#include <QFileInfo>
#include <QWidget>

namespace vantrel {

namespace {

const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kCodeplugSuffix = QStringLiteral(".qcf");

// Shows the error of a failed file operation; true when it succeeded.
bool reported(QWidget* window, const Result<>& result) {
    // Shows an error box only on failure.
    if (!result)
        prompter().error(window, describe(result.problem()));
    return result.ok();
}

// The answers of the unsaved-changes question, in the order offered.
enum UnsavedAnswer { SaveChanges, DiscardChanges, KeepEditing };

} // namespace

FileCommands::FileCommands(QWidget* window, Codeplug& codeplug, Hooks hooks)
    : window_(window), codeplug_(codeplug), hooks_(std::move(hooks)), changes_(codeplug) {
    // changes_ is the context object, so the connection lasts only as long as this member does.
    QObject::connect(&changes_, &ChangeTracker::modifiedChanged, &changes_,
                     [this] { hooks_.showFileState(); });
}

QString FileCommands::codeplugFilter() {
    return programText(ProgramText::CodeplugFilter);
}

// For example, "radio" becomes "radio.qcf" and "A.QCF" is kept as is. An empty path stays empty,
// so a cancelled dialog stays cancelled.
QString FileCommands::withCodeplugSuffix(const QString& path) {
    if (path.isEmpty() || path.endsWith(kCodeplugSuffix, Qt::CaseInsensitive))
        return path;
    return path + kCodeplugSuffix;
}

bool FileCommands::settleUnsavedChanges() {
    if (!modified())
        return true;
    const int answer = prompter().choose(window_, programText(ProgramText::UnsavedChangesCaption),
                                         programText(ProgramText::UnsavedChangesPrompt),
                                         {programText(ProgramText::SaveAnswer),
                                          programText(ProgramText::DiscardAnswer),
                                          programText(ProgramText::CancelAnswer)});
    // The answer's index matches the enum's order. Any answer other than the first two falls to
    // cancel.
    switch (answer) {
    case SaveChanges:
        // Without a current file, save() asks where to save. With one, the edited cell is
        // committed and the file is overwritten with no dialog. False from either stops the
        // caller's action.
        return file_.isEmpty() ? save() : hooks_.commitEdit() && saveTo(file_);
    case DiscardChanges:
        return true;
    default:
        return false;
    }
}

void FileCommands::newCodeplug() {
    // With unsaved changes their question is the one that asks; without, New still
    // asks before it empties the windows.
    if (modified()) {
        if (!settleUnsavedChanges())
            return;
    } else {
        const StoredTexts& texts = storedTexts();
        if (!prompter().confirm(window_, texts.ConfirmCaption, texts.NewPrompt))
            return;
    }
    // The editor's text is cleared before the step that empties the codeplug.
    hooks_.clearFrequencyEditor();
    record(ProgramText::StepNew, {},
           [this] { ClearCodeplug(codeplug_.options, codeplug_.channels); });
    // After New there is no current file; the state is clean.
    setCurrentFile(QString());
}

void FileCommands::open() {
    if (!settleUnsavedChanges())
        return;
    // A cancelled dialog gives an empty path, which openNamed ignores.
    openNamed(prompter().openFileName(window_, codeplugFilter()));
}

void FileCommands::openChosen(const QString& path) {
    if (settleUnsavedChanges())
        openNamed(path);
}

void FileCommands::openNamed(const QString& path) {
    if (!path.isEmpty() && openPath(path, ProgramText::StepOpen))
        setCurrentFile(path);
}

void FileCommands::openCopy(const std::function<QString()>& choosePath) {
    if (!settleUnsavedChanges())
        return;
    const QString path = choosePath();
    if (!path.isEmpty() && openPath(path, ProgramText::StepRestoreBackup)) {
        // Done by hand rather than through setCurrentFile, so folder_ is not moved and fileUsed is
        // not called: a backup does not join the recent files.
        file_.clear();
        changes_.markClean();
        hooks_.showFileState();
    }
}

// Only a file read whole is applied, as one step named by `step` (with the file's
// name).
bool FileCommands::openPath(const QString& path, ProgramText step) {
    QcfFile file;
    // The file is read completely before anything is applied; a failure leaves the codeplug
    // untouched.
    if (!reported(window_, file.load(path)))
        return false;
    // The change runs at once inside record, so capturing the local file by reference is enough.
    record(step, {QFileInfo(path).fileName()},
           [&] { applyQcf(file, codeplug_, currentVocabulary(storedTexts())); });
    hooks_.applyTitleRule();
    return true;
}

bool FileCommands::save() {
    if (!hooks_.commitEdit())
        return false;
    // Starts at the current file, otherwise at the last folder used.
    const QString start = file_.isEmpty() ? folder_ : file_;
    const QString path =
        withCodeplugSuffix(prompter().saveFileName(window_, codeplugFilter(), start));
    return !path.isEmpty() && saveTo(path);
}

bool FileCommands::saveTo(const QString& path) {
    // On failure file_ and the clean mark stay as they were.
    if (!reported(window_, qcfFromCodeplug(codeplug_).save(path)))
        return false;
    setCurrentFile(path);
    return true;
}

void FileCommands::setCurrentFile(const QString& path) {
    file_ = path;
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    changes_.markClean();
    hooks_.showFileState();
    // fileUsed is optional and is only called for a real path.
    if (!path.isEmpty() && hooks_.fileUsed)
        hooks_.fileUsed(path);
}

void FileCommands::readApplied() {
    // A read's content lives in no file, so there is no current file, but the state is clean.
    setCurrentFile(QString());
}

void FileCommands::written() {
    // The current file is kept; only the modified mark is cleared.
    changes_.markClean();
}

void FileCommands::exportCsv(CsvLayout layout) {
    if (!hooks_.commitEdit())
        return;
    // No suffix is added, and no unsaved-changes question is asked, because export replaces
    // nothing.
    const QString path = prompter().saveFileName(window_, kCsvFilter);
    if (!path.isEmpty())
        reported(window_, exportChannelsCsv(path, rowsOf(codeplug_.channels), layout));
}

void FileCommands::importCsv() {
    if (!settleUnsavedChanges())
        return;
    const QString path = prompter().openFileName(window_, kCsvFilter);
    if (path.isEmpty())
        return;
    const Result<QByteArray> bytes = readRegularFile(path);
    if (!bytes) {
        reported(window_, bytes.problem());
        return;
    }
    // A generic file goes to the import list; anything else is parsed as our own layout.
    if (isGenericCsv(*bytes)) {
        importGenericCsv(*bytes);
        return;
    }
    ChannelRows rows;
    // All rows are parsed before the record, so one bad row changes nothing.
    if (!reported(window_, channelsFromCsv(*bytes, userDecimalSeparator(), rows)))
        return;
    record(ProgramText::StepCsvImport, {},
           [&] { applyChannels(rows, codeplug_.channels, currentVocabulary(storedTexts())); });
}

void FileCommands::importGenericCsv(const QByteArray& bytes) {
    const Result<QList<GenericCsvRow>> rows = genericCsvRows(bytes, userDecimalSeparator());
    if (!rows) {
        reported(window_, rows.problem());
        return;
    }
    // If no row can be imported, the error gives the count skipped and no list is shown.
    if (firstImportableRows(*rows).isEmpty()) {
        reported(window_, noGenericRowImported(importFirstRows(*rows).skipped));
        return;
    }
    ImportRowsDialog dialog(*rows, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only the rows ticked in the list are imported, each at its own channel number.
    const GenericImport imported = importRows(*rows, dialog.tickedRows(), Placement::OwnNumbers);
    record(ProgramText::StepCsvImport, {}, [&] {
        applyChannels(imported.channels, codeplug_.channels, currentVocabulary(storedTexts()));
    });
    // Out of band: kept, as the user may know better, and named once.
    const QcfFile now = qcfFromCodeplug(codeplug_);
    // Checked on a fresh conversion after the import has been applied, so it sees the channels as
    // now stored.
    const QList<ChannelOutsideBand> outside = channelsOutsideBand(now.channels, now.band);
    if (!outside.isEmpty())
        prompter().information(window_, window_->windowTitle(),
                               programText(ProgramText::CliChannelsOutsideBand)
                                   .arg(now.band, listChannelsOutsideBand(outside)));
}

void FileCommands::record(ProgramText step, const QList<ProblemArgument>& arguments,
                          const std::function<void()>& change) {
    // With a history the change runs inside it as a named step; without one it just runs.
    if (history_)
        history_->record(step, arguments, change);
    else
        change();
}

} // namespace vantrel
