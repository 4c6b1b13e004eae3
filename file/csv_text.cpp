#include "file/csv_text.h"

#include "file/file_messages.h"

#include <QStringDecoder>
#include <cstring>

namespace vantrel {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

CsvLine splitCsvLine(const QString& line) {
    CsvLine split;
    QString field;
    bool inQuotes = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes && c == QLatin1Char('"')) {
            const bool doubled = i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"');
            if (doubled) {
                field += c; // "" inside quotes stands for one quote
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (inQuotes) {
            field += c;
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            inQuotes = true;
            field.clear();
        } else if (c == QLatin1Char(',')) {
            split.fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    split.fields << field.trimmed();
    split.unclosedQuote = inQuotes;
    return split;
}

Result<QStringList> csvLines(const QByteArray& bytes) {
    QList<QByteArray> byteLines = bytes.split('\n');
    if (byteLines.first().startsWith(kByteOrderMark))
        byteLines.first().remove(0, int(std::strlen(kByteOrderMark)));
    QStringList lines;
    for (QByteArray& line : byteLines) {
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8);
        lines << decoder.decode(line);
        // A sequence cut off by the line's end is no error to the decoder, which keeps
        // it for more bytes and drops it: only text that encodes back to the line is.
        if (decoder.hasError() || lines.last().toUtf8() != line)
            return FileMessages::csvError(int(lines.size()), 1, FileMessages::csvNotUtf8());
    }
    return lines;
}

QString csvQuoted(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')))
        return field;
    QString escaped = field;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool looksLikeFormula(const QString& cell) {
    static const QString starters = QStringLiteral("=+-@\t\r");
    for (const QChar c : cell)
        if (c != QLatin1Char(' '))
            return starters.contains(c);
    return false;
}

bool breaksCsvRow(const QString& cell) {
    for (const QChar c : cell)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0)
            return true;
    return false;
}

} // namespace vantrel
