#pragma once

#include <QString>
#include <QStringList>

// The language the game speaks to the player: one of the shipped translations, chosen from the
// desktop's settings, or English, the language the texts are written in.

namespace veltrane {

// Qt's names for the shipped languages ("de", "pt_BR", "zh_CN", ...), in that spelling.
[[nodiscard]] const QStringList& ShippedLanguages();

// The shipped language the desktop asks for, or an empty text for English. `languageVariable`
// is the LANGUAGE variable (a list joined by ':', the player's order of preference), which
// comes first, as in every other desktop program; then `uiLanguages`, the system locale's
// languages. A name matches with its country ("pt_BR", "pt-BR"), by the language alone where
// only one country is shipped ("de_AT" is German) and English, anywhere in the list, stops the
// search. "pseudo" is the pseudo-translation that developers lay out dialogs with.
[[nodiscard]] QString ChooseLanguage(const QString& languageVariable,
                                     const QStringList& uiLanguages);

// Loads the translations of `language` (a shipped name, "pseudo", or empty for English): the
// game's own and Qt's for its standard buttons, and gives the toolkit-free code its translator.
// Works before an application object exists, so that the command line's messages are
// translated too. Returns false, keeping English, when the language is not shipped.
bool LoadPlayerLanguage(const QString& language);

// Loads the language the desktop asks for (ChooseLanguage over LANGUAGE and the system locale).
void LoadDesktopLanguage();

// Hands the loaded translations to the application object; call once it exists.
void InstallPlayerLanguage();

// The language loaded, as ChooseLanguage names it (empty for English).
[[nodiscard]] QString PlayerLanguageName();

}  // namespace veltrane
