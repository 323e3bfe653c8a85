// Which language a browser's Accept-Language gets the page in, and the page's texts in each.

#include <gtest/gtest.h>

#include <string>

#include "halloffame/Page.h"
#include "halloffame/PageLanguage.h"

namespace veltrane::halloffame {
namespace {

// Each header goes through ChoosePageLanguage alone, with no page rendered. An empty result covers
// two outcomes: English was the best match, or nothing matched, so "en-GB,de;q=0.9" and "*" look
// alike here. For Chinese the script outranks the region: "zh-Hans-HK" gives zh_CN though HK alone
// is passed over, and "zh-Hant-CN" gives nothing though CN alone would match.
TEST(PageLanguageTest, AcceptLanguageChoosesByWeightWithRegionsFallingBackToTheirLanguage) {
    struct Case {
        const char* header;
        const char* chosen;  // the Qt name; "" for English
    };
    // The list's type is spelled out because a range-for cannot deduce one from rows that are
    // themselves bare braces.
    for (const Case& c : std::initializer_list<Case>{
             {"", ""},
             {"de", "de"},
             {"de-AT,de;q=0.9", "de"},
             {"DE-ch", "de"},
             {"fr-CA, en;q=0.8", "fr"},
             {"es-419", "es"},
             {"pt-BR", "pt_BR"},
             {"pt", "pt_BR"},
             {"pt-PT", "pt_BR"},
             {"pl-PL,pl;q=0.9,en-US;q=0.8,en;q=0.7", "pl"},
             {"ru;q=0.5, ja;q=0.9", "ja"},
             {"zh-CN", "zh_CN"},
             {"zh-Hans", "zh_CN"},
             {"zh-Hans-HK", "zh_CN"},
             {"zh", "zh_CN"},
             {"zh_CN", "zh_CN"},
             {"zh-TW", ""},
             {"zh-HK", ""},
             {"zh-Hant-CN", ""},
             {"zh-TW,zh;q=0.8", "zh_CN"},  // the traditional script passed over, then Chinese
             {"zh-TW,ja;q=0.5", "ja"},
             {"en-GB,de;q=0.9", ""},  // English first is English
             {"it,nl;q=0.9", ""},     // none of the page's languages
             {"it, de;q=0.1", "de"},
             {"*", ""},
             {"de;q=0, fr;q=0.2", "fr"},  // q=0 is "not this one"
             {"de;q=abc, es", "es"},      // a weight that does not read leaves its range out
             {"de;q=1.5, es", "es"},
             {"ja, ru", "ja"},  // equal weights: the earlier
             {" , ;q=0.5, ru ", "ru"},
         }) {
        // The quotes around the header in the message keep the empty one and the one with outer
        // spaces recognisable when a row fails.
        EXPECT_EQ(ChoosePageLanguage(c.header), c.chosen) << '"' << c.header << '"';
    }
}

// Takes each language the whole way, from header through PageLanguageFor to rendered HTML, so a
// translation that is chosen but does not load shows up as a wrong heading.
TEST(PageLanguageTest, EveryLanguageIsLoadedAndTaggedForTheHtml) {
    struct Case {
        const char* header;
        const char* tag;
        const char* leaderboards;  // the heading, as each translation has it
    };
    for (const Case& c : std::initializer_list<Case>{
             {"en", "en", "Leaderboards"},
             {"de", "de", "Bestenlisten"},
             {"es", "es", "Clasificaciones"},
             {"fr", "fr", "Classements"},
             {"ja", "ja", "ランキング"},
             {"pl", "pl", "Rankingi"},
             {"pt-BR", "pt-BR", "Classificações"},
             {"ru", "ru", "Таблицы рекордов"},
             {"zh-CN", "zh-CN", "排行榜"},
         }) {
        SCOPED_TRACE(c.header);
        const PageLanguage language = PageLanguageFor(c.header);
        EXPECT_EQ(language.tag, c.tag);
        // English is the one language without a translator. A null translator for any other row
        // means its texts were not loaded.
        EXPECT_EQ(language.translator == nullptr, std::string(c.tag) == "en");
        const std::string page = RenderPage(PageContent{}, language);
        // The tag is the hyphenated form that HTML expects, so Brazilian Portuguese is "pt-BR"
        // here where the chosen Qt name is "pt_BR".
        EXPECT_NE(page.find(std::string("<html lang=\"") + c.tag + "\">"), std::string::npos);
        EXPECT_NE(page.find(std::string("<h2 id=\"boards-title\">") + c.leaderboards + "</h2>"),
                  std::string::npos)
            << page;
    }
}

// The sentence of an entry just made has the plural forms of its seconds, and the month its
// language's name and order.
TEST(PageLanguageTest, PluralFormsAndMonthsFollowTheLanguage) {
    struct Case {
        const char* header;
        int seconds;
        const char* secondsPart;
    };
    // The numbers are picked for where the forms change. Russian takes the singular for 1, one
    // plural for 22 and another for 25; 111 ends in 1 but takes the form of 25, because numbers
    // ending in 11 are an exception. Polish has the same three forms, with 22 and 23 sharing the
    // middle one.
    for (const Case& c : std::initializer_list<Case>{
             {"en", 1, ": 1 seconds at Expert on 2026-12-14, rank 2 of all time."},
             {"de", 1, "1 Sekunde auf der Stufe Profis"},
             {"de", 61, "61 Sekunden auf der Stufe Profis"},
             {"ru", 1, "1 секунда на уровне «Профессионал»"},
             {"ru", 22, "22 секунды"},
             {"ru", 25, "25 секунд"},
             {"ru", 111, "111 секунд"},
             {"pl", 1, "1 sekunda"},
             {"pl", 23, "23 sekundy"},
             {"pl", 25, "25 sekund"},
             {"pl", 22, "22 sekundy"},
             {"fr", 1, "1 seconde en Expert"},
             {"fr", 2, "2 secondes"},
             {"ja", 7, "上級 で 7 秒"},
             {"zh-CN", 7, "高级 7 秒"},
         }) {
        // The header repeats from row to row, so the seconds are needed to tell which row failed.
        SCOPED_TRACE(std::string(c.header) + " " + std::to_string(c.seconds));
        PageContent content;
        content.outcome = PageContent::Outcome::Success;
        content.welcome =
            PageContent::Welcome{"Ada", c.seconds, ScoreLevel::Expert, {2026, 12, 14}, 2};
        const std::string page = RenderPage(content, PageLanguageFor(c.header));
        EXPECT_NE(page.find(c.secondsPart), std::string::npos) << page;
    }
    // Naming std::pair in the first element gives the list its type; the bare braces after it are
    // then converted to that pair.
    for (const auto& [header, month] : {std::pair{"en", "December 2026"},
                                        {"de", "Dezember 2026"},
                                        {"es", "Diciembre de 2026"},
                                        {"ja", "2026年12月"},
                                        {"zh-CN", "2026年12月"}}) {
        EXPECT_EQ(MonthTitle({2026, 12, 1}, PageLanguageFor(header)), month) << header;
    }
}

// The name is made of the markers that Qt's texts use for inserted values. If the name were put in
// before the other values, a later substitution would replace the markers inside it, so the whole
// sentence is compared, with 9 and 1 in their own places and the name untouched.
TEST(PageLanguageTest, ANameHoldingPlaceMarkersIsShownAsTyped) {
    PageContent content;
    content.outcome = PageContent::Outcome::Success;
    content.welcome = PageContent::Welcome{"%2 %1 %n", 9, ScoreLevel::Beginner, {2026, 12, 14}, 1};
    const std::string page = RenderPage(content, PageLanguageFor("de"));
    EXPECT_NE(page.find("Willkommen in der Ruhmeshalle, %2 %1 %n: 9 Sekunden auf der Stufe "
                        "Anfänger am 2026-12-14, Platz 1 aller Zeiten."),
              std::string::npos)
        << page;
}

}  // namespace
}  // namespace veltrane::halloffame
