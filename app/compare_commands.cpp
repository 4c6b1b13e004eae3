/*
 * Compares what the windows hold with a codeplug file or a complete radio read, without changing
 * any of them. Both entry points first commit the edited cell through commitEdit_ and stop if that
 * fails. They then turn the other side into a QcfFile and pass it to showDifferences.
 * showDifferences converts the codeplug afresh, diffs the two with windowStyle's names and
 * formats, and shows either an information box (no differences) or a non-modal CompareDialog.
 */
#include "app/compare_commands.h"

#include "app/compare_dialog.h"
#include "app/file_commands.h"
#include "codeplug/codeplug.h"
#include "codeplug/frequency_text.h"
#include "file/codeplug_diff.h"
#include "file/codeplug_file.h"
#include "i18n/problem_text.h"
#include "i18n/stored_texts.h"
#include "radio/radio_content.h"
#include "ui/prompter.h"

#include <QFileInfo>
#include <QWidget>

namespace vantrel {

CompareCommands::CompareCommands(QWidget* window, Codeplug& codeplug,
                                 std::function<bool()> commitEdit,
                                 std::function<QString(int field)> optionLabel)
    : window_(window), codeplug_(codeplug), commitEdit_(std::move(commitEdit)),
      optionLabel_(std::move(optionLabel)) {}

// The windows' way of showing values and naming them: the language applied, the
// user's separator, the option lists and labels and the grid's headings as they are.
DiffStyle CompareCommands::windowStyle() const {
    DiffStyle style;
    style.words = currentVocabulary(storedTexts());
    style.separator = userDecimalSeparator();
    // Each option field takes its current entries from the codeplug and its label from the
    // optionLabel_ callback, so names follow the applied language.
    for (int field = 0; field < FunctionOptions::FieldCount; ++field) {
        style.optionEntries[field] = codeplug_.options.entries(field);
        style.optionNames[field] = optionLabel_(field);
    }
    // Row 0 of the channel table holds the column headings, as LoadLanguage writes them there.
    for (int column = 0; column < ChannelTable::ColumnCount; ++column)
        style.columnNames[column] = codeplug_.channels.cell(column, 0);
    return style;
}

void CompareCommands::compareWithFile() {
    if (!commitEdit_())
        return;
    const QString path = prompter().openFileName(window_, FileCommands::codeplugFilter());
    // An empty path means the dialog was cancelled: nothing is shown.
    if (path.isEmpty())
        return;
    QcfFile file;
    // A file that fails to load only produces an error box; no comparison runs.
    if (const Result<> loaded = file.load(path); !loaded) {
        prompter().error(window_, describe(loaded.problem()));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // The column heading carries the file's name without its folder. The same name goes into the
    // "no differences" message.
    showDifferences(file, describe(Problem(ProgramText::CompareFileHeading, {name})), name);
}

void CompareCommands::compareWithRadio(const RadioContent& content) {
    if (!commitEdit_())
        return;
    // The radio's data with the option lists the windows show, kept apart.
    showDifferences(qcfOfRead(content, codeplug_.options.lists()),
                    programText(ProgramText::CompareRadioHeading),
                    programText(ProgramText::CompareTheRadio));
}

void CompareCommands::showDifferences(const QcfFile& other, const QString& otherHeading,
                                      const QString& otherName) {
    // The windows' side is converted here on each call, so it includes the edit just committed.
    const QList<CodeplugDifference> differences =
        codeplugDifferences(qcfFromCodeplug(codeplug_), other, windowStyle());
    if (differences.isEmpty()) {
        prompter().information(window_, programText(ProgramText::CompareCaption),
                               describe(Problem(ProgramText::CompareSame, {otherName})));
        return;
    }
    // The dialog deletes itself when closed and is parented to window_, so nothing here keeps or
    // frees it.
    auto* dialog = new CompareDialog(differences, otherHeading, window_);
    dialog->show();
}

} // namespace vantrel
