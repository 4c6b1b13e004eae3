#include "i18n/language_library.h"
#include "i18n/program_texts.h"
#include "i18n/qm_reader.h"
#include "i18n/window_texts.h"
#include "support/file_bytes.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace vantrel;

// Our reader of the compiled language files: the same texts as Qt's own translator
// on sound files, and a damaged file refused whole, never a crash.
class LanguageFileTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAccelerator_dropsTheMenuLetter_data();
    void withoutAccelerator_dropsTheMenuLetter();
    void realFile_givesWhatQtGives_data();
    void realFile_givesWhatQtGives();
    void builtFile_readsItsMessages();
    void pluralRules_pickTheFormQtPicks();
    void damagedFile_isRefused_data();
    void damagedFile_isRefused();
    void truncatedRealFile_doesNotOpen_data();
    void truncatedRealFile_doesNotOpen();
    void randomMutations_neverCrash();
};

namespace {

const QByteArray kMagic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");

QByteArray number32(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

QByteArray tagged(quint8 tag, const QByteArray& contents) {
    return char(tag) + number32(quint32(contents.size())) + contents;
}

QByteArray utf16BigEndian(const QString& text) {
    QByteArray bytes;
    for (QChar c : text)
        bytes += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
    return bytes;
}

// The hash a file's table lists its messages by: written out here, so a reader that
// computed it wrongly would refuse the files built below.
quint32 elfHash(const QByteArray& text) {
    quint32 h = 0;
    for (char c : text) {
        h = (h << 4) + quint8(c);
        const quint32 g = h & 0xf0000000;
        h = (h ^ (g >> 24)) & ~g;
    }
    return h ? h : 1;
}

// One message as lrelease lays it out: translation, comment, source text, context, end.
QByteArray message(const QByteArray& source, const QString& translation) {
    return tagged(3, utf16BigEndian(translation)) + tagged(8, {}) + tagged(6, source) +
           tagged(7, {}) + char(1);
}

// A file of the given messages (source text, whole message), with a sound hash table.
QByteArray qmFile(const QList<QPair<QByteArray, QByteArray>>& messages,
                  const QByteArray& extraSections = {}) {
    QByteArray table, body;
    for (const auto& [source, bytes] : messages) {
        table += number32(elfHash(source)) + number32(quint32(body.size()));
        body += bytes;
    }
    return kMagic + tagged(0xa7, "en_US") + tagged(0x42, table) + tagged(0x69, body) +
           extraSections;
}

QByteArray soundFile() {
    return qmFile({{"1", message("1", "File")}, {"2", message("2", "高功率 😀")}});
}

QString builtFile(const char* name) {
    return QStringLiteral(VANTREL_BIN_DIR "/%1.qm").arg(name);
}

} // namespace

void LanguageFileTest::realFile_givesWhatQtGives_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("english") << "english";
    QTest::newRow("chinese") << "chinese";
}

void LanguageFileTest::realFile_givesWhatQtGives() {
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY(translator.load(builtFile(qPrintable(name))));
    const std::optional<LanguageLibrary> library =
        LanguageLibrary::open(name, {QStringLiteral(VANTREL_BIN_DIR)});
    QVERIFY(library);
    int texts = 0;
    // 0 and the numbers after the last are missing in both.
    for (int id = 0; id <= int(ProgramText::Last) + 3; ++id) {
        const QString expected = translator.translate(nullptr, QByteArray::number(id).constData());
        QCOMPARE(library->fullText(id), expected);
        QCOMPARE(library->text(id), cutToBytes(expected, LanguageLibrary::MaxTextBytes));
        // The texts with a count in the form Qt picks: "1 channel", "2 channels".
        const bool counted = id >= int(ProgramText::ExportCsvItem) &&
                             id <= int(ProgramText::Last) && hasPluralForms(ProgramText(id));
        for (int n : {0, 1, 2, 21}) {
            if (counted)
                QCOMPARE(
                    library->fullText(id, n),
                    translator.translate(nullptr, QByteArray::number(id).constData(), nullptr, n));
        }
        texts += !expected.isEmpty();
    }
    QVERIFY(texts > int(ProgramText::Last) / 2);
}

