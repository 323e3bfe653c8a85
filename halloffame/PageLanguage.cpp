#include "PageLanguage.h"

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace veltrane::halloffame {

namespace {

constexpr const char* Context = "HallOfFamePage";

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == '_' ? '-' : c;
    }
    return lower;
}

// The weight of one range's parameters: its q-value, 1 without one; nullopt when the
// q-value does not read (the range is then left out).
std::optional<double> weightOf(std::string_view parameters) {
    double weight = 1.0;
    while (!parameters.empty()) {
        const std::size_t semicolon = parameters.find(';');
        const std::string_view parameter = trimmed(parameters.substr(0, semicolon));
        if (parameter.size() > 2 && (parameter[0] == 'q' || parameter[0] == 'Q') &&
            parameter[1] == '=') {
            const std::string_view value = parameter.substr(2);
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), weight);
            if (error != std::errc() || end != value.data() + value.size() || weight < 0 ||
                weight > 1) {
                return std::nullopt;
            }
        }
        if (semicolon == std::string_view::npos) {
            break;
        }
        parameters.remove_prefix(semicolon + 1);
    }
    return weight;
}

// The Qt names of the page's languages, as the build lists them ("de", "pt_BR", ...).
const std::vector<std::string>& languageNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        const std::string_view list = HALL_OF_FAME_LANGUAGES;
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t space = std::min(list.find(' ', start), list.size());
            if (space > start) {
                found.emplace_back(list.substr(start, space - start));
            }
            start = space + 1;
        }
        return found;
    }();
    return names;
}

std::string primaryOf(const std::string& name) {
    return name.substr(0, name.find_first_of("-_"));
}

// The page's language for one language range (lower case, '-' between its parts): a Qt
// name, "" for English, or nullopt when the page is not written in it. The range's own
// language and region first ("pt-br" is pt_BR); else its language alone, whatever region
// it names ("pt-pt" and "pt" are pt_BR too, while there is no pt_PT).
std::optional<std::string> languageOfRange(const std::string& range) {
    if (range == "*") {
        return std::string();
    }
    const std::string primary = primaryOf(range);
    if (primary == "en") {
        return std::string();
    }
    for (const std::string& name : languageNames()) {
        if (lowerCase(name) == range) {
            return name;
        }
    }
    if (primary == "zh") {
        // Chinese in the traditional script is another written language, which Simplified
        // Chinese does not stand in for.
        const auto part = [&](const char* tag) {
            return range.find(std::string("-") + tag) != std::string::npos;
        };
        if (!part("hans") && (part("hant") || part("tw") || part("hk") || part("mo"))) {
            return std::nullopt;
        }
    }
    for (const std::string& name : languageNames()) {
        if (lowerCase(primaryOf(name)) == primary) {
            return name;
        }
    }
    return std::nullopt;
}

// The page's translators by Qt name, loaded once and kept for the life of the process.
const std::map<std::string, std::unique_ptr<QTranslator>>& translators() {
    static const std::map<std::string, std::unique_ptr<QTranslator>> loaded = [] {
        std::map<std::string, std::unique_ptr<QTranslator>> found;
        for (const std::string& name : languageNames()) {
            auto translator = std::make_unique<QTranslator>();
            const QString file = QStringLiteral(":/halloffame/i18n/halloffame_%1.qm")
                                     .arg(QString::fromStdString(name));
            if (translator->load(file)) {
                found.emplace(name, std::move(translator));
            }
        }
        return found;
    }();
    return loaded;
}

}  // namespace

std::string ChoosePageLanguage(std::string_view acceptLanguage) {
    struct Range {
        std::string name;
        double weight;
    };
    // A browser sends a handful; a longer list is cut rather than sorted whole.
    constexpr std::size_t MostRanges = 32;
    std::vector<Range> ranges;
    while (!acceptLanguage.empty() && ranges.size() < MostRanges) {
        const std::size_t comma = acceptLanguage.find(',');
        const std::string_view item = acceptLanguage.substr(0, comma);
        const std::size_t semicolon = item.find(';');
        const std::string_view name = trimmed(item.substr(0, semicolon));
        const std::optional<double> weight = weightOf(
            semicolon == std::string_view::npos ? std::string_view() : item.substr(semicolon + 1));
        if (!name.empty() && weight && *weight > 0) {
            ranges.push_back({lowerCase(name), *weight});
        }
        if (comma == std::string_view::npos) {
            break;
        }
        acceptLanguage.remove_prefix(comma + 1);
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const Range& a, const Range& b) { return a.weight > b.weight; });
    for (const Range& range : ranges) {
        if (std::optional<std::string> language = languageOfRange(range.name)) {
            return *language;
        }
    }
    return {};
}

PageLanguage PageLanguageFor(std::string_view acceptLanguage) {
    const auto& loaded = translators();
    PageLanguage language;
    language.qtName = ChoosePageLanguage(acceptLanguage);
    const auto found = loaded.find(language.qtName);
    if (found == loaded.end()) {
        language.qtName.clear();  // English, also when a translation failed to load
        return language;
    }
    language.translator = found->second.get();
    language.tag = language.qtName;
    std::replace(language.tag.begin(), language.tag.end(), '_', '-');
    return language;
}

std::string PageText(const PageLanguage& language, const char* source, int n) {
    QString text;
    if (language.translator != nullptr) {
        text = language.translator->translate(Context, source, nullptr, n);
    }
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    if (n >= 0) {
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text.toStdString();
}

}  // namespace veltrane::halloffame
