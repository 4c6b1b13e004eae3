#include "i18n/qm_reader.h"

#include <QByteArrayView>
#include <QStringList>
#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace vantrel {

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The tagged sections after the magic: tag byte, 32-bit length, contents.
enum SectionTag : quint8 {
    ContextsSection = 0x2f,
    HashesSection = 0x42,
    MessagesSection = 0x69,
    NumerusRulesSection = 0x88,
    DependenciesSection = 0x96,
    LanguageSection = 0xa7,
};

// The tagged fields of one message, up to its end tag.
enum FieldTag : quint8 {
    EndField = 1,
    TranslationField = 3,
    Obsolete1Field = 5,
    SourceTextField = 6,
    ContextField = 7,
    CommentField = 8,
};

// A translation of this length is a null text, not one of four gigabytes.
constexpr quint32 kNullText = 0xffffffff;

// Big-endian reads from a span of bytes; a read past its end gives nothing.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }
    qsizetype position() const { return position_; }

    std::optional<QByteArrayView> take(quint32 count) {
        if (quint64(count) > quint64(bytes_.size() - position_))
            return std::nullopt;
        const QByteArrayView taken = bytes_.sliced(position_, count);
        position_ += count;
        return taken;
    }
    std::optional<quint8> byte() {
        const auto taken = take(1);
        return taken ? std::optional<quint8>(quint8(taken->at(0))) : std::nullopt;
    }
    std::optional<quint32> number() {
        const auto taken = take(4);
        if (!taken)
            return std::nullopt;
        quint32 value = 0;
        for (char c : *taken)
            value = (value << 8) | quint8(c);
        return value;
    }
    // A 32-bit length, then that many bytes.
    std::optional<QByteArrayView> counted() {
        const auto length = number();
        return length ? take(*length) : std::nullopt;
    }

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

// The texts are views of the file's bytes, which outlive the reading.
struct Message {
    qsizetype offset = 0; // in the messages section, where the hash table points
    std::optional<QByteArrayView> sourceText, context, comment;
    QStringList translations; // one, or one for each plural form
    bool nullTranslation = false;
};

// The plural rules of a file: a list of conditions on n, the first that holds naming
// the form (0, 1, ...); when none holds, the form after the last. Each condition is
// terms joined by "and"/"or" (and binding first); a term compares n (or n % 10,
// n % 100, or n's leading group of three digits) with one or two numbers.
class NumerusRules {
public:
    explicit NumerusRules(QByteArrayView rules) : rules_(rules) {}

    int formFor(int n) const {
        qsizetype at = 0;
        for (int form = 0;; ++form) {
            if (at >= rules_.size())
                return form; // no rules at all: the one form
            const std::optional<bool> holds = condition(n, at);
            if (!holds)
                return 0; // damaged rules; a file read never has them
            if (*holds)
                return form;
            if (at == rules_.size())
                return form + 1;
            if (quint8(rules_[at]) != NewRule)
                return 0;
            ++at;
        }
    }

    // Every condition well formed, separated by new-rule codes.
    bool isSound() const {
        qsizetype at = 0;
        while (at < rules_.size()) {
            if (!condition(0, at))
                return false;
            if (at == rules_.size())
                return true;
            if (quint8(rules_[at]) != NewRule || ++at == rules_.size())
                return false;
        }
        return true;
    }

private:
    enum Code : quint8 {
        Equal = 0x01,
        Less = 0x02,
        LessOrEqual = 0x03,
        Between = 0x04,
        OperatorMask = 0x07,
        Not = 0x08,
        Modulo10 = 0x10,
        Modulo100 = 0x20,
        Leading1000 = 0x40,
        And = 0xfd,
        Or = 0xfe,
        NewRule = 0xff,
    };

    std::optional<quint8> next(qsizetype& at) const {
        return at < rules_.size() ? std::optional<quint8>(quint8(rules_[at++])) : std::nullopt;
    }

    static int operand(int n, quint8 code) {
        if (code & Modulo10)
            return n % 10;
        if (code & Modulo100)
            return n % 100;
        if (code & Leading1000) {
            while (n >= 1000)
                n /= 1000;
        }
        return n;
    }

    std::optional<bool> term(int n, qsizetype& at) const {
        const auto code = next(at);
        const auto right = next(at);
        if (!code || !right)
            return std::nullopt;
        const int left = operand(n, *code);
        bool holds = false;
        switch (*code & OperatorMask) {
        case Equal:
            holds = left == *right;
            break;
        case Less:
            holds = left < *right;
            break;
        case LessOrEqual:
            holds = left <= *right;
            break;
        case Between: {
            const auto top = next(at);
            if (!top)
                return std::nullopt;
            holds = left >= *right && left <= *top;
            break;
        }
        default:
            return std::nullopt;
        }
        return (*code & Not) ? !holds : holds;
    }

    // Terms joined by "or" of terms joined by "and", up to a new rule or the end.
    std::optional<bool> condition(int n, qsizetype& at) const {
        bool any = false;
        for (;;) {
            bool all = true;
            for (;;) {
                const auto holds = term(n, at);
                if (!holds)
                    return std::nullopt;
                all = all && *holds;
                if (at == rules_.size() || quint8(rules_[at]) != And)
                    break;
                ++at;
            }
            any = any || all;
            if (at == rules_.size() || quint8(rules_[at]) != Or)
                return any;
            ++at;
        }
    }

    QByteArrayView rules_;
};

// The contents of each section by its tag.
using Sections = QHash<quint8, QByteArrayView>;

