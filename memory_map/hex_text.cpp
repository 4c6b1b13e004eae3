/*
 * Helpers for the hex digit text the memory map codecs exchange. They give digit values, with -1
 * for anything else, fixed-width uppercase digits, 1-based character access into replies, and
 * conversion between bytes and hex text.
 */
#include "memory_map/hex_text.h"

namespace vantrel {

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";
}

int hexDigitValue(QChar digit) {
    const char16_t c = digit.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

int decimalDigitValue(QChar digit) {
    const char16_t c = digit.unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

QChar hexDigit(int value) {
    // Only the low four bits count, so any int gives a digit.
    return QLatin1Char(kHexDigits[value & 0xF]);
}

QString hexByte(int value) {
    // Only the low eight bits count: 300 (0x12C) gives "2C".
    return QString(hexDigit(value >> 4)) + hexDigit(value);
}

QString hexAddress(int address) {
    // Four digits of the low 16 bits, high byte first.
    return hexByte(address >> 8) + hexByte(address);
}

QChar charAt(const QString& text, int position) {
    // Positions count from 1, as in read replies. Outside the text, a null QChar comes back, which
    // both digit functions turn into -1.
    return position >= 1 && position <= text.size() ? text.at(position - 1) : QChar();
}

QString hexOfBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

std::optional<QByteArray> bytesOfHex(const QString& text) {
    QByteArray bytes;
    // Digits go in pairs, and an odd last digit is ignored: "ABC" gives the one byte 0xAB. Any
    // non-hex pair makes the whole result empty.
    for (int i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexDigitValue(text.at(i));
        const int low = hexDigitValue(text.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

} // namespace vantrel
