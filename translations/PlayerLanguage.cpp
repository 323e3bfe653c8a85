#include "translations/PlayerLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "engine/rules/Translate.h"
#include "translations/PseudoTranslator.h"

namespace veltrane {

namespace {

const QString PseudoLanguage = QStringLiteral("pseudo");

struct Loaded {
    QString name;
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool installed = false;
};

Loaded& loaded() {
    static Loaded instance;
    return instance;
}

// The toolkit-free code's translator: asks the loaded translations in turn. Each thread keeps
// its own copy of the answer, so that the pointer handed back stays valid until its next call.
const char* translateForEngine(const char* context, const char* source, const char* disambiguation,
                               int n) {
    thread_local QByteArray answer;
    for (const auto& translator : loaded().translators) {
        const QString text = translator->translate(context, source, disambiguation, n);
        if (!text.isNull()) {
            answer = text.toUtf8();
            return answer.constData();
        }
    }
    return nullptr;
}

// "pt-BR", "pt_BR.UTF-8" and "pt_BR@euro" all name pt_BR.
QString plainName(QString name) {
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

// The shipped language a name asks for, an empty text for none, or "en" for English.
QString match(const QString& requested) {
    const QString name = plainName(requested);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")) {
        return {};
    }
    if (name == PseudoLanguage) {
        return PseudoLanguage;
    }
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("en")) {
        return QStringLiteral("en");
    }
    QString sameLanguage;
    int shippedOfLanguage = 0;
    for (const QString& shipped : ShippedLanguages()) {
        if (shipped.compare(name, Qt::CaseInsensitive) == 0) {
            return shipped;
        }
        if (shipped.section(QLatin1Char('_'), 0, 0) == language) {
            sameLanguage = shipped;
            ++shippedOfLanguage;
        }
    }
    // Chinese in Taiwan or Hong Kong is written in traditional characters: simplified is no
    // translation for those readers, who read English sooner than the wrong script.
    const bool traditionalChinese = language == QLatin1String("zh") &&
                                    (name.contains(QLatin1String("TW"), Qt::CaseInsensitive) ||
                                     name.contains(QLatin1String("HK"), Qt::CaseInsensitive) ||
                                     name.contains(QLatin1String("Hant"), Qt::CaseInsensitive));
    return shippedOfLanguage == 1 && !traditionalChinese ? sameLanguage : QString();
}

}  // namespace

const QStringList& ShippedLanguages() {
    static const QStringList languages =
        QString::fromLatin1(VELTRANE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return languages;
}

QString ChooseLanguage(const QString& languageVariable, const QStringList& uiLanguages) {
    QStringList wanted = languageVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted += uiLanguages;
    for (const QString& name : wanted) {
        const QString found = match(name);
        if (found == QLatin1String("en")) {
            return {};
        }
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

bool LoadPlayerLanguage(const QString& language) {
    Loaded& state = loaded();
    if (state.installed) {
        for (const auto& translator : state.translators) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    setTranslator(nullptr);
    state.translators.clear();
    state.name.clear();
    if (language.isEmpty()) {
        return true;
    }
    if (language == PseudoLanguage) {
        state.translators.push_back(std::make_unique<PseudoTranslator>());
    } else {
        if (!ShippedLanguages().contains(language)) {
            return false;
        }
        auto game = std::make_unique<QTranslator>();
        if (!game->load(QStringLiteral(":/i18n/veltrane_") + language)) {
            return false;
        }
        state.translators.push_back(std::move(game));
        // Qt's own texts (the standard buttons, the file dialog): where Debian's translations
        // are not installed the buttons stay English, and the game's texts are still translated.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            state.translators.push_back(std::move(qt));
        }
    }
    state.name = language;
    setTranslator(&translateForEngine);
    if (state.installed) {
        for (const auto& translator : state.translators) {
            QCoreApplication::installTranslator(translator.get());
        }
    }
    return true;
}

void LoadDesktopLanguage() {
    const QString wanted =
        ChooseLanguage(qEnvironmentVariable("LANGUAGE"), QLocale::system().uiLanguages());
    LoadPlayerLanguage(wanted);
}

void InstallPlayerLanguage() {
    Loaded& state = loaded();
    for (const auto& translator : state.translators) {
        QCoreApplication::installTranslator(translator.get());
    }
    state.installed = true;
}

QString PlayerLanguageName() {
    return loaded().name;
}

}  // namespace veltrane
