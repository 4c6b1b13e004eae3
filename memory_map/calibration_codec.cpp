/*
 * Reads and writes the calibration block as hex digit text. Both directions go through isValid, so
 * only powers 0..255 and a low-voltage level 0..2 pass either way.
 */
#include "memory_map/calibration_codec.h"

#include "memory_map/hex_text.h"
#include "memory_map/memory_map_messages.h"

namespace vantrel {

namespace {
constexpr int kLevelCount = 3;

bool isPower(int value) {
    return value >= 0 && value <= 255;
}

bool isValid(const Calibration& values) {
    return isPower(values.highPower) && isPower(values.lowPower) && values.lowVoltage >= 0 &&
           values.lowVoltage < kLevelCount;
}

// The value of the reply's byte whose high digit is at the position, or -1.
int byteAt(const QString& reply, int position) {
    const int high = hexDigitValue(charAt(reply, position));
    const int low = hexDigitValue(charAt(reply, position + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}
} // namespace

Result<Calibration> decodeCalibration(const QString& reply) {
    // Reply positions 9-10 hold the high power and 11-12 the low power, 13 is the fixed F, and 14
    // is the level digit. An erased block has F at 14, which reads as -1 and is refused.
    const Calibration values{byteAt(reply, 9), byteAt(reply, 11),
                             decimalDigitValue(charAt(reply, 14))};
    if (!isValid(values))
        return unreadableReply(MapField::Calibration, reply);
    return values;
}

Result<QString> encodeCalibration(const Calibration& values) {
    if (!isValid(values))
        return unsendableCalibration(values.highPower, values.lowPower, values.lowVoltage);
    // For example, {200, 50, 1} gives "C8" + "32" + "F1" + ten F, sixteen digits in all.
    return QString(hexByte(values.highPower) + hexByte(values.lowPower) + QLatin1Char('F') +
                   QString::number(values.lowVoltage) + QLatin1String("FFFFFFFFFF"));
}

} // namespace vantrel
