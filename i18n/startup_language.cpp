#include "i18n/startup_language.h"

#include "i18n/regular_file.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

const QString kChinese = QStringLiteral("chinese");
const QString kEnglish = QStringLiteral("english");
const QString kEnglishTitle = QStringLiteral("Title: Vantrel Programming Software");

} // namespace

QString languageOfLocale(const QString& localeName) {
    return localeName.startsWith(QLatin1String("zh")) ? kChinese : kEnglish;
}

QString chooseStartupLanguage(const QString& asked, const QString& installLogPath,
                              const QString& localeName) {
    if (!asked.isEmpty())
        return asked;
    // Bounded and only a regular file: a FIFO or a link to a device must not stall the start.
    if (const Result<QByteArray> log = readRegularFile(installLogPath)) {
        // A line ends at CR, at LF, or at CR LF.
        const QStringList lines =
            QString::fromUtf8(*log).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        const bool hasSecondLine = lines.size() > 2 || (lines.size() == 2 && !lines[1].isEmpty());
        if (hasSecondLine)
            return lines[1] == kEnglishTitle ? kEnglish : kChinese;
    }
    return languageOfLocale(localeName);
}

bool isLanguageName(const QString& name) {
    return name == kChinese || name == kEnglish;
}

Problem badLanguage(const QString& name) {
    return Problem(ProgramText::BadLanguage, {name});
}

} // namespace vantrel
