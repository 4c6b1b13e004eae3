#pragma once

#include "codeplug/change_tracker.h"
#include "file/csv_layouts.h"
#include "i18n/problem.h"

#include <QString>
#include <functional>

class QWidget;

namespace vantrel {

struct Codeplug;
class EditHistory;

// New, Open and Save of codeplug files, and the channel table as CSV, for the main
// window's File menu. Nothing changes in the program unless a whole file was read.
// It knows the current file and whether the windows hold changes no file or radio
// has, and asks before anything would drop them.
class FileCommands {
public:
    struct Hooks {
        std::function<bool()> commitEdit;           // commit the cell being edited
        std::function<void()> clearFrequencyEditor; // New empties the editor's text
        std::function<void()> applyTitleRule;       // after Open
        std::function<void()> showFileState;        // the current file or the mark changed
        // A file was opened or saved and is the current file now (recent files).
        std::function<void(const QString& path)> fileUsed;
    };

    FileCommands(QWidget* window, Codeplug& codeplug, Hooks hooks);

    // Where New, Open, a restore from backup and a CSV import are kept as steps to undo
    // (none: not kept).
    void setEditHistory(EditHistory* history) { history_ = history; }

    void newCodeplug();
    void open();
    // Opens `path` as Open does, after the unsaved-changes question (recent files).
    void openChosen(const QString& path);
    // Opens `path` as Open does once the name is chosen (the file named at start);
    // nothing for an empty path.
    void openNamed(const QString& path);
    // The save dialog, starting at the current file; true when the file was saved.
    bool save();
    // The channels as CSV in our own layout or the generic one of amateur tools.
    void exportCsv(CsvLayout layout = CsvLayout::Own);
    // Reads our own layout whole; a generic file's rows are picked in the import list.
    void importCsv();
    // Opens a file the user picked elsewhere (a backup) as Open does, after the
    // unsaved-changes question; the file does not become the current file, so a
    // later Save asks where to put the data.
    void openCopy(const std::function<QString()>& choosePath);

    // Before an action that would replace or drop what the windows hold: with unsaved
    // changes, asks Save / Discard / Cancel. True to go on (saved, discarded, or
    // nothing to lose); false when the user cancelled or the save did not happen.
    bool settleUnsavedChanges();

    // The radio now holds what the windows show: after a complete read (whose data
    // are in no file) and after a successful write (the file stays current).
    void readApplied();
    void written();

    // The current file's path; empty when there is none.
    const QString& currentFile() const { return file_; }
    bool modified() const { return changes_.modified(); }
    ChangeTracker& changes() { return changes_; }

    // The file dialogs' filter for codeplug files.
    static QString codeplugFilter();
    // The name the user typed, with ".qcf" added when it does not end so: the Open
    // filter shows only such files.
    static QString withCodeplugSuffix(const QString& path);

private:
    bool openPath(const QString& path, ProgramText step);
    // The rows of a generic file picked in the import list, as one step to undo.
    void importGenericCsv(const QByteArray& bytes);
    void record(ProgramText step, const QList<ProblemArgument>& arguments,
                const std::function<void()>& change);
    bool saveTo(const QString& path);
    // The file whose content the windows hold now, and a clean state.
    void setCurrentFile(const QString& path);

    QWidget* window_;
    Codeplug& codeplug_;
    Hooks hooks_;
    ChangeTracker changes_;
    EditHistory* history_ = nullptr;
    QString file_;
    QString folder_; // where the save dialog starts when there is no current file
};

} // namespace vantrel
