/*
 * Chooses which parsed generic CSV rows become which channels, then builds the channel set. The
 * chosen rows are indexes into the rows read, and they come either from firstImportableRows or
 * from a typed location list through rowsOfLocations. landingChannels maps each chosen index to a
 * channel number, or 0 when it has none. importRows copies the rows that land, records every
 * unreadable row of the file, and keeps the notes of the rows that landed. importFirstRows
 * combines these with OwnNumbers and adds a note on the importable rows that found no room.
 */
#include "file/generic_import.h"

#include "codeplug/channel_table.h"
#include "file/file_messages.h"

#include <QRegularExpression>
#include <array>

namespace vantrel {

namespace {

constexpr int kChannels = ChannelTable::ChannelCount;
// A range such as 1-500 names this many locations at most, so a typing slip such as
// 1-99999999 is refused without building a huge list.
constexpr int kLongestRange = 100000;

// The locations a list names, in its order; none for a text that is no such list.
std::optional<QStringList> locationsOfList(const QString& list) {
    // Each comma piece is one number or a range, with spaces allowed around the numbers and the
    // '-': "1-3, 7" gives 1, 2, 3, 7. An empty list splits into one empty piece and is refused.
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
    QStringList locations;
    for (const QString& piece : list.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = item.match(piece);
        if (!match.hasMatch())
            return std::nullopt;
        bool firstOk = false;
        bool lastOk = true;
        const qlonglong first = match.captured(1).toLongLong(&firstOk);
        const qlonglong last =
            match.captured(2).isEmpty() ? first : match.captured(2).toLongLong(&lastOk);
        // A failed conversion (a digit run too long for a qlonglong), a reversed range such as
        // 5-3, or a range of 100000 or more entries refuses the whole list. Repeats such as "3,3"
        // pass here and are caught by rowsOfLocations.
        if (!firstOk || !lastOk || last < first || last - first >= kLongestRange)
            return std::nullopt;
        for (qlonglong location = first; location <= last; ++location)
            locations << QString::number(location);
    }
    return locations;
}

// The first row whose Location is the number given; -1 when none is.
int rowOfLocation(const QList<GenericCsvRow>& rows, const QString& location) {
    for (int i = 0; i < rows.size(); ++i) {
        bool number = false;
        const qlonglong written = rows.at(i).location.toLongLong(&number);
        // Locations are compared as numbers written back out, so a file's "007" matches the list's
        // "7". Non-numeric locations never match.
        if (number && QString::number(written) == location)
            return i;
    }
    return -1;
}

// Whether every chosen importable row's Location is a distinct channel 1..16.
bool locationsAreChannels(const QList<GenericCsvRow>& rows, const QList<int>& chosen) {
    // Unimportable chosen rows are skipped, since they take no channel. A location outside
    // 1..ChannelCount, non-numeric, or repeated ("3" twice) makes the whole choice fall back to
    // placing rows in order.
    std::array<bool, kChannels> seen{};
    for (int index : chosen) {
        if (!rows.at(index).importable())
            continue;
        bool number = false;
        const int channel = rows.at(index).location.toInt(&number);
        if (!number || channel < 1 || channel > kChannels || seen[channel - 1])
            return false;
        seen[channel - 1] = true;
    }
    return true;
}

Problem rowProblem(const GenericCsvRow& row, const Problem& problem) {
    return FileMessages::csvRowProblem(row.location, row.line, problem);
}

} // namespace

QList<int> firstImportableRows(const QList<GenericCsvRow>& rows) {
    QList<int> chosen;
    // Stops after ChannelCount importable rows; later importable rows are left for importFirstRows
    // to report.
    for (int i = 0; i < rows.size() && chosen.size() < kChannels; ++i)
        if (rows.at(i).importable())
            chosen << i;
    return chosen;
}

Result<QList<int>> rowsOfLocations(const QList<GenericCsvRow>& rows, const QString& list) {
    const std::optional<QStringList> locations = locationsOfList(list);
    if (!locations)
        return FileMessages::csvBadLocationList(list);
    // The count is checked before any lookup, so a list of too many locations is refused even if
    // some are missing from the file.
    if (locations->size() > kChannels)
        return FileMessages::csvTooManyLocations(int(locations->size()));
    QList<int> chosen;
    for (const QString& location : *locations) {
        const int row = rowOfLocation(rows, location);
        if (row < 0)
            return FileMessages::csvLocationNotInFile(location);
        // Because the list holds numbers written back out, "3,03" asks for the same row twice and
        // is refused.
        if (chosen.contains(row))
            return FileMessages::csvLocationTwice(location);
        chosen << row;
    }
    return chosen;
}

QList<int> landingChannels(const QList<GenericCsvRow>& rows, const QList<int>& chosen,
                           Placement placement) {
    // The fallback applies to the choice as a whole. With locations 5, 2 and 9 the rows land on 5,
    // 2 and 9; if one were 20, they would land on 1, 2 and 3 instead.
    const bool ownNumbers =
        placement == Placement::OwnNumbers && locationsAreChannels(rows, chosen);
    QList<int> channels;
    int next = 1;
    for (int index : chosen) {
        const GenericCsvRow& row = rows.at(index);
        // Unimportable rows get 0 and do not use up a number. In order, rows past the last channel
        // also get 0.
        if (!row.importable() || (!ownNumbers && next > kChannels))
            channels << 0;
        else if (ownNumbers)
            channels << row.location.toInt();
        else
            channels << next++;
    }
    return channels;
}

GenericImport importRows(const QList<GenericCsvRow>& rows, const QList<int>& chosen,
                         Placement placement) {
    GenericImport imported;
    // Every row of the file with a reason is listed, whether or not it was chosen.
    for (const GenericCsvRow& row : rows)
        if (row.reason)
            imported.skipped << rowProblem(row, *row.reason);
    const QList<int> channels = landingChannels(rows, chosen, placement);
    for (int i = 0; i < chosen.size(); ++i) {
        // Rows that land nowhere bring no channel, no count and no note. Channels with no row keep
        // their default, empty content.
        if (channels.at(i) == 0)
            continue;
        const GenericCsvRow& row = rows.at(chosen.at(i));
        imported.channels[channels.at(i) - 1] = *row.channel;
        ++imported.count;
        if (row.note)
            imported.notes << rowProblem(row, *row.note);
    }
    return imported;
}

GenericImport importFirstRows(const QList<GenericCsvRow>& rows) {
    const QList<int> chosen = firstImportableRows(rows);
    // OwnNumbers places a file this program wrote back on its own channels, and otherwise fills
    // channels in file order.
    GenericImport imported = importRows(rows, chosen, Placement::OwnNumbers);
    QStringList leftOut;
    int importable = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).importable())
            continue;
        ++importable;
        if (!chosen.contains(i))
            leftOut << rows.at(i).location;
    }
    // The note gives the number of importable rows and the Locations of those beyond the first
    // ChannelCount.
    if (!leftOut.isEmpty())
        imported.notes << FileMessages::csvChannelsLeftOut(importable, leftOut);
    return imported;
}

} // namespace vantrel
