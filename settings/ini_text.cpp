#include "settings/ini_text.h"

namespace vantrel {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isSectionLine(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.contains(']');
}

QString fold(const QString& name) {
    return name.trimmed().toCaseFolded();
}

QString sectionName(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    return QString::fromUtf8(trimmed.mid(1, trimmed.indexOf(']') - 1));
}

// The key of a "key=value" line as written, or nothing for any other line.
QByteArray keyOf(const QByteArray& line) {
    const int equals = line.indexOf('=');
    if (equals <= 0 || line.trimmed().startsWith(';'))
        return QByteArray();
    return line.left(equals).trimmed();
}

// A section and a key in one hash key; a line break is never part of either.
QString keyId(const QString& section, const QString& key) {
    return fold(section) + QLatin1Char('\n') + fold(key);
}

QString valueOf(const QByteArray& keyLine) {
    return QString::fromUtf8(keyLine.mid(keyLine.indexOf('=') + 1)).trimmed();
}

QByteArray lineEndOf(const QByteArray& line) {
    if (line.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    return line.endsWith('\n') ? QByteArrayLiteral("\n") : QByteArray();
}

} // namespace

IniText::IniText(const QByteArray& bytes) {
    parse(bytes);
}

void IniText::parse(const QByteArray& bytes) {
    blocks_.emplace_back();
    // Some editors save a byte order mark first: it is no part of the first line (which
    // may be a section header) and goes back in front when the file is written.
    qsizetype start = 0;
    if (bytes.startsWith(kByteOrderMark)) {
        byteOrderMark_ = true;
        start = kByteOrderMark.size();
    }
    // A new file, or one of a single line, gets CR LF like the rest of the file format.
    if (const qsizetype firstEnd = bytes.indexOf('\n'); firstEnd >= 0)
        lineEnd_ = firstEnd > start && bytes.at(firstEnd - 1) == '\r' ? QByteArrayLiteral("\r\n")
                                                                      : QByteArrayLiteral("\n");
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray line = bytes.mid(start, end - start);
        if (isSectionLine(line)) {
            closeBlock();
            blocks_.emplace_back();
        }
        blocks_.back().lines.append(line);
        index(line);
        start = end;
    }
    closeBlock();
}

void IniText::closeBlock() {
    Block& block = blocks_.back();
    int insertAt = block.lines.size();
    // Blank separators stay below the new keys; the header itself never moves.
    while (insertAt > 1 && block.lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    block.insertAt = insertAt;
}

void IniText::index(const QByteArray& line) {
    const int block = int(blocks_.size()) - 1;
    const int lineIndex = blocks_.back().lines.size() - 1;
    if (lineIndex == 0 && block > 0) {
        const QString name = fold(sectionName(line));
        indexing_ = !sections_.contains(name);
        if (indexing_)
            sections_.insert(name, block);
        section_ = name;
        return;
    }
    const QByteArray key = keyOf(line);
    if (!indexing_ || key.isEmpty())
        return;
    const QString id = keyId(section_, QString::fromUtf8(key));
    if (!keys_.contains(id))
        keys_.insert(id, LineRef{block, lineIndex, false});
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const {
    const auto found = keys_.constFind(keyId(section, key));
    if (found == keys_.constEnd())
        return std::nullopt;
    return valueOf(lineAt(*found));
}

void IniText::set(const QString& section, const QString& key, const QString& value) {
    const QString id = keyId(section, key);
    if (const auto found = keys_.constFind(id); found != keys_.constEnd()) {
        QByteArray& line = lineAt(*found);
        // The same value leaves the line as the user wrote it, spaces and all.
        if (valueOf(line) != value)
            line = keyOf(line) + '=' + value.toUtf8() + lineEndOf(line);
        return;
    }
    int block = sections_.value(fold(section), -1);
    if (block < 0)
        block = appendSection(section);
    QList<QByteArray>& added = blocks_[block].added;
    added.append(key.toUtf8() + '=' + value.toUtf8() + lineEnd_);
    keys_.insert(id, LineRef{block, int(added.size()) - 1, true});
}

int IniText::appendSection(const QString& section) {
    Block block;
    block.lines.append('[' + section.toUtf8() + ']' + lineEnd_);
    block.insertAt = 1;
    blocks_.push_back(block);
    const int index = int(blocks_.size()) - 1;
    sections_.insert(fold(section), index);
    return index;
}

const QByteArray& IniText::lineAt(const LineRef& ref) const {
    const Block& block = blocks_.at(ref.block);
    return ref.added ? block.added.at(ref.line) : block.lines.at(ref.line);
}

QByteArray& IniText::lineAt(const LineRef& ref) {
    Block& block = blocks_[ref.block];
    return ref.added ? block.added[ref.line] : block.lines[ref.line];
}

QByteArray IniText::bytes() const {
    QByteArray out;
    if (byteOrderMark_)
        out += kByteOrderMark;
    const auto put = [&out, this](const QByteArray& line) {
        // Only the file's last line can lack its line end; a line after it needs one.
        if (!out.isEmpty() && out != kByteOrderMark && !out.endsWith('\n'))
            out += lineEnd_;
        out += line;
    };
    for (const Block& block : blocks_) {
        for (int i = 0; i < block.insertAt; ++i)
            put(block.lines.at(i));
        for (const QByteArray& line : block.added)
            put(line);
        for (int i = block.insertAt; i < block.lines.size(); ++i)
            put(block.lines.at(i));
    }
    return out;
}

} // namespace vantrel
