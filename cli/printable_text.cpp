/*
 * Rewrites each C0, DEL or C1 control character as a hex escape, keeping every other character.
 */
#include "cli/printable_text.h"

namespace vantrel {

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

} // namespace

QString printableText(const QString& text) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        // A tab (0x09) becomes "\x09"; the code is padded to two hex digits.
        if (isControl(c.unicode()))
            printable += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            printable += c;
    }
    return printable;
}

} // namespace vantrel
