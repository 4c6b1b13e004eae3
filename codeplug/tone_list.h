#pragma once

#include <QObject>
#include <QStringList>
#include <iterator>

namespace vantrel {

// The squelch tones the tone selector offers: the 50 CTCSS tones, the 104 DCS codes
// with normal polarity, the same codes inverted, and, once a language is applied,
// exactly one OffWord entry at the head.
// The index of the entry of `entries` that a tone typed or pasted means, -1 when none,
// the letter case aside and "," read as ".":
//  1. the entry it is ("OFF", "D023N", "88.50" for 88.5);
//  2. the first entry it begins ("100" 100.0, "250" 250.3), a DCS code also without
//     its "D" ("d023" D023N, "023i" D023I);
//  3. the CTCSS tone whose digits without the dot it is ("885" 88.5, "1035" 103.5).
int toneEntryFor(const QString& text, const QStringList& entries);

class ToneList : public QObject {
    Q_OBJECT
public:
    static constexpr int ToneCount = 258;

    explicit ToneList(QObject* parent = nullptr);

    const QStringList& entries() const { return entries_; }
    bool hasOffWord() const { return hasOffWord_; }

    // Replaces the head entry with the given word (inserting it the first time), so
    // the list never holds more than one off entry.
    void setOffWord(const QString& word);
    // Drops the off entry of an earlier language, if there is one.
    void removeOffWord();

    // The entry a text typed or pasted means (see toneEntryFor); -1 when none.
    int entryFor(const QString& text) const { return toneEntryFor(text, entries_); }

    // The 258 tone texts in their fixed order, without the off entry.
    static QStringList tones();

signals:
    void changed();

private:
    QStringList entries_;
    bool hasOffWord_ = false;
};

} // namespace vantrel
