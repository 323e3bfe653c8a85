// The toolkit-free code's way to the player's language: the installed translator's answer or
// the English source, the plural count, and the filling of %1 .. %9.

#include <gtest/gtest.h>

#include <string>

#include "FakeTranslator.h"
#include "engine/rules/Translate.h"

namespace veltrane {
namespace {

FakeTranslator::LookUp germanMines() {
    return [](const std::string& context, const std::string& source,
              int n) -> std::optional<std::string> {
        if (context != "Mines") {
            return std::nullopt;
        }
        if (source == "Open a block first.") {
            return "Erst ein Feld öffnen.";
        }
        if (source == "%n mines left") {
            return n == 1 ? "noch %n Mine" : "noch %n Minen";
        }
        return std::nullopt;
    };
}

TEST(TranslateTest, TheTranslatorsTextIsUsedAndAMissingOneStaysEnglish) {
    {
        const FakeTranslator german(germanMines());
        EXPECT_EQ(translate("Mines", "Open a block first."), "Erst ein Feld öffnen.");
        EXPECT_EQ(translate("Mines", "%n mines left", nullptr, 1), "noch 1 Mine");
        EXPECT_EQ(FakeTranslator::lastCount(), 1);
        EXPECT_EQ(translate("Mines", "%n mines left", nullptr, 12), "noch 12 Minen");
        EXPECT_EQ(FakeTranslator::lastCount(), 12);
        // Lacking in the language, or asked in another context: the English text, %n filled.
        EXPECT_EQ(translate("Mines", "%n blocks, %n of them open", nullptr, 3),
                  "3 blocks, 3 of them open");
        EXPECT_EQ(translate("Other", "Open a block first."), "Open a block first.");
        // Without a count a "%n" is left for the caller.
        EXPECT_EQ(translate("Mines", "100%n"), "100%n");
        // English whatever the translator says, for texts other programs read.
        EXPECT_EQ(textIn(TextLanguage::English, "Mines", "Open a block first."),
                  "Open a block first.");
        EXPECT_EQ(textIn(TextLanguage::Player, "Mines", "Open a block first."),
                  "Erst ein Feld öffnen.");
    }
    // Removed with the test's translator: English again.
    EXPECT_EQ(translate("Mines", "Open a block first."), "Open a block first.");
    EXPECT_EQ(translate("Mines", "%n mines left", nullptr, 0), "0 mines left");
}

TEST(TranslateTest, FillTextFillsEachMarkerOnceInOnePass) {
    EXPECT_EQ(fillText("column %1, row %2", {"4", "7"}), "column 4, row 7");
    EXPECT_EQ(fillText("row %2, column %1", {"4", "7"}), "row 7, column 4");  // reordered
    EXPECT_EQ(fillText("%1%1", {"ab"}), "abab");
    EXPECT_EQ(fillText("%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}), "nine");
    // An argument's own text is never read as a marker.
    EXPECT_EQ(fillText("%1 and %2", {"%2", "x"}), "%2 and x");
    EXPECT_EQ(fillText("%1", {"%1"}), "%1");
    // A marker without an argument stays as it is, and so does any other '%'.
    EXPECT_EQ(fillText("%1 of %3", {"one", "two"}), "one of %3");
    EXPECT_EQ(fillText("%0 %a 50 % %", {"x"}), "%0 %a 50 % %");
    EXPECT_EQ(fillText("ends with %", {}), "ends with %");
    EXPECT_EQ(fillText("", {"unused"}), "");
}

}  // namespace
}  // namespace veltrane
