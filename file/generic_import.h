#pragma once

#include "codeplug/channel_row.h"
#include "file/generic_csv.h"
#include "i18n/result.h"

#include <QList>
#include <QString>

namespace vantrel {

// Which rows of a generic channel CSV go onto which of the 16 channels; the command-line
// tool and the import list of the windows share it. Rows are indexes into the rows read.

// How the chosen rows find their channels.
enum class Placement {
    // Each on the channel its Location names when every chosen Location is a distinct
    // channel 1..16 (a file this program wrote comes back as it was), otherwise
    // channels 1, 2, … in the order chosen.
    OwnNumbers,
    // Channels 1, 2, … in the order chosen.
    InOrder,
};

// The first 16 rows that can be imported, in file order.
QList<int> firstImportableRows(const QList<GenericCsvRow>& rows);

// The rows a list of locations such as "1-5,12,58" picks, in the list's order (the
// first row of a Location written twice in the file). Refused for a list that is none,
// a location named twice, more than 16 locations, or a location the file lacks.
Result<QList<int>> rowsOfLocations(const QList<GenericCsvRow>& rows, const QString& list);

// The channel (1..16) each chosen row lands on, in the order given; 0 for a row that
// cannot be imported or finds no channel.
QList<int> landingChannels(const QList<GenericCsvRow>& rows, const QList<int>& chosen,
                           Placement placement);

// What an import brings: the channels (the rest empty), how many came in, and the
// lines to tell the user.
struct GenericImport {
    ChannelRows channels;
    int count = 0;
    QList<Problem> skipped; // every row of the file that cannot be imported, with its reason
    QList<Problem> notes;   // chosen rows read other than written; rows left out
};

GenericImport importRows(const QList<GenericCsvRow>& rows, const QList<int>& chosen,
                         Placement placement);

// The import without a choice: the first 16 importable rows on their own numbers or in
// order, with a note naming the importable rows left out.
GenericImport importFirstRows(const QList<GenericCsvRow>& rows);

} // namespace vantrel
