/*
 * Prepares a write from the program's data: blocksToWrite commits the edit, encodes, then asks
 * about channels outside the band, returning nothing when any step stops it, and writeGuardOf
 * builds the write's guard.
 */
#include "radio/windows/write_source.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "radio/windows/band_question.h"
#include "radio/windows/transfer_dialog.h"
#include "ui/prompter.h"

namespace vantrel {

std::optional<WriteBlocks> blocksToWrite(QWidget* parent, const QString& caption,
                                         const Codeplug& codeplug,
                                         const std::function<bool()>& commitEdit) {
    // An empty commitEdit counts as nothing to commit.
    if (commitEdit && !commitEdit())
        return std::nullopt;
    const auto blocks =
        encodeWrite(codeplug.channels, codeplug.options.indexes(), codeplug.bands.selectedText());
    if (!blocks) {
        prompter().information(parent, caption, describe(blocks.problem()));
        return std::nullopt;
    }
    // Asked only after encoding succeeded, so the user is never asked about a write that could not
    // be sent.
    if (!confirmChannelsOutsideBand(parent, caption, codeplug))
        return std::nullopt;
    return *blocks;
}

WriteGuard writeGuardOf(const Codeplug& codeplug, const std::optional<QString>& backupFolder) {
    return writeGuard(backupFolder, TransferDialog::userReadStyle().words,
                      codeplug.options.lists());
}

} // namespace vantrel