// The fixture files below are read right, so their refusals are for the damage alone.
void LanguageFileTest::builtFile_readsItsMessages() {
    const auto texts = readQmTranslations(soundFile());
    QVERIFY(texts);
    QCOMPARE(texts->forms.size(), 2);
    QCOMPARE(texts->forms.value("1"), QStringList{"File"});
    QCOMPARE(texts->forms.value("2"), QStringList{"高功率 😀"});
    // With a context or comment a message is not one the program asks for.
    const QByteArray withContext =
        tagged(3, utf16BigEndian("x")) + tagged(6, "3") + tagged(7, "Dialog") + char(1);
    const auto others = readQmTranslations(qmFile({{"3", withContext}}, tagged(0x88, "\1\1")));
    QVERIFY(others);
    QVERIFY(others->forms.isEmpty());
}

// Rules of every kind a language may give, read as Qt's translator reads them: n is 1;
// n % 10 in 2..4 and n % 100 not in 10..20; n <= 0 or the leading group of n is 5;
// n % 100 < 50; anything else.
void LanguageFileTest::pluralRules_pickTheFormQtPicks() {
    // The four rules, separated by ff: 0101 | 140204 fd 2c0a14 | 0300 fe 4105 | 2232.
    const QByteArray rules = QByteArray::fromHex("0101ff140204fd2c0a14ff0300fe4105ff2232");
    QByteArray forms;
    for (const char* form : {"one", "few", "zero or five", "low", "other"})
        forms += tagged(3, utf16BigEndian(QString::fromLatin1(form)));
    const QByteArray file =
        qmFile({{"7", forms + tagged(8, {}) + tagged(6, "7") + tagged(7, {}) + char(1)}},
               tagged(0x88, rules));
    QTranslator translator;
    QVERIFY(translator.load(reinterpret_cast<const uchar*>(file.constData()), int(file.size())));
    const auto texts = readQmTranslations(file);
    QVERIFY(texts);
    QSet<QString> seen;
    for (int n : {0, 1, 2, 3, 4, 5, 11, 12, 22, 49, 50, 75, 104, 112, 5000, 5432, 123456}) {
        const QString expected = translator.translate(nullptr, "7", nullptr, n);
        const QStringList ours = texts->forms.value("7");
        QCOMPARE(ours.value(numerusForm(texts->numerusRules, n)), expected);
        seen.insert(expected);
    }
    QCOMPARE(seen.size(), 5);
}

void LanguageFileTest::damagedFile_isRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sound = soundFile();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("magic alone") << kMagic;
    QByteArray wrongMagic = sound;
    wrongMagic[5] = char(wrongMagic[5] ^ 1);
    QTest::newRow("wrong magic") << wrongMagic;
    QTest::newRow("truncated in a section header") << sound.left(kMagic.size() + 3);
    QTest::newRow("truncated in a message") << sound.left(sound.size() - 5);
    QTest::newRow("last byte missing") << sound.chopped(1);
    QTest::newRow("a byte too many") << sound + '\0';
    QTest::newRow("section length past the end")
        << kMagic + char(0x69) + number32(0x7fffffff) + message("1", "File");
    const QByteArray oddTranslation =
        char(3) + number32(3) + QByteArray("\0F\0", 3) + tagged(6, "1") + char(1);
    QTest::newRow("odd UTF-16 length") << qmFile({{"1", oddTranslation}});
    const QByteArray loneSurrogate =
        tagged(3, QByteArray::fromHex("0046d8000046")) + tagged(6, "1") + char(1);
    QTest::newRow("a surrogate without its partner") << qmFile({{"1", loneSurrogate}});
    const QByteArray translationPastEnd = char(3) + number32(0xfffffffe) + tagged(6, "1") + char(1);
    QTest::newRow("translation length past the message") << qmFile({{"1", translationPastEnd}});
    QTest::newRow("message without its end") << qmFile({{"1", message("1", "File").chopped(1)}});
    QTest::newRow("unknown message tag") << qmFile({{"1", char(0x44) + message("1", "File")}});
    QTest::newRow("unknown section") << qmFile({{"1", message("1", "File")}}, tagged(0x55, "x"));
    QTest::newRow("section given twice")
        << qmFile({{"1", message("1", "File")}}, tagged(0xa7, "en_US"));
    QTest::newRow("message without source text")
        << qmFile({{"1", tagged(3, utf16BigEndian("File")) + char(1)}});
    QTest::newRow("hash of another text") << qmFile({{"2", message("1", "File")}});
    QTest::newRow("no messages section") << kMagic + tagged(0x42, {});
    QByteArray pointsInside = soundFile();
    pointsInside[pointsInside.indexOf(number32(elfHash("2"))) + 7] = 1;
    QTest::newRow("hash table points inside a message") << pointsInside;
    const QList<QPair<const char*, QByteArray>> badRules = {
        {"plural rule without its number", "\x01"},
        {"plural rule of an unknown kind", "\x05\x01"},
        {"plural range without its top", "\x04\x02"},
        {"plural rules ending in a new rule", "\x01\x01\xff"},
        {"plural terms without a join", "\x01\x01\x02\x03"},
    };
    for (const auto& [name, rules] : badRules)
        QTest::newRow(name) << qmFile({{"1", message("1", "File")}}, tagged(0x88, rules));
}

