#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// What a compiled translation file gives the program.
struct QmTranslations {
    // By source text, the translation; a text with plural forms has one for each form.
    QHash<QByteArray, QStringList> forms;
    // How the file's language picks a plural form for a number (see numerusForm).
    QByteArray numerusRules;
};

// The translations of a compiled translation file (.qm), by source text: only the
// messages without context and comment, as the program asks for them; a message
// translated more than once keeps the first. Every length is checked against the
// bytes left: a damaged file (truncated, a length past its end, an odd UTF-16 length,
// a surrogate without its partner, an unknown tag, plural rules that do not parse, a message
// without its end or its source text, a hash table that does not match the messages) gives nothing
// at all.
std::optional<QmTranslations> readQmTranslations(const QByteArray& bytes);

// The plural form (0, 1, ...) the rules of a file give for n, as Qt's translator picks
// it: English "1 channel" is form 0 and "2 channels" form 1; Chinese has one form.
int numerusForm(const QByteArray& rules, int n);

} // namespace vantrel
