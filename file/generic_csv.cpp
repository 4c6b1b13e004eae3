/*
 * Writes channels as the generic amateur channel CSV and reads such files back into channel rows.
 * On export, each existing channel's English-worded cells become a map from column name to text,
 * with frequencies and tones translated by putFrequencies and putSquelch, and the map is written
 * in kHeader order. On import, the bytes are split into records and the header's columns are
 * numbered by lower-case name. Each later record is wrapped in a GenericLine so its fields are
 * found by name. readLine then derives RX, TX, both squelches, power and skip, while rowOf keeps
 * the written columns for display. Squelch is the shared form of one direction's tone on both
 * paths.
 */
#include "file/generic_csv.h"

#include "codeplug/cell_words.h"
#include "codeplug/channel_table.h"
#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"
#include "codeplug/tone_list.h"
#include "file/csv_text.h"
#include "file/file_messages.h"
#include "i18n/vocabulary.h"

#include <QHash>
#include <QRegularExpression>

namespace vantrel {

namespace {

// The column order of every exported line. Import looks columns up by name, so a file with another
// order or extra columns still reads.
const QStringList kHeader = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// What the generic tools write for a value that is not in use.
const QString kUnusedTone = QStringLiteral("88.5");
const QString kUnusedCode = QStringLiteral("023");
const QString kNoOffset = QStringLiteral("0.000000");

// Beyond this distance of TX from RX a channel is a split, not a repeater pair.
constexpr std::int64_t kLongestOffset10Hz = 70 * 100000;
// Import reads a Power of 2 W or less as the low word and anything higher as the high word: "1.5W"
// is low, "5" is high.
constexpr double kHighestLowWatts = 2.0;

// The tone list's entries: "67.0" … and "D023N" ….
const QStringList& toneTexts() {
    // Built once on first call and kept, so the many contains() checks below do not rebuild the
    // tone list each time.
    static const QStringList tones = ToneList::tones();
    return tones;
}

// The squelch of one direction: none, a CTCSS tone ("88.5") or a DCS code ("023")
// with its polarity ('N' normal, 'R' reversed).
struct Squelch {
    // Only Dcs uses polarity; tones keep the default 'N', which is what putSquelch writes into
    // DtcsPolarity for a tone direction.
    enum Kind { None, Tone, Dcs } kind = None;
    QString value;
    QChar polarity = QLatin1Char('N');
};

// The squelch a tone cell (English words) names; nothing for a text outside the list.
std::optional<Squelch> squelchOfCell(const QString& cell) {
    // The off check comes before the list lookup, so an empty cell or the English off word means
    // no squelch rather than an unknown tone.
    if (cell.isEmpty() || cell == vocabularyOf(Language::English).OffWord)
        return Squelch{};
    if (!toneTexts().contains(cell))
        return std::nullopt;
    // Entries not starting with 'D' are CTCSS tones and keep their text, so "100.0" stays "100.0".
    if (!cell.startsWith(QLatin1Char('D')))
        return Squelch{Squelch::Tone, cell, QLatin1Char('N')};
    // "D023I" gives code "023" with polarity 'R'; "D023N" gives 'N'. mid(1, 3) takes the three
    // digits after the 'D'.
    const QChar polarity = cell.endsWith(QLatin1Char('I')) ? QLatin1Char('R') : QLatin1Char('N');
    return Squelch{Squelch::Dcs, cell.mid(1, 3), polarity};
}

// The tone cell of a squelch, as the tone list writes it.
QString cellOfSquelch(const Squelch& squelch) {
    // The inverse of squelchOfCell: a Dcs of "023" with 'R' becomes "D023I", and None becomes the
    // English off word, so cells survive a round trip.
    switch (squelch.kind) {
    case Squelch::Tone:
        return squelch.value;
    case Squelch::Dcs:
        return QLatin1Char('D') + squelch.value +
               (squelch.polarity == QLatin1Char('R') ? QLatin1Char('I') : QLatin1Char('N'));
    default:
        return vocabularyOf(Language::English).OffWord;
    }
}

// The whole MHz, then the remainder times ten padded to six digits. With 10 Hz units, 14652000
// gives 146 and 52000 × 10 = 520000, so "146.520000".
QString megahertz(std::int64_t tenHertz) {
    return QStringLiteral("%1.%2")
        .arg(tenHertz / TenHertzPerMHz)
        .arg((tenHertz % TenHertzPerMHz) * 10, 6, 10, QLatin1Char('0'));
}

// A frequency in MHz with up to six decimals, in units of 10 Hz; nothing for any
// other text or a frequency finer than 10 Hz.
std::optional<std::int64_t> tenHertzOf(const QString& text) {
    // One to four whole digits and up to six decimals, with no sign. A negative offset must
    // therefore have its '-' removed before parsing.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,4})(?:\\.(\\d{0,6}))?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The decimals are padded on the right to six digits, making them a count of Hz: "146.52"
    // gives 146 × 1000000 + 520000 = 146520000 Hz. "146" and "146." both pad to "000000".
    const std::int64_t hertz = match.captured(1).toLongLong() * 1000000 +
                               match.captured(2).leftJustified(6, QLatin1Char('0')).toLongLong();
    // "146.520005" ends in 5 Hz and cannot be held in 10 Hz units, so it is refused rather than
    // rounded.
    if (hertz % 10 != 0)
        return std::nullopt;
    return hertz / 10;
}

// ---- Export --------------------------------------------------------------------

// One line of the generic layout, by column name.
using GenericFields = QHash<QString, QString>;

// What a channel without duplex or tones writes: empty Duplex and Tone, a zero offset, and the
// unused tone and code values. Location, Frequency, Skip and Power are always set afterwards.
// Header columns missing from the map, such as URCALL, come out empty through value().
GenericFields defaultFields() {
    return {{"Name", ""},
            {"Duplex", ""},
            {"Offset", kNoOffset},
            {"Tone", ""},
            {"rToneFreq", kUnusedTone},
            {"cToneFreq", kUnusedTone},
            {"DtcsCode", kUnusedCode},
            {"DtcsPolarity", "NN"},
            {"RxDtcsCode", kUnusedCode},
            {"CrossMode", "Tone->Tone"},
            {"Mode", "FM"},
            {"TStep", "5.00"},
            {"Comment", ""}};
}

// RX always goes into Frequency. Equal RX and TX keep the empty Duplex and the zero Offset.
void putFrequencies(std::int64_t rx, std::optional<std::int64_t> tx, GenericFields& fields) {
    fields["Frequency"] = megahertz(rx);
    // A missing TX means the channel only receives.
    if (!tx) {
        fields["Duplex"] = QStringLiteral("off"); // receive only
        return;
    }
    const std::int64_t offset = *tx - rx;
    if (offset == 0)
        return;
    // Beyond 70 MHz the Offset column holds the TX frequency itself. RX 14652000 with TX 44652000
    // differs by 30000000, so Duplex is "split" and Offset is "446.520000".
    if (qAbs(offset) > kLongestOffset10Hz) {
        fields["Duplex"] = QStringLiteral("split");
        fields["Offset"] = megahertz(*tx);
        return;
    }
    // Within the limit only the size is written and the sign goes into Duplex. RX 14700000 with TX
    // 14760000 gives "+" and "0.600000".
    fields["Duplex"] = offset > 0 ? QStringLiteral("+") : QStringLiteral("-");
    fields["Offset"] = megahertz(qAbs(offset));
}

// The tone mode of a channel: the plain modes where they fit, a cross mode otherwise.
void putSquelch(const Squelch& tx, const Squelch& rx, GenericFields& fields) {
    // The comparison leaves out polarity, so DCS 023 normal out and 023 reversed in is still plain
    // DTCS, with the difference kept in DtcsPolarity as "NR".
    const bool same = tx.kind == rx.kind && tx.value == rx.value;
    if (tx.kind == Squelch::None && rx.kind == Squelch::None)
        return;
    // Written for every mode, TX letter first; tone directions contribute 'N'.
    fields["DtcsPolarity"] = QString(tx.polarity) + rx.polarity;
    // TX tone only: "Tone" with rToneFreq. The same tone both ways is "TSQL" with cToneFreq. The
    // same code both ways is "DTCS" with DtcsCode.
    if (tx.kind == Squelch::Tone && rx.kind == Squelch::None) {
        fields["Tone"] = QStringLiteral("Tone");
        fields["rToneFreq"] = tx.value;
    } else if (same && tx.kind == Squelch::Tone) {
        fields["Tone"] = QStringLiteral("TSQL");
        fields["cToneFreq"] = tx.value;
    } else if (same && tx.kind == Squelch::Dcs) {
        fields["Tone"] = QStringLiteral("DTCS");
        fields["DtcsCode"] = tx.value;
    } else {
        // Indexed by Kind, so None gives an empty side. TX 100.0 with RX DCS 023 gives
        // "Tone->DTCS" with rToneFreq 100.0 and RxDtcsCode 023. RX tone only gives "->Tone". Two
        // different tones give "Tone->Tone".
        static const QString kParts[] = {QString(), QStringLiteral("Tone"), QStringLiteral("DTCS")};
        fields["Tone"] = QStringLiteral("Cross");
        fields["CrossMode"] = kParts[tx.kind] + QLatin1String("->") + kParts[rx.kind];
        if (tx.kind != Squelch::None)
            fields[tx.kind == Squelch::Tone ? "rToneFreq" : "DtcsCode"] = tx.value;
        if (rx.kind != Squelch::None)
            fields[rx.kind == Squelch::Tone ? "cToneFreq" : "RxDtcsCode"] = rx.value;
    }
}

// Builds one CSV line for a channel numbered from 1. It stops at the first cell the layout cannot
// express, checking in this order: RX frequency, TX frequency, RX tone, TX tone. The refusal names
// that channel and column.
Result<QString> genericLine(int channel, const ChannelRow& row) {
    const VocabularyWords& english = vocabularyOf(Language::English);
    const auto unmappable = [&](int column) {
        return FileMessages::genericCsvUnmappable(channel, column, row.cell(column));
    };
    // Frequency1 and Tone1 are the receive side; Frequency2 and Tone2 are the transmit side. An
    // empty Frequency2 leaves tx unset, which putFrequencies writes as Duplex "off".
    const std::optional<std::int64_t> rx = cellTenHertz(row.cell(ChannelTable::Frequency1));
    if (!rx)
        return unmappable(ChannelTable::Frequency1);
    std::optional<std::int64_t> tx;
    if (!row.cell(ChannelTable::Frequency2).isEmpty()) {
        tx = cellTenHertz(row.cell(ChannelTable::Frequency2));
        if (!tx)
            return unmappable(ChannelTable::Frequency2);
    }
    const std::optional<Squelch> rxSquelch = squelchOfCell(row.cell(ChannelTable::Tone1));
    if (!rxSquelch)
        return unmappable(ChannelTable::Tone1);
    const std::optional<Squelch> txSquelch = squelchOfCell(row.cell(ChannelTable::Tone2));
    if (!txSquelch)
        return unmappable(ChannelTable::Tone2);

    // Defaults go in first, and the put functions overwrite only the columns the channel uses.
    GenericFields fields = defaultFields();
    fields["Location"] = QString::number(channel);
    putFrequencies(*rx, tx, fields);
    putSquelch(*txSquelch, *rxSquelch, fields);
    // A SwitchA of the English off word is written as Skip "S". Power is "Low" only for the
    // English low word; anything else is "High".
    fields["Skip"] =
        row.cell(ChannelTable::SwitchA) == english.OffWord ? QStringLiteral("S") : QString();
    fields["Power"] = row.cell(ChannelTable::Power) == english.LowWord ? QStringLiteral("Low")
                                                                       : QStringLiteral("High");
    // Each field is passed through csvQuoted in kHeader order.
    QStringList line;
    for (const QString& column : kHeader)
        line << csvQuoted(fields.value(column));
    return line.join(QLatin1Char(','));
}

// ---- Import --------------------------------------------------------------------

// One data record with the header's columns: its fields by name.
class GenericLine {
public:
    // Holds references, so a GenericLine must not outlive the column map or the record's fields.
    // genericCsvRows keeps both alive for the whole rowOf call.
    GenericLine(const QHash<QString, int>& columns, const QStringList& fields)
        : columns_(columns), fields_(fields) {}

