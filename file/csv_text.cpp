#include "file/csv_text.h"

#include "file/file_messages.h"

#include <QStringDecoder>
#include <cstring>

namespace vantrel {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Reads records character by character; `line` counts the file's lines as they pass.
class RecordReader {
public:
    explicit RecordReader(const QString& text) : text_(text) {}

    QList<CsvRecord> records() {
        for (int i = 0; i < text_.size(); ++i) {
            const QChar c = text_.at(i);
            if (isLineEnd(c) && lineEndsHere(i))
                ++i; // CR LF is one line end
            if (inQuotes_)
                quoted(c, i);
            else
                plain(c);
        }
        if (started_) {
            record_.unclosedQuote = inQuotes_;
            endRecord();
        }
        return records_;
    }

private:
    static bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
    bool lineEndsHere(int i) const {
        return text_.at(i) == QLatin1Char('\r') && i + 1 < text_.size() &&
               text_.at(i + 1) == QLatin1Char('\n');
    }

    void quoted(QChar c, int& i) {
        if (isLineEnd(c)) {
            field_ += QLatin1Char('\n');
            ++line_;
        } else if (c != QLatin1Char('"')) {
            field_ += c;
        } else if (i + 1 < text_.size() && text_.at(i + 1) == QLatin1Char('"')) {
            field_ += c; // "" inside quotes stands for one quote
            ++i;
        } else {
            inQuotes_ = false;
        }
    }

    void plain(QChar c) {
        if (!started_) {
            started_ = true;
            record_.line = line_;
        }
        if (isLineEnd(c)) {
            endRecord();
            ++line_;
        } else if (c == QLatin1Char('"') && field_.trimmed().isEmpty()) {
            inQuotes_ = true;
            field_.clear();
        } else if (c == QLatin1Char(',')) {
            record_.fields << field_.trimmed();
            field_.clear();
        } else {
            field_ += c;
        }
    }

    void endRecord() {
        record_.fields << field_.trimmed();
        records_ << record_;
        record_ = CsvRecord();
        field_.clear();
        started_ = false;
    }

    const QString& text_;
    QList<CsvRecord> records_;
    CsvRecord record_;
    QString field_;
    int line_ = 1;
    bool inQuotes_ = false;
    bool started_ = false;
};

// The bytes after a byte order mark.
QByteArray withoutByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith(kByteOrderMark) ? bytes.mid(int(std::strlen(kByteOrderMark))) : bytes;
}

// The number of the first line (CR LF, LF or CR ending it) whose bytes are not UTF-8;
// 0 when all are. No UTF-8 sequence holds a CR or LF byte, so lines decode alone.
int firstLineNotUtf8(const QByteArray& bytes) {
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        const QByteArray piece = bytes.mid(start, end - start);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(piece);
        // A sequence cut off by the line's end is no error to the decoder, which keeps
        // it for more bytes and drops it: only text that encodes back to the line is.
        if (decoder.hasError() || text.toUtf8() != piece)
            return line;
        if (end + 1 < bytes.size() && bytes.at(end) == '\r' && bytes.at(end + 1) == '\n')
            ++end;
        start = end + 1;
        ++line;
    }
    return 0;
}

} // namespace

Result<QList<CsvRecord>> csvRecords(const QByteArray& bytes) {
    const QByteArray text = withoutByteOrderMark(bytes);
    if (const int bad = firstLineNotUtf8(text))
        return FileMessages::csvError(bad, 1, FileMessages::csvNotUtf8());
    const QString decoded = QString::fromUtf8(text);
    return RecordReader(decoded).records();
}

std::optional<CsvRecord> csvFirstRecord(const QByteArray& bytes) {
    qsizetype end = 0;
    while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
        ++end;
    const Result<QList<CsvRecord>> records = csvRecords(bytes.left(end));
    if (!records || records->isEmpty())
        return std::nullopt;
    return records->first();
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
