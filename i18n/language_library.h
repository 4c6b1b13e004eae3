#pragma once

#include "i18n/qm_reader.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The numbered texts of one language ("chinese" or "english"), read from its
// translation file <name>.qm. A missing number gives an empty text.
class LanguageLibrary {
public:
    // Longest text kept, in bytes of its narrow (UTF-8) form.
    static constexpr int MaxTextBytes = 253;

    // Looks for <name>.qm in each folder in turn; nothing when none is there, it
    // cannot be read or any part of it is damaged.
    static std::optional<LanguageLibrary> open(const QString& name, const QStringList& folders);

    // The folders searched by default: the executable's, then the installed data folders.
    static QStringList defaultFolders();

    // A numbered window text, cut to MaxTextBytes.
    QString text(int id) const;
    // A text of the program's own (number 82 on): messages may be longer.
    QString fullText(int id) const;
    // The form of a text with plural forms that goes with the count n, as the
    // language's rules pick it ("%n channel" or "%n channels"); %n is left in.
    QString fullText(int id, int n) const;

private:
    explicit LanguageLibrary(QmTranslations texts);
    // By the text number, written as decimal digits.
    QmTranslations texts_;
};

// Cuts a text to at most `maxBytes` bytes of UTF-8 without splitting a character.
QString cutToBytes(const QString& text, int maxBytes);

} // namespace vantrel
