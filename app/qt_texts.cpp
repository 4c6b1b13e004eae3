/*
 * Switches Qt's own translations: each call removes and frees every translator a previous call
 * installed, then, for Chinese only, loads Qt's zh_CN catalogues from its translations folder and
 * installs those it finds. The translators are kept in a static vector because QCoreApplication
 * does not own them.
 */
#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

// Qt's translations of the widgets and of the serial port, as Qt installs them.
const char* const kQtCatalogues[] = {"qtbase", "qtserialport"};

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

void applyQtTexts(const QString& language) {
    for (const std::unique_ptr<QTranslator>& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    // Any other language stops here with no translator installed, which leaves Qt's built-in
    // English.
    if (language != QLatin1String("chinese"))
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : kQtCatalogues) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that fails to load, such as "qtserialport_zh_CN" when it is not installed,
        // is skipped while the other is still installed.
        if (!translator->load(QLatin1String(catalogue) + QStringLiteral("_zh_CN"), folder))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed().push_back(std::move(translator));
    }
}

} // namespace vantrel