void LanguageFileTest::damagedFile_isRefused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!readQmTranslations(bytes));
}

void LanguageFileTest::truncatedRealFile_doesNotOpen_data() {
    QTest::addColumn<double>("kept"); // share of the file's bytes
    for (double kept : {0.0, 0.001, 0.01, 0.1, 0.5, 0.9, 0.999})
        QTest::newRow(qPrintable(QString::number(kept))) << kept;
}

void LanguageFileTest::truncatedRealFile_doesNotOpen() {
    QFETCH(double, kept);
    const QByteArray whole = readAll(builtFile("chinese"));
    QVERIFY(!whole.isEmpty());
    QTemporaryDir dir;
    writeAll(dir.filePath("chinese.qm"), whole.left(qsizetype(whole.size() * kept)));
    QVERIFY(!LanguageLibrary::open("chinese", {dir.path()}));
}

// Random damage anywhere in a real file: read or refused, never a crash or a
// sanitizer report (Qt's translator dies on a share of these).
void LanguageFileTest::randomMutations_neverCrash() {
    const QByteArray original = readAll(builtFile("english"));
    QVERIFY(readQmTranslations(original));
    QRandomGenerator random(20261212);
    int refused = 0;
    const int rounds = 300; // about two seconds in the sanitizer build
    for (int round = 0; round < rounds; ++round) {
        QByteArray bytes = original;
        for (int changes = 1 + random.bounded(4); changes > 0; --changes)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        refused += !readQmTranslations(bytes);
    }
    // Much damage is seen; the rest falls on text that stays well-formed, a share that
    // grows with every sentence the program adds (about half of the rounds now).
    QVERIFY2(refused > rounds / 3, qPrintable(QString::number(refused)));
}

void LanguageFileTest::withoutAccelerator_dropsTheMenuLetter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("Chinese, ASCII brackets") << "关于(&A)..."
                                             << "关于...";
    QTest::newRow("Chinese, full-width brackets") << "读频（&D）"
                                                  << "读频";
    QTest::newRow("mixed brackets") << "写频(&W）"
                                    << "写频";
    QTest::newRow("English") << "&Test connection"
                             << "Test connection";
    QTest::newRow("two marks") << "a(&B)c(&D)"
                               << "ac";
    QTest::newRow("mark at the end, nothing after") << "x(&Y)"
                                                    << "x";
    QTest::newRow("brackets without a letter") << "(&)"
                                               << "()";
    QTest::newRow("two letters stay") << "(&AB)"
                                      << "(AB)";
    QTest::newRow("a new mark formed by a removal stays") << "((&A)&B)"
                                                          << "(B)";
    QTest::newRow("nothing to drop") << "plain"
                                     << "plain";
    QTest::newRow("empty") << ""
                           << "";
}

void LanguageFileTest::withoutAccelerator_dropsTheMenuLetter() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(withoutAccelerator(text), title);
}

QTEST_GUILESS_MAIN(LanguageFileTest)
#include "test_language_file.moc"
