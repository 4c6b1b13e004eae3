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

namespace {

// The windows' way of showing values: the language applied, the user's separator,
// the option lists as they are now.
DiffStyle windowStyle(const FunctionOptions& options) {
    DiffStyle style;
    style.words = currentVocabulary(storedTexts());
    style.separator = userDecimalSeparator();
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        style.optionEntries[field] = options.entries(field);
    return style;
}

} // namespace

CompareCommands::CompareCommands(QWidget* window, Codeplug& codeplug,
                                 std::function<bool()> commitEdit)
    : window_(window), codeplug_(codeplug), commitEdit_(std::move(commitEdit)) {}

void CompareCommands::compareWithFile() {
    if (!commitEdit_())
        return;
    const QString path = prompter().openFileName(window_, FileCommands::codeplugFilter());
    if (path.isEmpty())
        return;
    QcfFile file;
    if (const Result<> loaded = file.load(path); !loaded) {
        prompter().error(window_, describe(loaded.problem()));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    showDifferences(file, describe(Problem(ProgramText::CompareFileHeading, {name})), name);
}

void CompareCommands::compareWithRadio(const RadioContent& content) {
    if (!commitEdit_())
        return;
    // The radio's data as a read would put them into the windows, kept apart.
    Codeplug radio;
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        radio.options.setEntries(field, codeplug_.options.entries(field));
    applyRadioContent(content, radio);
    showDifferences(qcfFromCodeplug(radio), programText(ProgramText::CompareRadioHeading),
                    programText(ProgramText::CompareTheRadio));
}

void CompareCommands::showDifferences(const QcfFile& other, const QString& otherHeading,
                                      const QString& otherName) {
    const QList<CodeplugDifference> differences =
        codeplugDifferences(qcfFromCodeplug(codeplug_), other, windowStyle(codeplug_.options));
    if (differences.isEmpty()) {
        prompter().information(window_, programText(ProgramText::CompareCaption),
                               describe(Problem(ProgramText::CompareSame, {otherName})));
        return;
    }
    auto* dialog = new CompareDialog(differences, otherHeading, window_);
    dialog->show();
}

} // namespace vantrel
