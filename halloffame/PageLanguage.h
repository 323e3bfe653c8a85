#pragma once

#include <string>
#include <string_view>

class QTranslator;

namespace veltrane::halloffame {

// The language a page is written in.
struct PageLanguage {
    std::string qtName;                       // "de", "pt_BR"; empty for English
    std::string tag = "en";                   // for <html lang> and Content-Language: "pt-BR"
    const QTranslator* translator = nullptr;  // none for English, the texts' own language
};

// Which of the page's languages a browser's Accept-Language asks for: the first by q-value
// (the earlier among equal ones, none of q=0) that the page is written in. A region or
// script falls back to its language ("de-AT" is German, "pt" Brazilian Portuguese, "zh-Hans"
// Simplified Chinese), but Chinese in the traditional script (zh-TW, zh-HK, zh-MO, zh-Hant)
// is not Simplified Chinese, and is passed over. English, "*", or nothing that fits gives
// English. Returns the Qt name of the language, empty for English.
[[nodiscard]] std::string ChoosePageLanguage(std::string_view acceptLanguage);

// The language of a request's page. The translators are loaded by the first call, once:
// the service calls it as it starts, so that no request pays for it.
[[nodiscard]] PageLanguage PageLanguageFor(std::string_view acceptLanguage);

// A text of the page (lupdate's context "HallOfFamePage") in `language`, or the English
// text itself when there is no translation. `n`, for a text of plural forms, chooses the
// form and takes the place of %n.
[[nodiscard]] std::string PageText(const PageLanguage& language, const char* source, int n = -1);

}  // namespace veltrane::halloffame
