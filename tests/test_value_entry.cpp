#include "codeplug/codeplug.h"
#include "codeplug/edit_history.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "codeplug/windows/channel_row_commands.h"
#include "codeplug/windows/tone_selector.h"
#include "i18n/stored_texts.h"
#include "support/controls.h"
#include "support/english_words.h"
#include "support/scripted_prompter.h"
#include "support/table_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace vantrel;

// Values typed into the channel editor's cells and pasted from a spreadsheet, through
// the real editors and the real paste, each becoming what the user meant or refused
// with a word; frequencies against an exact-decimal reference.
class ValueEntryTest : public QObject, protected TableRows {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void value_becomesWhatWasMeant_data();
    void value_becomesWhatWasMeant();
    void typedTone_backspaceAndCtrlZTakeBackTheTyping();

private:
    void typeSlowly(const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    std::unique_ptr<Codeplug> codeplug_;
    std::unique_ptr<EditHistory> history_;
    std::unique_ptr<QMdiArea> area_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    TForm2* form_ = nullptr;
    ChannelGrid* grid_ = nullptr;
    // Made on first use, as the window makes it.
    ToneSelector* toneEditor() const { return form_->toneSelector(); }
};

namespace {

enum class Entry { Typed, Pasted };

constexpr int kRow = 5;

QStringList channelCells(QChar separator) {
    const QString rx = QStringLiteral("145") + separator + QStringLiteral("00000");
    return {rx, "88.5", rx, "Off", "High", "On", "Off"};
}

// ---- The exact-decimal reference: plain integer arithmetic on the digits ----------

constexpr qint64 kPerMHz = 10'000'000'000; // units of 10^-10 MHz

// "136.0062999999", "+0,6", "-5" in units of 10^-10 MHz (ten decimals at most).
qint64 exactValue(QString text) {
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text.remove(0, 1);
    const QStringList parts = text.replace(',', '.').split('.');
    const qint64 value =
        parts.at(0).toLongLong() * kPerMHz + parts.value(1).leftJustified(10, '0').toLongLong();
    return negative ? -value : value;
}

qint64 roundedUpTo(qint64 n, qint64 step) {
    return (n + step - 1) / step * step;
}

// The cell a frequency becomes: 100 to 550 MHz; within, the 10 Hz digit and finer cut
// off and the rest raised to the nearest 5 kHz or 6.25 kHz point at or above it.
QString referenceCell(qint64 value, QChar separator) {
    qint64 tenHertz = 0;
    if (value < 100 * kPerMHz)
        tenHertz = 10'000'000;
    else if (value > 550 * kPerMHz)
        tenHertz = 55'000'000;
    else {
        const qint64 hundredHertz = value / (kPerMHz / 10'000);
        tenHertz =
            std::min(roundedUpTo(hundredHertz * 10, 500), roundedUpTo(hundredHertz * 10, 625));
    }
    return QStringLiteral("%1%2%3")
        .arg(tenHertz / 100'000, 3, 10, QChar('0'))
        .arg(separator)
        .arg(tenHertz % 100'000, 5, 10, QChar('0'));
}

QString referenceFrequency(const QString& typed, QChar separator) {
    QString plain = typed;
    plain.remove('"');
    return referenceCell(exactValue(plain), separator);
}

// TX typed as an offset from the RX of the fixture, 145 MHz.
QString referenceOffset(const QString& typed, QChar separator) {
    QString plain = typed;
    plain.remove('"');
    return referenceCell(exactValue(QStringLiteral("145")) + exactValue(plain), separator);
}

} // namespace

void ValueEntryTest::init() {
    QLocale::setDefault(QLocale::c());
    const StoredTexts& words = useEnglishWords();
    codeplug_ = std::make_unique<Codeplug>();
    history_ = std::make_unique<EditHistory>(*codeplug_);
    table_ = &codeplug_->channels;
    codeplug_->tones.setOffWord(words.OffWord);
    prompter_ = std::make_unique<ScriptedPrompter>();
    area_ = std::make_unique<QMdiArea>();
    area_->resize(800, 600);
    form_ = new TForm2(*table_, codeplug_->tones);
    form_->setEditHistory(history_.get());
    grid_ = control<ChannelGrid>(form_, "StringGrid1");
    area_->addSubWindow(form_);
    form_->show();
    area_->show();
    QVERIFY(QTest::qWaitForWindowActive(area_.get()));
    // Every key comes "late" for a search that would restart after a pause.
    QApplication::setKeyboardInputInterval(1);
}

void ValueEntryTest::cleanup() {
    area_.reset();
    prompter_.reset();
    history_.reset();
    codeplug_.reset();
    QLocale::setDefault(QLocale::c());
    QGuiApplication::clipboard()->clear();
}

// Each key to the control with the focus, a pause after each, as a slow typist types.
void ValueEntryTest::typeSlowly(const QString& keys) {
    for (QChar key : keys) {
        QTest::keyPress(QApplication::focusWidget(), key.toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), key.toLatin1());
        QTest::qWait(3);
    }
}

void ValueEntryTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(QApplication::focusWidget(), key, modifiers);
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
}

void ValueEntryTest::value_becomesWhatWasMeant_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // empty: refused, the cell keeps its value

    const auto add = [](std::initializer_list<Entry> entries, const char* locale, int column,
                        const QString& input, const QString& expected) {
        for (Entry entry : entries)
            QTest::addRow("%s %s %s col %d: %s", entry == Entry::Typed ? "typed" : "pasted", locale,
                          qPrintable(input), column, qPrintable(expected))
                << (entry == Entry::Pasted) << QString::fromLatin1(locale) << column << input
                << expected;
    };
    const auto both = {Entry::Typed, Entry::Pasted};
    const auto pasted = {Entry::Pasted};

