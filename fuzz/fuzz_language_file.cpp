// libFuzzer target for the language-file reader: any bytes must read or be refused
// without a crash or a sanitizer report, and every text read must cut to the window
// limit as a prefix of itself.
#include "i18n/language_library.h"
#include "i18n/qm_reader.h"

#include <cstdint>
#include <cstdlib>

using namespace vantrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texts =
        readQmTranslations(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (!texts)
        return 0;
    for (const QStringList& forms : texts->forms) {
        for (const QString& text : forms) {
            const QString cut = cutToBytes(text, LanguageLibrary::MaxTextBytes);
            if (cut.toUtf8().size() > LanguageLibrary::MaxTextBytes || !text.startsWith(cut))
                std::abort();
        }
    }
    // Any count picks a form without reading past the rules.
    for (int n : {0, 1, 2, 11, 101, 1000000})
        (void)numerusForm(texts->numerusRules, n);
    return 0;
}
