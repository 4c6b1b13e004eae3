#include "i18n/language_library.h"

#include "i18n/qm_reader.h"
#include "i18n/regular_file.h"
#include "i18n/startup_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

// Far above our language files; only a regular file is read (a FIFO would hang the start).
constexpr FileBounds kLanguageFileBounds = {4 * 1024 * 1024, 4 * 1024 * 1024};

} // namespace

LanguageLibrary::LanguageLibrary(QmTranslations texts) : texts_(std::move(texts)) {}

std::optional<LanguageLibrary> LanguageLibrary::open(const QString& name,
                                                     const QStringList& folders) {
    // Only the two languages: a name is never a path of its own.
    if (!isLanguageName(name))
        return std::nullopt;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
        if (!QFileInfo::exists(path))
            continue;
        const Result<QByteArray> bytes = readRegularFile(path, kLanguageFileBounds);
        if (!bytes)
            return std::nullopt;
        std::optional<QmTranslations> texts = readQmTranslations(*bytes);
        if (!texts)
            return std::nullopt;
        return LanguageLibrary(std::move(*texts));
    }
    return std::nullopt;
}

QStringList LanguageLibrary::defaultFolders() {
    const QDir executable(QCoreApplication::applicationDirPath());
    // Beside the executable (a build), then where an installation put them.
    return {executable.path(), executable.filePath(QStringLiteral("../share/vantrel")),
            QStringLiteral(VANTREL_DATA_DIR)};
}

QString LanguageLibrary::text(int id) const {
    return cutToBytes(fullText(id), MaxTextBytes);
}

QString LanguageLibrary::fullText(int id) const {
    return texts_.forms.value(QByteArray::number(id)).value(0);
}

QString LanguageLibrary::fullText(int id, int n) const {
    const QStringList forms = texts_.forms.value(QByteArray::number(id));
    if (forms.isEmpty())
        return QString();
    // A file with fewer forms than its rules name gives its last one.
    return forms.at(qMin(numerusForm(texts_.numerusRules, n), int(forms.size()) - 1));
}

QString cutToBytes(const QString& text, int maxBytes) {
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QString cut;
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        // A character outside the basic plane is two QChars: keep or drop both.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        bytes += character.toUtf8().size();
        if (bytes > maxBytes)
            break;
        cut += character;
        i += length;
    }
    return cut;
}

} // namespace vantrel