    // Frequencies: the 10 Hz digit cut, raised to the raster, clamped, exactly.
    for (const char* locale : {"C", "de_DE"}) {
        const QChar sep = QLocale(QString::fromLatin1(locale)).decimalPoint().at(0);
        for (const char* text : {"145", "146.52", "136.0063", "136.00625", "438.575", "100.1051",
                                 "100.1201", "136.0501", "099.9999", "550.00001", "1234"})
            add(both, locale, 1, QString::fromLatin1(text),
                referenceFrequency(QString::fromLatin1(text), sep));
        // Either decimal point, whatever the number format.
        for (const char* text : {"146,52", "433,0125"})
            add(both, locale, 3, QString::fromLatin1(text),
                referenceFrequency(QString::fromLatin1(text), sep));
        // Too long to type: only pasted.
        for (const char* text :
             {"136.0062999999", "136.0099999999", "549.9999999999", "99.99999", "99"})
            add(pasted, locale, 1, QString::fromLatin1(text),
                referenceFrequency(QString::fromLatin1(text), sep));
        // TX offsets from RX, typed or pasted alike.
        for (const char* text : {"+0.6", "-5", "+0,6", "-0,6", "+0.00625", "-0.0001", "-600"})
            add(both, locale, 3, QString::fromLatin1(text),
                referenceOffset(QString::fromLatin1(text), sep));
        // A spreadsheet's quotes.
        for (const char* text : {"\"146.52\"", "\"136.0062999999\""})
            add(pasted, locale, 1, QString::fromLatin1(text),
                referenceFrequency(QString::fromLatin1(text), sep));
        add(pasted, locale, 3, "\"+0,6\"", referenceOffset("+0.6", sep));
    }

    // Tones: an entry equal to the text, then the first it begins, then the CTCSS tone
    // of those digits; DCS codes as before; anything else refused.
    const QList<QPair<const char*, const char*>> tones = {
        {"100", "100.0"},   {"250", "250.3"},  {"885", "88.5"},   {"1035", "103.5"},
        {"88", "88.5"},     {"670", "67.0"},   {"d023", "D023N"}, {"023i", "D023I"},
        {"D754I", "D754I"}, {"88.50", "88.5"}, {"of", "Off"},     {"677", ""},
        {"259", ""},        {"000", ""},       {"999", ""},       {"99.9", ""},
    };
    for (const auto& [text, tone] : tones)
        add(both, "C", 4, QString::fromLatin1(text), QString::fromLatin1(tone));
    add(both, "de_DE", 2, "88,5", "88.5");
    add(pasted, "C", 2, "\"D023N\"", "D023N");
    add(pasted, "C", 2, "\"say \"\"OFF\"\"\"", ""); // the doubled quotes read as one
}

void ValueEntryTest::value_becomesWhatWasMeant() {
    QFETCH(bool, pasted);
    const Entry entry = pasted ? Entry::Pasted : Entry::Typed;
    QFETCH(QString, locale);
    QFETCH(int, column);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    const QChar separator = QLocale().decimalPoint().at(0);
    setRow(kRow, channelCells(separator));
    const QString before = table_->cell(column, kRow);
    QSignalSpy notes(form_, &TForm2::noted);

    if (entry == Entry::Typed) {
        grid_->moveCurrentTo(column, kRow);
        if (column == 2 || column == 4)
            QVERIFY(toneEditor()->hasFocus());
        typeSlowly(input); // the first key reaches the grid and starts the edit
        press(Qt::Key_Return);
    } else {
        QStringList cells = channelCells(separator);
        cells[column - 1] = input;
        QGuiApplication::clipboard()->setText(cells.join('\t') + '\n');
        grid_->selectRows(kRow, kRow);
        form_->rowCommands().pasteRows();
    }

    const bool refused = expected.isEmpty();
    QCOMPARE(table_->cell(column, kRow), refused ? before : expected);
    if (column != 1)
        QCOMPARE(table_->cell(1, kRow), channelCells(separator).at(0));
    if (!refused) {
        QVERIFY(prompter_->boxes.isEmpty());
        return;
    }
    // Refused by name: the paste as a whole in its message, a typed tone in a note.
    const QString said = entry == Entry::Pasted ? prompter_->boxes.value(0).text
                                                : notes.value(0).value(0).toString();
    const QString place = entry == Entry::Pasted ? QStringLiteral("channel %1").arg(kRow)
                                                 : QStringLiteral("Channel %1").arg(kRow);
    QVERIFY2(said.contains(place) && said.contains(column == 2 ? "RX tone" : "TX tone"),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("is not a tone")), qPrintable(said));
}

// Backspace takes back the last key, Ctrl+Z the whole typing; Escape none is needed.
void ValueEntryTest::typedTone_backspaceAndCtrlZTakeBackTheTyping() {
    setRow(kRow, channelCells('.'));
    grid_->moveCurrentTo(2, kRow);
    typeSlowly("259");
    QCOMPARE(toneEditor()->currentText(), QStringLiteral("259")); // shown as typed
    press(Qt::Key_Backspace);
    QCOMPARE(toneEditor()->currentText(), QStringLiteral("250.3"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(toneEditor()->currentText(), QStringLiteral("88.5"));
    QVERIFY(toneEditor()->isVisible());
    typeSlowly("1035");
    press(Qt::Key_Return);
    QCOMPARE(table_->cell(2, kRow), QStringLiteral("103.5"));
}

QTEST_MAIN(ValueEntryTest)
#include "test_value_entry.moc"
