#pragma once

#include <QStringList>

namespace vantrel {

// Lists and notes in the punctuation of the applied language: "a, b" and "a (b)" in
// English, "a、b" and "a（b）" in Chinese.
QString listed(const QStringList& items);
QString withNote(const QString& text, const QString& note);

} // namespace vantrel
