/*
 * Looks texts up through one process-wide translator pointer, with the source text as fallback,
 * and fills in their placeholders. fillText never consults the translator, so numbered arguments
 * take a separate call.
 */
#include "engine/rules/Translate.h"

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace veltrane {

namespace {

std::atomic<Translator> installed{nullptr};

std::string replacePluralMarker(std::string text, int n) {
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
    return text;
}

}  // namespace

void setTranslator(Translator translator) {
    installed.store(translator);
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    // Loaded once, so the null test and the call use the same pointer even if setTranslator runs
    // in between.
    const Translator translator = installed.load();
    const char* found = translator ? translator(context, source, disambiguation, n) : nullptr;
    // Copied at once, because the translator's text is only valid until its next call.
    std::string text = found ? found : source;
    // A negative n leaves any "%n" in the text.
    return n >= 0 ? replacePluralMarker(std::move(text), n) : text;
}

std::string textIn(TextLanguage language, const char* context, const char* source) {
    return language == TextLanguage::English ? std::string(source) : translate(context, source);
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        // With two values, "%2" gives index 1 and is replaced, "%3" gives 2 and stays, and "%12"
        // is marker 1 followed by a plain 2.
        const auto index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0U;
        if (marker && index < values.size()) {
            text += values[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace veltrane