    // The field of a column (any letter case); empty when the header lacks it.
    QString field(const char* name) const {
        // Column numbers start at 1, so value()'s default of 0 means the header lacks the name. A
        // record shorter than the header gives an empty field through QStringList::value.
        const int column = columns_.value(QString::fromLatin1(name).toLower(), 0);
        return column > 0 ? fields_.value(column - 1) : QString();
    }

private:
    const QHash<QString, int>& columns_;
    const QStringList& fields_;
};

// Reads a CTCSS tone from the named column. The number is formatted to one decimal before the
// lookup, so "67" becomes "67.0" and "100.04" rounds to "100.0". Empty or non-numeric text is
// refused with the text as written.
Result<Squelch> toneField(const GenericLine& line, const char* name) {
    const QString text = line.field(name);
    bool number = false;
    const double hertz = text.toDouble(&number);
    const QString tone = QString::number(hertz, 'f', 1);
    // A number never reads as a "D…" code.
    if (!number || !toneTexts().contains(tone))
        return FileMessages::csvBadTone(text);
    return Squelch{Squelch::Tone, tone, QLatin1Char('N')};
}

// A DCS code; `which` picks the polarity letter: 0 TX, 1 RX.
Result<Squelch> codeField(const GenericLine& line, const char* name, int which) {
    const QString text = line.field(name);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    // Short codes are padded with zeros ("23" becomes "023"). The digit pattern is checked on the
    // text as written, so "1234" or "23a" is refused before the list lookup.
    const QString code = text.rightJustified(3, QLatin1Char('0'));
    if (!digits.match(text).hasMatch() ||
        !toneTexts().contains(QLatin1Char('D') + code + QLatin1Char('N')))
        return FileMessages::csvBadTone(text);
    // Polarity is checked only after the code is accepted. A missing DtcsPolarity means "NN", and
    // lower case is accepted ("nr" reads as "NR").
    QString polarity = line.field("DtcsPolarity").toUpper();
    if (polarity.isEmpty())
        polarity = QStringLiteral("NN");
    static const QRegularExpression letters(QStringLiteral("^[NR]{2}$"));
    if (!letters.match(polarity).hasMatch())
        return FileMessages::csvBadPolarity(line.field("DtcsPolarity"));
    // Position 0 of the pair is the TX polarity and position 1 the RX polarity, matching what
    // putSquelch writes.
    return Squelch{Squelch::Dcs, code, polarity.at(which)};
}

// The squelch of both directions, TX first.
using SquelchPair = std::pair<Squelch, Squelch>;

// One side of a cross mode ("", "Tone" or "DTCS"), TX (0) or RX (1).
Result<Squelch> crossSide(const GenericLine& line, const QString& part, int which) {
    // The regex in crossSquelch lets only "", "Tone" or "DTCS" through, so any part that is not
    // Tone is DTCS. TX reads rToneFreq or DtcsCode; RX reads cToneFreq or RxDtcsCode.
    if (part.isEmpty())
        return Squelch{};
    if (part.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0)
        return toneField(line, which == 0 ? "rToneFreq" : "cToneFreq");
    return codeField(line, which == 0 ? "DtcsCode" : "RxDtcsCode", which);
}

Result<SquelchPair> crossSquelch(const GenericLine& line) {
    const QString mode = line.field("CrossMode");
    static const QRegularExpression shape(QStringLiteral("^(Tone|DTCS)?->(Tone|DTCS)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(mode);
    // A bare "->" names no squelch on either side and is refused along with any other shape.
    // Matching ignores case.
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return FileMessages::csvBadCrossMode(mode);
    // The TX side is read first, so its problem is the one reported when both sides are bad.
    const Result<Squelch> tx = crossSide(line, match.captured(1), 0);
    if (!tx)
        return tx.problem();
    const Result<Squelch> rx = crossSide(line, match.captured(2), 1);
    if (!rx)
        return rx.problem();
    return SquelchPair{*tx, *rx};
}

// Maps the Tone column, in any case, to the TX and RX squelch. An empty mode means no squelch both
// ways. "Tone" is TX only from rToneFreq. "TSQL" uses cToneFreq both ways. "DTCS" uses DtcsCode
// both ways with each direction's polarity letter. "Cross" reads CrossMode. Any other mode is
// refused.
Result<SquelchPair> squelchOf(const GenericLine& line) {
    const QString mode = line.field("Tone");
    const auto is = [&mode](const char* name) {
        return mode.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (mode.isEmpty())
        return SquelchPair{};
    if (is("Tone")) {
        const Result<Squelch> tx = toneField(line, "rToneFreq");
        return tx ? Result<SquelchPair>(SquelchPair{*tx, {}}) : tx.problem();
    }
    if (is("TSQL")) {
        const Result<Squelch> both = toneField(line, "cToneFreq");
        return both ? Result<SquelchPair>(SquelchPair{*both, *both}) : both.problem();
    }
    if (is("DTCS")) {
        const Result<Squelch> tx = codeField(line, "DtcsCode", 0);
        const Result<Squelch> rx = codeField(line, "DtcsCode", 1);
        return tx && rx ? Result<SquelchPair>(SquelchPair{*tx, *rx})
               : tx     ? rx.problem()
                        : tx.problem();
    }
    if (is("Cross"))
        return crossSquelch(line);
    return FileMessages::csvBadToneMode(mode);
}

// TX from Duplex and Offset (nothing for a receive-only channel), and the note on an
// offset read other than written.
struct Transmit {
    std::optional<std::int64_t> tenHertz;
    std::optional<Problem> note;
};

// An offset written negative beside a "+" or "-" duplex means its size: the duplex
// already gives the direction.
Result<Transmit> transmitOf(const GenericLine& line, std::int64_t rx) {
    // Duplex is compared in lower case, so "OFF" and "Split" are accepted. Refusals still quote
    // the column as written.
    const QString duplex = line.field("Duplex").toLower();
    // No duplex is simplex: TX equals RX and no offset is read.
    if (duplex.isEmpty())
        return Transmit{rx, std::nullopt};
    // A default Transmit leaves TX unset, which is a receive-only channel.
    if (duplex == QLatin1String("off"))
        return Transmit{};
    const QString offsetText = line.field("Offset");
    const bool repeater = duplex == QLatin1String("+") || duplex == QLatin1String("-");
    if (!repeater && duplex != QLatin1String("split"))
        return FileMessages::csvBadDuplex(line.field("Duplex"));
    // The '-' is stripped only beside "+" or "-". A negative split frequency keeps it, fails
    // tenHertzOf and is refused as a bad offset.
    const bool negative = repeater && offsetText.startsWith(QLatin1Char('-'));
    const std::optional<std::int64_t> offset =
        tenHertzOf(negative ? offsetText.mid(1) : offsetText);
    Transmit transmit;
    // RX 14700000 with "-" and "0.6" gives 14700000 − 60000 = 14640000. With split, the parsed
    // value is the TX frequency itself. An empty or unparsable offset leaves TX unset and is
    // refused just below.
    if (offset && repeater)
        transmit.tenHertz = duplex == QLatin1String("+") ? rx + *offset : rx - *offset;
    else
        transmit.tenHertz = offset;
    // isTunable judges the resulting TX, not the offset, so an offset that carries TX out of range
    // is reported as a bad offset.
    if (!transmit.tenHertz || !isTunable(*transmit.tenHertz))
        return FileMessages::csvBadOffset(offsetText);
    // This runs only after TX was derived, which needs offset, so offset holds a value here.
    // "-0.6" beside "+" is read as +0.6 with a note giving the size "0.600000".
    if (negative)
        transmit.note =
            FileMessages::csvNegativeOffset(offsetText, line.field("Duplex"), megahertz(*offset));
    return transmit;
}

// Whether the radio can send and receive in the mode: FM (wide or narrow); an empty
// mode is taken as FM.
bool isFmMode(const QString& mode) {
    return mode.isEmpty() || mode.compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0 ||
           mode.compare(QLatin1String("NFM"), Qt::CaseInsensitive) == 0;
}

// Low for a text starting with 'L' ("Low", "l"), or for a wattage of 2 or less, with or without
// 'W' ("1.5", "2 W"). Everything else, including an empty field, gives the high word.
QString powerWord(const QString& text) {
    const VocabularyWords& english = vocabularyOf(Language::English);
    static const QRegularExpression watts(QStringLiteral("^(\\d+(?:\\.\\d*)?)\\s*W?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = watts.match(text.trimmed());
    const bool low = text.startsWith(QLatin1Char('L'), Qt::CaseInsensitive) ||
                     (match.hasMatch() && match.captured(1).toDouble() <= kHighestLowWatts);
    return low ? english.LowWord : english.HighWord;
}

// A channel read from a line, and the note on what was read other than written.
struct ReadChannel {
    ChannelRow row;
    std::optional<Problem> note;
};

// Checks run in a fixed order, and the first failure is the reason shown: mode, then missing RX,
// then an RX that is unparsable or not tunable, then TX, then tones.
Result<ReadChannel> readLine(const GenericLine& line, QChar separator) {
    if (!isFmMode(line.field("Mode")))
        return FileMessages::csvModeNotFm(line.field("Mode"));
    const QString frequency = line.field("Frequency");
    if (frequency.isEmpty())
        return FileMessages::csvMissingFrequency1();
    const std::optional<std::int64_t> rx = tenHertzOf(frequency);
    if (!rx || !isTunable(*rx))
        return FileMessages::csvBadFrequency(frequency);
    const Result<Transmit> tx = transmitOf(line, *rx);
    if (!tx)
        return tx.problem();
    const Result<SquelchPair> squelch = squelchOf(line);
    if (!squelch)
        return squelch.problem();
    const VocabularyWords& english = vocabularyOf(Language::English);
    const bool skipped = line.field("Skip").compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    // Only frequency, tone, power and switch cells are set; the Name column is not copied into the
    // channel. Cells use English words and frequencies written with the separator passed in.
    ChannelRow row;
    row.setCell(ChannelTable::Frequency1, frequencyCell(*rx, separator));
    // SquelchPair is TX first, so the RX tone cell takes second and the TX tone cell takes first.
    row.setCell(ChannelTable::Tone1, cellOfSquelch(squelch->second));
    row.setCell(ChannelTable::Frequency2,
                tx->tenHertz ? frequencyCell(*tx->tenHertz, separator) : QString());
    row.setCell(ChannelTable::Tone2, cellOfSquelch(squelch->first));
    row.setCell(ChannelTable::Power, powerWord(line.field("Power")));
    row.setCell(ChannelTable::SwitchA, skipped ? english.OffWord : english.OnWord);
    // No column feeds SwitchB, so every imported channel gets the off word.
    row.setCell(ChannelTable::SwitchB, english.OffWord);
    return ReadChannel{row, tx->note};
}

// The tone columns in brief, as the import list shows them: "TSQL 100.0".
QString toneSummary(const GenericLine& line) {
    const QString mode = line.field("Tone");
    const auto is = [&mode](const char* name) {
        return mode.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    const auto with = [&mode](const QString& value) -> QString {
        return mode + QLatin1Char(' ') + value;
    };
    if (is("Tone"))
        return with(line.field("rToneFreq"));
    if (is("TSQL"))
        return with(line.field("cToneFreq"));
    if (is("DTCS"))
        return with(line.field("DtcsCode") + QLatin1Char(' ') + line.field("DtcsPolarity"));
    if (is("Cross"))
        return with(line.field("CrossMode"));
    return mode;
}

// The display columns are filled before any check, so rows that cannot be imported still show what
// they hold. An unclosed quote refuses the row without reading it, because its fields cannot be
// trusted to line up.
GenericCsvRow rowOf(const GenericLine& line, const CsvRecord& record, QChar separator) {
    GenericCsvRow row;
    row.line = record.line;
    row.location = line.field("Location");
    row.name = line.field("Name");
    row.frequency = line.field("Frequency");
    row.duplex = line.field("Duplex");
    row.offset = line.field("Offset");
    row.tones = toneSummary(line);
    row.mode = line.field("Mode");
    if (record.unclosedQuote) {
        row.reason = FileMessages::csvUnclosedQuote();
        return row;
    }
    const Result<ReadChannel> read = readLine(line, separator);
    if (read) {
        row.channel = read->row;
        row.note = read->note;
    } else {
        row.reason = read.problem();
    }
    return row;
}

// The header's columns by name in lower case, numbered from 1.
QHash<QString, int> headerColumns(const QStringList& names) {
    // Names are lower-cased so lookups ignore case. For duplicate names the first column wins:
    // with "Frequency" at 3 and "FREQUENCY" at 9, "frequency" maps to 3.
    QHash<QString, int> columns;
    for (int i = 0; i < names.size(); ++i)
        if (!columns.contains(names.at(i).toLower()))
            columns.insert(names.at(i).toLower(), i + 1);
    return columns;
}

} // namespace

// Only the first record is parsed. Location and Frequency must both appear, in any case and any
// position.
bool isGenericCsv(const QByteArray& bytes) {
    const std::optional<CsvRecord> header = csvFirstRecord(bytes);
    if (!header)
        return false;
    const QHash<QString, int> columns = headerColumns(header->fields);
    return columns.contains(QStringLiteral("location")) &&
           columns.contains(QStringLiteral("frequency"));
}

Result<QByteArray> channelsToGenericCsv(const ChannelRows& rows) {
    // The checks in genericLine and squelchOfCell compare cells with English words, so the rows
    // are first carried into the English vocabulary whatever language they were written in.
    const ChannelRows english = carryWords(rows, vocabularyOf(Language::English));
    QString text = kHeader.join(QLatin1Char(',')) + QLatin1String(CsvLineEnd);
    // Empty channels are left out, but each line's Location is the channel's own number from 1.
    // Gaps therefore remain visible, and OwnNumbers can place the channels back where they were.
    for (int row = 0; row < ChannelTable::ChannelCount; ++row) {
        if (!english[row].exists())
            continue;
        // The first channel that cannot be expressed refuses the whole export, and no partial text
        // is returned.
        const Result<QString> line = genericLine(row + 1, english[row]);
        if (!line)
            return line.problem();
        text += *line + QLatin1String(CsvLineEnd);
    }
    return text.toUtf8();
}

// Record 0 is the header. value(0) gives an empty record when the file has none, so the column map
// is empty and the loop does not run.
Result<QList<GenericCsvRow>> genericCsvRows(const QByteArray& bytes, QChar separator) {
    const Result<QList<CsvRecord>> records = csvRecords(bytes);
    if (!records)
        return records.problem();
    const QHash<QString, int> columns = headerColumns(records->value(0).fields);
    QList<GenericCsvRow> rows;
    for (int index = 1; index < records->size(); ++index) {
        const CsvRecord& record = records->at(index);
        // Blank records are dropped but keep their place in the file, since each row keeps its
        // record's own line number.
        if (!record.isBlank())
            rows << rowOf(GenericLine(columns, record.fields), record, separator);
    }
    return rows;
}

} // namespace vantrel