// The hash the table of a file sorts its messages by: of the source text followed by
// the comment.
quint32 elfHash(QByteArrayView sourceText, QByteArrayView comment) {
    quint32 h = 0;
    for (QByteArrayView text : {sourceText, comment})
        for (char c : text) {
            h = (h << 4) + quint8(c);
            const quint32 g = h & 0xf0000000;
            if (g != 0)
                h ^= g >> 24;
            h &= ~g;
        }
    return h != 0 ? h : 1;
}

// Nothing for a surrogate without its partner: lrelease never writes one, damage does.
std::optional<QString> fromUtf16BigEndian(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    char16_t* const units = reinterpret_cast<char16_t*>(text.data());
    qFromBigEndian<char16_t>(bytes.data(), text.size(), units);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!QChar::isSurrogate(units[i]))
            continue;
        const bool pair = QChar::isHighSurrogate(units[i]) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(units[i + 1]);
        if (!pair)
            return std::nullopt;
        ++i;
    }
    return text;
}

std::optional<Sections> readSections(QByteArrayView bytes) {
    if (bytes.size() < qsizetype(sizeof kMagic) || std::memcmp(bytes.data(), kMagic, sizeof kMagic))
        return std::nullopt;
    Cursor in(bytes.sliced(sizeof kMagic));
    Sections sections;
    while (!in.atEnd()) {
        const auto tag = in.byte();
        const auto contents = in.counted();
        if (!tag || !contents || sections.contains(*tag))
            return std::nullopt;
        switch (*tag) {
        case ContextsSection:
        case HashesSection:
        case MessagesSection:
        case NumerusRulesSection:
        case DependenciesSection:
        case LanguageSection:
            sections.insert(*tag, *contents);
            break;
        default:
            return std::nullopt;
        }
    }
    if (!sections.contains(MessagesSection) || !sections.contains(HashesSection))
        return std::nullopt;
    return sections;
}

// One text field of a message; a field given twice is damage.
bool readTextField(Cursor& in, std::optional<QByteArrayView>& field) {
    const auto text = in.counted();
    if (!text || field)
        return false;
    field = *text;
    return true;
}

bool readTranslation(Cursor& in, Message& message) {
    const auto length = in.number();
    if (!length)
        return false;
    if (*length == kNullText) {
        message.nullTranslation = message.translations.isEmpty();
        return true;
    }
    const auto bytes = (*length % 2 == 0) ? in.take(*length) : std::nullopt;
    const auto text = bytes ? fromUtf16BigEndian(*bytes) : std::nullopt;
    if (!text)
        return false;
    message.translations.append(*text);
    return true;
}

std::optional<Message> readMessage(Cursor& in) {
    Message message;
    message.offset = in.position();
    for (;;) {
        const auto tag = in.byte();
        if (!tag)
            return std::nullopt;
        bool ok = true;
        switch (*tag) {
        case EndField:
            // Messages are found by their source text: one without it is no use to us.
            if (!message.sourceText)
                return std::nullopt;
            return message;
        case TranslationField:
            ok = readTranslation(in, message);
            break;
        case Obsolete1Field:
            ok = bool(in.take(4));
            break;
        case SourceTextField:
            ok = readTextField(in, message.sourceText);
            break;
        case ContextField:
            ok = readTextField(in, message.context);
            break;
        case CommentField:
            ok = readTextField(in, message.comment);
            break;
        default:
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
}

std::optional<QVector<Message>> readMessages(QByteArrayView section) {
    QVector<Message> messages;
    Cursor in(section);
    while (!in.atEnd()) {
        auto message = readMessage(in);
        if (!message)
            return std::nullopt;
        messages.append(std::move(*message));
    }
    return messages;
}

// The hash table lists every message once, by the hash of its source text and comment:
// a table that does not is damage even where we would not read it.
// The messages were read in order, so they are sorted by their offsets.
bool hashesMatch(QByteArrayView table, const QVector<Message>& messages) {
    if (table.size() != qsizetype(messages.size()) * 8)
        return false;
    std::vector<bool> listed(messages.size());
    Cursor in(table);
    while (!in.atEnd()) {
        const quint32 hash = *in.number();
        const quint32 offset = *in.number();
        const auto found = std::lower_bound(
            messages.begin(), messages.end(), qsizetype(offset),
            [](const Message& message, qsizetype at) { return message.offset < at; });
        if (found == messages.end() || found->offset != offset)
            return false;
        const auto index = std::size_t(found - messages.begin());
        if (listed[index] ||
            hash != elfHash(*found->sourceText, found->comment.value_or(QByteArrayView())))
            return false;
        listed[index] = true;
    }
    return true;
}

} // namespace

std::optional<QmTranslations> readQmTranslations(const QByteArray& bytes) {
    const auto sections = readSections(bytes);
    if (!sections)
        return std::nullopt;
    const auto messages = readMessages(sections->value(MessagesSection));
    if (!messages || !hashesMatch(sections->value(HashesSection), *messages))
        return std::nullopt;
    const QByteArrayView rules = sections->value(NumerusRulesSection);
    if (!NumerusRules(rules).isSound())
        return std::nullopt;
    QmTranslations translations;
    translations.numerusRules = rules.toByteArray();
    translations.forms.reserve(messages->size());
    for (const Message& message : *messages) {
        // The program asks without context and comment; a null translation is none.
        if (!message.context.value_or(QByteArrayView()).isEmpty() ||
            !message.comment.value_or(QByteArrayView()).isEmpty() || message.nullTranslation ||
            message.translations.isEmpty())
            continue;
        const QByteArray sourceText = message.sourceText->toByteArray();
        if (!translations.forms.contains(sourceText))
            translations.forms.insert(sourceText, message.translations);
    }
    return translations;
}

int numerusForm(const QByteArray& rules, int n) {
    return NumerusRules(rules).formFor(n);
}

} // namespace vantrel
