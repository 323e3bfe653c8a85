// The player's language: which shipped translation the desktop's settings choose, that each
// one loads and reaches the menus, the toolkit-free code and the plural forms, and that
// anything else stays English without a word.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>

#include "engine/rules/Translate.h"
#include "shell/MainWindow.h"
#include "translations/PlayerLanguage.h"
#include "translations/PseudoTranslator.h"

namespace veltrane {
namespace {

// Puts English back whatever a test loaded.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { InstallPlayerLanguage(); }
    // A null name stands for English and counts as a successful load. Without this call a
    // translation would stay installed for whichever test runs next in the same process.
    void TearDown() override { LoadPlayerLanguage(QString()); }
};

// One row of the table below: the two settings handed to ChooseLanguage and the name it must
// return.
struct Choice {
    const char* languageVariable;
    QStringList uiLanguages;
    const char* chosen;
};

TEST_F(LanguageTest, TheDesktopsSettingsChooseAShippedLanguageOrEnglish) {
    // The variable is a colon-separated list tried in order: "it:pl" passes over "it" and gives
    // "pl". When nothing in it is shipped, the desktop's list is tried, so "it" with "ru-RU" gives
    // "ru". Hyphen and underscore both work, and encoding and modifier are dropped:
    // "ja_JP.UTF-8@cjk" gives "ja". A bare "pt" widens to "pt_BR", but "zh_TW" must not end up as
    // "zh_CN", which is in another script.
    const Choice choices[] = {
        {"de", {}, "de"},
        {"", {QStringLiteral("de-DE")}, "de"},
        {"", {QStringLiteral("de_AT")}, "de"},
        {"pt_BR.UTF-8", {}, "pt_BR"},
        {"", {QStringLiteral("pt-BR")}, "pt_BR"},
        {"pt", {}, "pt_BR"},
        {"zh_CN", {}, "zh_CN"},
        {"", {QStringLiteral("zh-Hans-CN")}, "zh_CN"},
        {"zh", {}, "zh_CN"},
        {"zh_TW", {}, ""},
        {"", {QStringLiteral("zh-Hant-TW")}, ""},
        {"it:pl", {}, "pl"},
        {"it", {QStringLiteral("ru-RU")}, "ru"},
        {"en_GB:de", {}, ""},
        {"", {QStringLiteral("en-US"), QStringLiteral("fr-FR")}, ""},
        {"ja_JP.UTF-8@cjk", {}, "ja"},
        {"C", {QStringLiteral("es-MX")}, "es"},
        {"", {QStringLiteral("fr-CA")}, "fr"},
        {"it", {QStringLiteral("sv-SE")}, ""},
        {"", {}, ""},
        {"pseudo", {}, "pseudo"},
    };
    for (const Choice& choice : choices) {
        // Both settings are passed as arguments, so the machine's own environment cannot sway the
        // result.
        EXPECT_EQ(ChooseLanguage(QString::fromUtf8(choice.languageVariable), choice.uiLanguages),
                  QString::fromUtf8(choice.chosen))
            << choice.languageVariable << " / " << choice.uiLanguages.join(u',').toStdString();
    }
}

TEST_F(LanguageTest, AnUnshippedLanguageKeepsEnglish) {
    EXPECT_FALSE(LoadPlayerLanguage(QStringLiteral("it")));
    EXPECT_TRUE(PlayerLanguageName().isEmpty());
    EXPECT_EQ(translate("Nowhere", "Not translated"), "Not translated");
}

// Builds a new window on every call, so the texts come from the language loaded at that moment.
// The list is flat, each top title followed by its direct items, so equal positions in two
// languages mean the same entry.
QStringList menuTitles() {
    MainWindow window;
    QStringList titles;
    for (QAction* top : window.menuBar()->actions()) {
        titles << top->text();
        if (top->menu() != nullptr) {
            for (QAction* item : top->menu()->actions()) {
                if (!item->isSeparator()) {
                    titles << item->text();
                }
            }
        }
    }
    return titles;
}

TEST_F(LanguageTest, EveryShippedLanguageTranslatesTheMenus) {
    const QStringList english = menuTitles();
    // More than ten entries keeps the fixed indices below in range and makes the tenth allowed
    // further down at least one.
    ASSERT_GT(english.size(), 10);
    ASSERT_EQ(ShippedLanguages().size(), 8);
    for (const QString& language : ShippedLanguages()) {
        ASSERT_TRUE(LoadPlayerLanguage(language)) << language.toStdString();
        EXPECT_EQ(PlayerLanguageName(), language);
        const QStringList translated = menuTitles();
        // Must stop the test on a mismatch, because the loops below index both lists by the same
        // position.
        ASSERT_EQ(translated.size(), english.size()) << language.toStdString();
        // The three top menus and every item whose text is a word rather than a number or a
        // proper name read differently from the English.
        for (qsizetype i = 0; i < 3; ++i) {
            EXPECT_NE(translated[i], english[i]) << language.toStdString();
        }
        qsizetype same = 0;
        for (qsizetype i = 0; i < english.size(); ++i) {
            same += translated[i] == english[i] ? 1 : 0;
        }
        // Integer division rounds the allowance down: 25 entries would let 2 stay the same.
        EXPECT_LE(same, english.size() / 10)
            << language.toStdString() << ": " << translated.join(u'|').toStdString();
    }
}

// One plural text per language family: the forms differ where the language has them.
QStringList forms(const char* context, const char* source, std::initializer_list<int> counts) {
    QStringList texts;
    for (const int n : counts) {
        texts << QCoreApplication::translate(context, source, nullptr, n);
    }
    return texts;
}

TEST_F(LanguageTest, PluralFormsFollowTheLanguage) {
    // 1, 2, 5, 21, 22, 25 pick Russian's and Polish's three forms in two decades.
    const auto counts = {1, 2, 5, 21, 22, 25};
    const char* context = "veltrane::MainWindow";
    const char* source = "%n seconds";

    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("ru")));
    const QStringList russian = forms(context, source, counts);
    // Taking everything after the first space drops the number, so "21 seconds" would compare as
    // "seconds" and only the word's form counts.
    EXPECT_EQ(russian[0].section(u' ', 1), russian[3].section(u' ', 1));  // 1 and 21
    EXPECT_EQ(russian[1].section(u' ', 1), russian[4].section(u' ', 1));  // 2 and 22
    EXPECT_EQ(russian[2].section(u' ', 1), russian[5].section(u' ', 1));  // 5 and 25
    EXPECT_NE(russian[0].section(u' ', 1), russian[1].section(u' ', 1));
    EXPECT_NE(russian[1].section(u' ', 1), russian[2].section(u' ', 1));
    EXPECT_TRUE(russian[3].startsWith(QStringLiteral("21"))) << russian[3].toStdString();

    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("pl")));
    const QStringList polish = forms(context, source, counts);
    EXPECT_NE(polish[1].section(u' ', 1), polish[2].section(u' ', 1));  // 2 and 5
    EXPECT_EQ(polish[1].section(u' ', 1), polish[4].section(u' ', 1));  // 2 and 22
    // Here Polish parts from Russian: 21 takes the form of 5, not that of 1.
    EXPECT_EQ(polish[2].section(u' ', 1), polish[3].section(u' ', 1));  // 5 and 21

    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("zh_CN")));
    const QStringList chinese = forms(context, source, counts);
    for (qsizetype i = 0; i < chinese.size(); ++i) {
        EXPECT_FALSE(chinese[i].contains(QStringLiteral("%n")));
        // Stripping the digits compares the texts even if no space follows the number. The copy is
        // needed because remove() edits in place and the list is const.
        EXPECT_EQ(QString(chinese[i]).remove(QRegularExpression(QStringLiteral("[0-9]"))),
                  QString(chinese[0]).remove(QRegularExpression(QStringLiteral("[0-9]"))));
    }
}

