#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace vantrel {

// The translations of a compiled translation file (.qm), by source text: only the
// messages without context and comment, as the program asks for them; a message
// translated more than once keeps the first. Every length is checked against the
// bytes left: a damaged file (truncated, a length past its end, an odd UTF-16 length,
// a surrogate without its partner, an unknown tag, a message without its end or its
// source text, a hash table that does not match the messages) gives nothing at all.
std::optional<QHash<QByteArray, QString>> readQmTranslations(const QByteArray& bytes);

} // namespace vantrel
