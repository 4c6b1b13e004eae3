#pragma once

#include <QObject>
#include <QStringList>
#include <array>

namespace vantrel {

struct StoredTexts;

// The seven radio-wide options: each is the selected index of one list of entries.
// A user's pick always lies within its list. Only a read may set an index its list
// lacks (a radio holding a voice of 5): it is kept as read so that the options window
// shows it flagged and Write refuses it by name, until the user picks an entry.
class FunctionOptions : public QObject {
    Q_OBJECT
public:
    enum Field { Squelch, BatSave, TimeOut, Voice, PromptTone, AlarmKey, Scan };
    static constexpr int FieldCount = 7;

    using Indexes = std::array<int, FieldCount>;
    // The entries of the seven lists, by field.
    using Lists = std::array<QStringList, FieldCount>;
    // The selections when the window is created, and after New or a band change.
    static constexpr Indexes StartIndexes = {2, 1, 4, 0, 1, 1, 1};
    static constexpr Indexes ClearedIndexes = {2, 1, 3, 0, 1, 1, 1};

    explicit FunctionOptions(QObject* parent = nullptr);

    int index(int field) const { return indexes_.at(field); }
    const Indexes& indexes() const { return indexes_; }
    const QStringList& entries(int field) const { return entries_.at(field); }
    const Lists& lists() const { return entries_; }
    QString selectedText(int field) const;

    // Selects an entry; an index outside the list is refused and false returned.
    bool setIndex(int field, int index);
    void setIndexes(const Indexes& indexes);
    // Sets the indexes a read of the radio gave; one its list lacks is kept (a
    // negative one is refused).
    void setReadIndexes(const Indexes& indexes);
    // Whether the index of a field is one of its list's entries.
    bool isListed(int field) const;
    // Replaces the entries of a list; the list keeps its index.
    void setEntries(int field, const QStringList& entries);

    // The lists as the windows carry them before any language is applied.
    static QStringList designEntries(int field);

signals:
    void indexChanged(int field);
    void entriesChanged(int field);

private:
    void store(int field, int index);

    Lists entries_;
    Indexes indexes_ = StartIndexes;
};

} // namespace vantrel
