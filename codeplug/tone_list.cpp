#include "codeplug/tone_list.h"

namespace vantrel {

namespace {

const char* const kCtcssTones[] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

const char* const kDcsCodes[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// Ties both tables to ToneCount: 50 tones plus 104 codes in two polarities gives 258, so adding a
// table entry without changing ToneCount fails to compile.
static_assert(std::size(kCtcssTones) + 2 * std::size(kDcsCodes) == ToneList::ToneCount);

// A DCS code without its "D", so "023i" finds D023I.
QString withoutDcsHead(const QString& entry) {
    // The head is stripped only when a digit follows it, so "D023N" becomes "023N", while a
    // one-letter entry or a word like "Dx" is kept whole.
    if (entry.size() > 1 && entry.at(0) == QLatin1Char('D') && entry.at(1).isDigit())
        return entry.mid(1);
    return entry;
}

bool isCtcss(const QString& entry) {
    // Only the CTCSS texts hold a dot; the DCS entries never do.
    return entry.contains(QLatin1Char('.'));
}

// "88,50" as "88.5": the decimal point of either number format, and one decimal at
// most of trailing zeros ("100.00" is 100.0).
QString plainTone(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // The position of the point is taken once. "88.50" chops to "88.5" and stops at one decimal;
    // "100.00" stops at "100.0"; "1000" has no point and keeps its zeros.
    while (point >= 0 && text.size() > point + 2 && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

// Returns the first index only, so entry order decides between several matches, and -1 when
// nothing matches.
template <typename Rule> int firstEntryWhere(const QStringList& entries, Rule rule) {
    for (int i = 0; i < entries.size(); ++i)
        if (rule(entries.at(i)))
            return i;
    return -1;
}

} // namespace

int toneEntryFor(const QString& text, const QStringList& entries) {
    // Blank or whitespace-only text never matches, rather than matching every entry by the prefix
    // pass.
    const QString typed = plainTone(text.trimmed());
    if (typed.isEmpty())
        return -1;
    const auto is = [&typed](const QString& entry) {
        return entry.compare(typed, Qt::CaseInsensitive) == 0;
    };
    const auto begins = [&typed](const QString& entry) {
        return entry.startsWith(typed, Qt::CaseInsensitive) ||
               withoutDcsHead(entry).startsWith(typed, Qt::CaseInsensitive);
    };
    const auto digitsAre = [&typed](const QString& entry) {
        return isCtcss(entry) && QString(entry).remove(QLatin1Char('.')) == typed;
    };
    // The passes run from strictest to loosest, and a later one runs only when the earlier ones
    // find nothing. For example, "10" finds no exact entry, and its prefix pass stops at 100.0
    // before 103.5. "1035" fails both earlier passes, and the digits pass finds 103.5.
    int found = firstEntryWhere(entries, is);
    if (found < 0)
        found = firstEntryWhere(entries, begins);
    if (found < 0)
        found = firstEntryWhere(entries, digitsAre);
    return found;
}

QStringList ToneList::tones() {
    QStringList list;
    list.reserve(ToneCount);
    for (const char* tone : kCtcssTones)
        list << QLatin1String(tone);
    for (const char* polarity : {"N", "I"})
        for (const char* code : kDcsCodes)
            list << QLatin1String("D") + QLatin1String(code) + QLatin1String(polarity);
    return list;
}

ToneList::ToneList(QObject* parent) : QObject(parent), entries_(tones()) {}

// The off entry is always kept at index 0, so replacing means dropping the head first. This keeps
// at most one off entry. changed is emitted even when the word is the same.
void ToneList::setOffWord(const QString& word) {
    if (hasOffWord_)
        entries_.removeFirst();
    entries_.prepend(word);
    hasOffWord_ = true;
    emit changed();
}

// Emits nothing when there is no off entry, so listeners hear only real changes.
void ToneList::removeOffWord() {
    if (!hasOffWord_)
        return;
    entries_.removeFirst();
    hasOffWord_ = false;
    emit changed();
}

} // namespace vantrel
