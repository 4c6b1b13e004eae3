/*
 * Reports on one standard-error line, with the band and a list of them, the channels of a codeplug
 * file that lie outside its band.
 */
#include "cli/band_warning.h"

#include "cli/cli_command.h"
#include "codeplug/band_check.h"
#include "file/qcf_file.h"
#include "i18n/program_texts.h"

namespace vantrel {

void warnChannelsOutsideBand(const QcfFile& file) {
    const QList<ChannelOutsideBand> outside = channelsOutsideBand(file.channels, file.band);
    // When no channel is outside the band, nothing is printed.
    if (outside.isEmpty())
        return;
    reportError(programText(ProgramText::CliChannelsOutsideBand)
                    .arg(file.band, listChannelsOutsideBand(outside)));
}

} // namespace vantrel
