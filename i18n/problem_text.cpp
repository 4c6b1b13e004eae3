#include "i18n/problem_text.h"

#include "i18n/stored_texts.h"
#include "i18n/text_joins.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace vantrel {

namespace {

// The text of a number in the language applied last. The stored text of a failed
// transfer stands in for the built-in one once a language has given it.
// A text with plural forms takes the form of its count.
QString textOf(int textId, const std::optional<Count>& count) {
    if (textId == Problem::LinkFailedText) {
        const QString& stored = storedTexts().LinkFailedMessage;
        return stored.isEmpty() ? programText(ProgramText::LinkFailedFallback) : stored;
    }
    if (count)
        return programText(ProgramText(textId), count->n);
    return programText(ProgramText(textId));
}

// A Chinese sentence put into another text leaves its full stop to the outer text,
// which ends the whole message with its own.
QString withoutFullStop(QString sentence) {
    if (sentence.endsWith(QChar(0x3002)))
        sentence.chop(1);
    return sentence;
}

QString argumentText(const ProblemArgument::Value& value) {
    if (const auto* word = std::get_if<ProgramText>(&value))
        return programText(*word);
    if (const auto* nested = std::get_if<std::shared_ptr<const Problem>>(&value))
        return withoutFullStop(describe(**nested));
    if (const auto* count = std::get_if<Count>(&value))
        return QString::number(count->n);
    if (const auto* items = std::get_if<QStringList>(&value))
        return listed(*items);
    return std::get<QString>(value);
}

// A placeholder %1 .. %99 in a text.
struct Placeholder {
    qsizetype start;
    qsizetype length;
    int number;
};

int digitAt(const QString& text, qsizetype i) {
    const char16_t c = i < text.size() ? text.at(i).unicode() : u'\0';
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

QList<Placeholder> placeholdersOf(const QString& text) {
    QList<Placeholder> found;
    for (qsizetype i = text.indexOf(QLatin1Char('%')); i >= 0;
         i = text.indexOf(QLatin1Char('%'), i + 1)) {
        int number = digitAt(text, i + 1);
        if (number < 0)
            continue;
        qsizetype length = 2;
        if (const int second = digitAt(text, i + 2); second >= 0) {
            number = number * 10 + second;
            ++length;
        }
        if (number > 0)
            found.append({i, length, number});
    }
    return found;
}

// Fills the placeholders in one pass, as QString::arg with several values does: the
// lowest number present takes the first value, the next lowest the second, and so on;
// a value put in is never searched for placeholders itself.
QString filled(const QString& text, const QStringList& values) {
    const QList<Placeholder> placeholders = placeholdersOf(text);
    QList<int> numbers;
    for (const Placeholder& placeholder : placeholders)
        numbers.append(placeholder.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QString result;
    qsizetype done = 0;
    for (const Placeholder& placeholder : placeholders) {
        const qsizetype rank = numbers.indexOf(placeholder.number);
        if (rank >= values.size())
            continue;
        result += QStringView(text).mid(done, placeholder.start - done);
        result += values.at(rank);
        done = placeholder.start + placeholder.length;
    }
    result += QStringView(text).mid(done);
    return result;
}

} // namespace

QString describe(const Problem& problem) {
    Q_ASSERT(onLanguageThread());
    QStringList values;
    std::optional<Count> count;
    for (const ProblemArgument& argument : problem.arguments()) {
        if (const auto* counted = std::get_if<Count>(&argument.value()); counted && !count)
            count = *counted; // fills %n, not a numbered placeholder
        else
            values.append(argumentText(argument.value()));
    }
    const QString sentence =
        problem.textId() == 0 ? values.value(0) : filled(textOf(problem.textId(), count), values);
    const Problem* reason = problem.reason();
    if (!reason)
        return sentence;
    const QString because = describe(*reason);
    if (because.isEmpty())
        return sentence;
    if (sentence.isEmpty())
        return because;
    return sentence + QStringLiteral("\n\n") + because;
}

} // namespace vantrel
