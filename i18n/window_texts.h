#pragma once

#include <QString>
#include <array>

namespace vantrel {

class LanguageLibrary;

// The numbered window texts 1..81 of one language, fetched once when the language is
// applied and handed to every window, which sets its own controls from the ids it owns.
class WindowTexts {
public:
    static constexpr int LastId = 81;
    // 35..42: the headings of the channel table's columns, in column order.
    static constexpr int FirstHeading = 35;
    // 49..55: the option labels, in the order of FunctionOptions::Field.
    static constexpr int FirstOptionLabel = 49;

    explicit WindowTexts(const LanguageLibrary& library);

    // Text `id` (1..LastId) as the language gives it.
    const QString& text(int id) const { return texts_.at(id); }
    // Text `id` as a window title, which shows no keyboard accelerator:
    // "关于(&A)..." becomes "关于...".
    QString title(int id) const;

private:
    std::array<QString, LastId + 1> texts_;
};

// A menu item's text as a title, without its keyboard accelerator: "关于(&A)..."
// becomes "关于...", "&Test connection" "Test connection".
QString withoutAccelerator(QString text);

// The text without the accelerator that Chinese captions carry in brackets at their
// end, "(&S)" or "（&S）"; other ampersands stay.
QString withoutBracketedAccelerator(const QString& text);

// A window that shows numbered texts: it sets its own controls from the ids it owns,
// in the order of the ids.
class WindowTextsView {
public:
    virtual void applyTexts(const WindowTexts& texts) = 0;

protected:
    ~WindowTextsView() = default;
};

} // namespace vantrel