TEST_F(LanguageTest, TheToolkitFreeCodeSpeaksTheLoadedLanguage) {
    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("de")));
    const std::string german = translate("FieldAccess", "%n flagged", nullptr, 3);
    EXPECT_NE(german, "3 flagged");
    EXPECT_EQ(german.substr(0, 1), "3");
    ASSERT_TRUE(LoadPlayerLanguage(QString()));
    // The count is filled in without a translation too, and the same call now gives English, so
    // nothing from the German load lingers.
    EXPECT_EQ(translate("FieldAccess", "%n flagged", nullptr, 3), "3 flagged");
}

TEST_F(LanguageTest, ThePseudoTranslationIsLongerAndBracketedAndKeepsItsMarkers) {
    // Empty text gains no brackets.
    EXPECT_EQ(PseudoText(QString()), QString());
    const QString text = PseudoText(QStringLiteral("&New game at %1"));
    // The source stays whole after the bracket, so the & shortcut and the %1 placeholder still
    // work.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[&New game at %1")));
    EXPECT_TRUE(text.endsWith(u']'));
    // In whole numbers this is 210 / 10 + 2, at least 23 characters.
    EXPECT_GE(text.size(), 15 * 14 / 10 + 2);  // 15 characters, 40 % more, two brackets
    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("pseudo")));
    // The pseudo language derives its text from the source, so even a made-up context gets an
    // answer.
    EXPECT_EQ(QCoreApplication::translate("Any", "Width:"), PseudoText(QStringLiteral("Width:")));
}

}  // namespace
}  // namespace veltrane
