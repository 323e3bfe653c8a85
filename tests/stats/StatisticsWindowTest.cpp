/*
 * Seeds a game history with rows, opens the statistics window on it and compares the texts, chart
 * and buttons the player would see with figures worked out by hand. Rows go in through the history
 * fixture, the window reads them when it opens, changes page or refreshes, and the tests find its
 * parts by object name. Rows added while the window is open stay unseen until a refresh, so the
 * order of adding, opening and refreshing is part of what is tested. Where a click opens a message
 * box, the handler that answers it is set up before the click.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QValueAxis>

#include "ModalHelper.h"
#include "UntranslatedTexts.h"
#include "WindowPart.h"
#include "history/HistoryFixture.h"
#include "stats/StatisticsWindow.h"
#include "stats/WinsChart.h"

namespace veltrane {
namespace {

using test::GameRow;
using test::PartOf;

// Adds the window under test to the history fixture. A test adds its rows first and then calls
// openWindow(); shown() and chartShown() read through window_ and need that call made before them.
class StatisticsWindowTest : public test::HistoryFixture {
protected:
    // The expected texts are written with a decimal point, as in "80.0 %", so the default locale
    // is set to C before any window exists, whatever the machine's own locale is.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        HistoryFixture::SetUp();
    }

    // The window was built on history(), so it is destroyed while the base fixture is still whole,
    // and only then does the base take its own part down.
    void TearDown() override {
        window_.reset();
        HistoryFixture::TearDown();
    }

    // Replaces any earlier window with a new one on the same history and shows it. Rows added
    // before this call are in the first figures; later ones need refresh().
    StatisticsWindow& openWindow() {
        window_ = std::make_unique<StatisticsWindow>(history());
        window_->show();
        return *window_;
    }

    // Reads the label's text by object name. The text is returned whether or not the label is
    // visible, so a check on it doesn't prove that the player sees it; chartShown() tells which
    // side of the stack is in front.
    [[nodiscard]] QString shown(const char* name) const {
        return PartOf<QLabel>(*window_, QString::fromLatin1(name))->text();
    }

    // Compares the stack's current page with the chart, so the answer is about which page was
    // chosen, not about the window being on screen.
    [[nodiscard]] bool chartShown() const {
        auto* stack = PartOf<QStackedWidget>(*window_, QStringLiteral("ChartStack"));
        return stack->currentWidget() == PartOf<WinsChart>(*window_, QStringLiteral("WinsChart"));
    }

    // Null until openWindow(). A pointer rather than a plain member, so that a test can add rows
    // before the window is built and TearDown() can destroy it ahead of the base fixture.
    std::unique_ptr<StatisticsWindow> window_;
};

// The Beginner page holds five games: won, won, lost, won and the win added with its own numbers.
// That gives 4 of 5 won, 80.0 %, and two streaks of two, the second still running.
TEST_F(StatisticsWindowTest, ShowsTheFiguresOfThePageInView) {
    addResults(QStringLiteral("won won lost won"));
    // The last win's figures follow from these numbers: 24 in 8 s is 3.00 3BV/s, 16 + 3 + 1 is 20
    // clicks, and 24 / 20 gives an IOE of 1.20.
    addGame({.durationMs = 8'000,
             .bbbv = 24,
             .bbbvDone = 24,
             .leftClicks = 16,
             .rightClicks = 3,
             .chordClicks = 1});
    // A game of another level, which must not count in the Beginner figures; it is the one game on
    // the expert page looked at last.
    addResults(QStringLiteral("lost"), {.level = QStringLiteral("expert")});
    openWindow();

    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("5"));
    EXPECT_EQ(shown("WonValue"), QStringLiteral("4"));
    EXPECT_EQ(shown("WinRateValue"), QStringLiteral("80.0 %"));
    EXPECT_EQ(shown("CurrentStreakValue"), QStringLiteral("2"));
    EXPECT_EQ(shown("BestStreakValue"), QStringLiteral("2"));
    EXPECT_EQ(shown("BestTimeValue"), QStringLiteral("8.00 s"));
    // Averages are over the wins alone: three of 10 s and one of 8 s make 38 / 4 = 9.50 s, and in
    // the same way (3 * 2 + 3) / 4 = 2.25 3BV/s.
    EXPECT_EQ(shown("AverageTimeValue"), QStringLiteral("9.50 s"));
    EXPECT_EQ(shown("BestBbbvPerSecondValue"), QStringLiteral("3.00"));
    EXPECT_EQ(shown("AverageBbbvPerSecondValue"), QStringLiteral("2.25"));
    EXPECT_EQ(shown("AverageIoeValue"), QStringLiteral("0.90"));  // (3 * 0.8 + 1.2) / 4
    EXPECT_EQ(shown("LastResultValue"), QStringLiteral("Won"));
    EXPECT_EQ(shown("LastTimeValue"), QStringLiteral("8.00 s"));
    EXPECT_EQ(shown("LastBbbvValue"), QStringLiteral("24 of 24"));
    EXPECT_EQ(shown("LastBbbvPerSecondValue"), QStringLiteral("3.00"));
    EXPECT_EQ(shown("LastIoeValue"), QStringLiteral("1.20"));
    EXPECT_EQ(shown("LastClicksValue"), QStringLiteral("20"));
    EXPECT_TRUE(chartShown());
    const auto& chart = *PartOf<WinsChart>(*window_, QStringLiteral("WinsChart"));
    // One point for each win; the lost game has none, so the last win is at index 3.
    EXPECT_EQ(chart.valueLine().count(), 4);

    PartOf<QComboBox>(*window_, QStringLiteral("ChartValueBox"))->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(chart.valueLine().at(3).y(), 3.0);  // 3BV/s of the last win

    PartOf<QTabBar>(*window_, QStringLiteral("LevelTabs"))->setCurrentIndex(2);
    EXPECT_EQ(window_->shownLevel(), QStringLiteral("expert"));
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("1"));
    EXPECT_EQ(shown("LastResultValue"), QStringLiteral("Lost"));
    EXPECT_EQ(shown("LastBbbvValue"), QStringLiteral("10 of 20"));
}

// The analysis' figures, and the no-flag games apart at the tick of a box.
TEST_F(StatisticsWindowTest, ShowsTheAnalysisFiguresAndTheNoFlagGamesApart) {
    // Three wins and a loss, two of the four without flags. The shares and averages are taken over
    // the wins: two of three have no guess, hence 66.7 %, and the loss with its one guess doesn't
    // lower that.
    addGame({.guesses = 0, .effectiveClicks = 20, .noFlags = true});
    addGame({.durationMs = 5'000, .guesses = 1, .effectiveClicks = 25, .noFlags = false});
    addGame({.durationMs = 4'000, .guesses = 0, .effectiveClicks = 25, .noFlags = false});
    addResults(QStringLiteral("lost"), {.guesses = 1, .effectiveClicks = 5, .noFlags = true});
    openWindow();
    EXPECT_EQ(shown("WonValue"), QStringLiteral("3"));
    EXPECT_EQ(shown("NoFlagWinsValue"), QStringLiteral("1"));
    EXPECT_EQ(shown("NoGuessShareValue"), QStringLiteral("66.7 %"));
    EXPECT_EQ(shown("AverageCorrectnessValue"), QStringLiteral("0.93"));  // (0.8 + 1 + 1) / 3
    EXPECT_EQ(shown("AverageThroughputValue"), QStringLiteral("0.87"));   // (1 + 0.8 + 0.8) / 3
    EXPECT_EQ(shown("BestRqpValue"), QStringLiteral("0.80"));             // 4 s / 5 3BV/s
    EXPECT_TRUE(PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"))->isEnabled());

    // Leaves the first win and the loss. The faster wins of 5 s and 4 s used flags, so the best
    // time goes back to 10.00 s, and the one win left had no guess.
    PartOf<QCheckBox>(*window_, QStringLiteral("NoFlagGamesBox"))->click();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("2"));
    EXPECT_EQ(shown("WonValue"), QStringLiteral("1"));
    EXPECT_EQ(shown("BestTimeValue"), QStringLiteral("10.00 s"));
    EXPECT_EQ(shown("NoGuessShareValue"), QStringLiteral("100.0 %"));
    EXPECT_EQ(shown("LastResultValue"), QStringLiteral("Lost"));
    EXPECT_FALSE(PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"))->isEnabled())
        << "a reset would take out the games the filter hides";

    PartOf<QCheckBox>(*window_, QStringLiteral("NoFlagGamesBox"))->click();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("4"));
}

// Two different empty charts: a page without games and a page with a loss but no win. Each has its
// own sentence, and figures that have no value show an en dash instead of a zero.
TEST_F(StatisticsWindowTest, AnEmptyPageShowsWhyThereIsNoChart) {
    addResults(QStringLiteral("lost"), {.level = QStringLiteral("intermediate")});
    openWindow();
    window_->showPage(GameMode::NoGuess, QStringLiteral("expert"));
    EXPECT_EQ(window_->shownMode(), GameMode::NoGuess);

    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("0"));
    EXPECT_EQ(shown("BestTimeValue"), QString(QChar(0x2013)));
    EXPECT_EQ(shown("LastResultValue"), QString(QChar(0x2013)));
    EXPECT_FALSE(chartShown());
    EXPECT_TRUE(shown("EmptyChartText").contains(QStringLiteral("No games")));
    EXPECT_FALSE(PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"))->isEnabled());

    window_->showPage(GameMode::Classic, QStringLiteral("intermediate"));
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("1"));
    EXPECT_FALSE(chartShown());
    EXPECT_TRUE(shown("EmptyChartText").contains(QStringLiteral("No wins")));
}

TEST_F(StatisticsWindowTest, RefreshShowsAGameJustWrittenAndAHiddenWindowCatchesUpWhenShown) {
    addResults(QStringLiteral("won"));
    openWindow();
    addResults(QStringLiteral("lost"));
    // The window doesn't follow the history by itself; the second game shows only after refresh().
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("1"));
    window_->refresh();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("2"));
    EXPECT_EQ(shown("CurrentStreakValue"), QStringLiteral("0"));

    // A refresh of a hidden window is put off until it is shown again. The count therefore stays
    // at 2 after refresh() and becomes 4 with show(), without another call.
    window_->hide();
    addResults(QStringLiteral("won won"));
    window_->refresh();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("2"));  // nothing read while hidden
    window_->show();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("4"));
    EXPECT_EQ(shown("CurrentStreakValue"), QStringLiteral("2"));
}

TEST_F(StatisticsWindowTest, ResetAsksFirstAndKeepsTheGames) {
    addResults(QStringLiteral("won lost won"));
    addResults(QStringLiteral("won"), {.level = QStringLiteral("expert")});
    openWindow();
    auto* reset = PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"));

    QString question;
    // Set before the click because the question is open while click() runs: by the time click()
    // returns, the box has been answered and its text copied.
    test::whenModalShows([&question](QWidget* modal) {
        question = qobject_cast<QMessageBox*>(modal)->text();
        test::pressMessageBoxButton(modal, QStringLiteral("No"));
    });
    // click() doesn't move the focus by itself, so the button is given it here; otherwise the
    // check below that the focus has left the button would prove nothing.
    reset->setFocus();
    reset->click();
    EXPECT_TRUE(question.contains(QStringLiteral("Classic Beginner"))) << question.toStdString();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("3"));
    EXPECT_NE(window_->focusWidget(), reset);  // a key pressed next does not ask again

    test::whenModalShows(
        [](QWidget* modal) { test::pressMessageBoxButton(modal, QStringLiteral("Yes")); });
    reset->click();
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("0"));
    EXPECT_FALSE(chartShown());
    // The condition "1" matches every row: all four games are still in the history after the
    // reset. Only their in_statistics mark has changed, and the expert game, on another page,
    // keeps its own.
    EXPECT_EQ(count(QStringLiteral("1")), 4);
    EXPECT_EQ(count(QStringLiteral("level = 'expert' AND in_statistics = 1")), 1);
}

TEST_F(StatisticsWindowTest, ExportWritesTheChosenFileAndReportsOneItCannotWrite) {
    addResults(QStringLiteral("won lost"));
    openWindow();
    const QString path = folder_.filePath(QStringLiteral("games.csv"));
    // Takes the place of the file dialog, so that the test decides the path and no dialog has to
    // be operated.
    window_->setExportPathChooser([&path](QWidget*) { return path; });
    PartOf<QPushButton>(*window_, QStringLiteral("ExportButton"))->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two games and one line besides them, each ended by CR LF.
    EXPECT_EQ(file.readAll().count("\r\n"), 3);

    // The folder in this path doesn't exist, so the file can't be created there and the export has
    // to report it, naming the path.
    const QString unwritable = folder_.filePath(QStringLiteral("no such folder/games.csv"));
    window_->setExportPathChooser([&unwritable](QWidget*) { return unwritable; });
    QString message;
    test::whenModalShows([&message](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        test::pressMessageBoxButton(modal, QStringLiteral("OK"));
    });
    PartOf<QPushButton>(*window_, QStringLiteral("ExportButton"))->click();
    EXPECT_TRUE(message.contains(QStringLiteral("not exported"))) << message.toStdString();
    EXPECT_TRUE(message.contains(unwritable)) << message.toStdString();

    // A cancelled dialog writes nothing and says nothing.
    window_->setExportPathChooser([](QWidget*) { return QString(); });
    PartOf<QPushButton>(*window_, QStringLiteral("ExportButton"))->click();
}

TEST_F(StatisticsWindowTest, SaysWhyNothingNewIsRecordedAndWhenTheHistoryCannotBeRead) {
    openWindow();
    auto* problem = PartOf<QLabel>(*window_, QStringLiteral("HistoryProblemLabel"));
    EXPECT_FALSE(problem->isVisible());
    window_->setHistoryProblem(QStringLiteral("The history folder is read-only."));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QStringLiteral("The history folder is read-only."));
    window_->setHistoryProblem(QString());
    EXPECT_FALSE(problem->isVisible());

    // Closing the database under the open window makes the next reading fail. The window must then
    // say so in place of the chart, rather than go on showing old figures.
    database().close();
    window_->refresh();
    EXPECT_FALSE(chartShown());
    EXPECT_TRUE(shown("EmptyChartText").contains(QStringLiteral("cannot be read")));
}

// A line through one point would be invisible, so a lone win is drawn as a point, and the axis
// reaches to both sides of 1 instead of having no width. The tick interval of 1 keeps fractions of
// a win off the axis.
TEST_F(StatisticsWindowTest, ASingleWinIsDrawnAsAPointOverWholeWinTicks) {
    addResults(QStringLiteral("lost won"));
    openWindow();
    ASSERT_TRUE(chartShown());
    const auto* chart = PartOf<WinsChart>(*window_, QStringLiteral("WinsChart"));
    EXPECT_EQ(chart->valueLine().count(), 1);
    EXPECT_TRUE(chart->valueLine().pointsVisible());
    EXPECT_EQ(chart->winAxis().tickType(), QValueAxis::TicksDynamic);
    EXPECT_LT(chart->winAxis().min(), 1.0);
    EXPECT_GT(chart->winAxis().max(), 1.0);
    EXPECT_DOUBLE_EQ(chart->winAxis().tickInterval(), 1.0);

    addResults(QStringLiteral("won won"));
    window_->refresh();
    EXPECT_FALSE(chart->valueLine().pointsVisible());  // a line from two wins on
    EXPECT_DOUBLE_EQ(chart->winAxis().min(), 1.0);
    EXPECT_DOUBLE_EQ(chart->winAxis().max(), 3.0);
}

TEST_F(StatisticsWindowTest, TheChartTakesTheWindowsColours) {
    addResults(QStringLiteral("won won won"));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 34));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 22));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    openWindow();
    // Set after the window is shown, so the chart has to follow a change of palette and not just
    // the colours it was built with.
    window_->setPalette(dark);
    auto* chart = PartOf<WinsChart>(*window_, QStringLiteral("WinsChart"));
    const QImage picture = chart->grab().toImage();
    // The corners lie outside the plot, on the chart's own background.
    for (const QPoint corner : {QPoint(2, 2), QPoint(picture.width() - 3, picture.height() - 3)}) {
        // The dark window colour, 30, 30, 34, has a lightness of 32; the limit of 60 leaves room
        // for a slightly different shade but not for a light background.
        EXPECT_LT(QColor(picture.pixel(corner)).lightness(), 60) << corner.x() << "," << corner.y();
    }
}

TEST_F(StatisticsWindowTest, EscapeClosesTheWindow) {
    openWindow();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(StatisticsWindowTest, OpensCentredOverTheWindowThatOpenedIt) {
    QWidget main;
    main.setGeometry(10, 10, 780, 580);  // room around a window at its smallest
    main.show();
    // A window of the test's own, since openWindow() gives no parent. Declared after main, it is
    // destroyed before it, and so is not deleted a second time as its child.
    StatisticsWindow statistics(history(), &main);
    statistics.resize(statistics.minimumSizeHint());
    statistics.show();
    const QPoint offset = statistics.frameGeometry().center() - main.frameGeometry().center();
    // Centres are whole pixels, so sizes that differ by an odd number can't match exactly; two
    // pixels in all are allowed.
    EXPECT_LE(offset.manhattanLength(), 2)
        << offset.x() << "," << offset.y() << " size " << statistics.width() << "x"
        << statistics.height() << " at " << statistics.x() << "," << statistics.y();
}

TEST_F(StatisticsWindowTest, EachCustomSizeIsAPageOfItsOwnMostPlayedFirst) {
    const GameRow large{.durationMs = 90'000, .width = 48, .height = 48, .mines = 400};
    const GameRow wide{.durationMs = 30'000, .width = 40, .height = 30, .mines = 200};
    // Takes the row by value, so large and wide themselves stay without the level.
    const auto custom = [](GameRow row) {
        row.level = QStringLiteral("custom");
        return row;
    };
    // The large size is added first but played once, the wide one twice, so the order in the box
    // shows sorting by games played and not by age.
    addResults(QStringLiteral("won"), custom(large));
    addResults(QStringLiteral("won lost"), custom(wide));
    addResults(QStringLiteral("won"));  // Beginner, no size box
    openWindow();
    auto* sizes = PartOf<QComboBox>(*window_, QStringLiteral("CustomSizeBox"));
    EXPECT_FALSE(sizes->isVisible());

    window_->showPage(GameMode::Classic, QStringLiteral("custom"));
    ASSERT_EQ(sizes->count(), 2);
    EXPECT_TRUE(sizes->isVisible());
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("40 x 30 / 200"));
    EXPECT_EQ(sizes->itemText(1), QStringLiteral("48 x 48 / 400"));
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("2"));
    EXPECT_EQ(shown("BestTimeValue"), QStringLiteral("30.00 s"));

    sizes->setCurrentIndex(1);
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("1"));
    EXPECT_EQ(shown("BestTimeValue"), QStringLiteral("90.00 s"));

    // Opened during a game of a size, the page shows that size.
    window_->showPage(GameMode::Classic, QStringLiteral("beginner"));
    window_->showPage(GameMode::Classic, QStringLiteral("custom"), CustomFieldSize{48, 48, 400});
    EXPECT_EQ(sizes->currentIndex(), 1);

    // Reset takes out only the size shown, and says which.
    QString question;
    test::whenModalShows([&question](QWidget* modal) {
        question = qobject_cast<QMessageBox*>(modal)->text();
        test::pressMessageBoxButton(modal, QStringLiteral("Yes"));
    });
    PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"))->click();
    EXPECT_TRUE(question.contains(QStringLiteral("Classic Custom 48 x 48 / 400")))
        << question.toStdString();
    EXPECT_EQ(count(QStringLiteral("in_statistics = 1 AND width = 40")), 2);
    EXPECT_EQ(count(QStringLiteral("in_statistics = 1 AND width = 48")), 0);
    // With no game left in the statistics, the 48 x 48 size drops out of the box, and the page
    // shows the remaining size with its two games.
    ASSERT_EQ(sizes->count(), 1);
    EXPECT_EQ(shown("PlayedValue"), QStringLiteral("2"));
}

// The question names the page and counts its games in one sentence, with the plural's form.
TEST_F(StatisticsWindowTest, TheResetQuestionCountsTheGamesInOneSentence) {
    addResults(QStringLiteral("won"));
    addResults(QStringLiteral("won lost won"), {.level = QStringLiteral("expert")});
    openWindow();
    const QString kept = QStringLiteral(" the history for replays. The ten best times are kept.");
    for (const auto& [level, question] :
         {std::pair{QStringLiteral("beginner"),
                    QStringLiteral("Reset the statistics of Classic Beginner?\n\nIts one game "
                                   "leaves the statistics but stays in") +
                        kept},
          std::pair{QStringLiteral("expert"),
                    QStringLiteral("Reset the statistics of Classic Expert?\n\nIts 3 games "
                                   "leave the statistics but stay in") +
                        kept}}) {
        // Both pages are asked about in one window. Answering No each time leaves the games in
        // place, so one pass can't change the count the next expects.
        window_->showPage(GameMode::Classic, level);
        QString asked;
        test::whenModalShows([&asked](QWidget* modal) {
            asked = qobject_cast<QMessageBox*>(modal)->text();
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
        });
        PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"))->click();
        EXPECT_EQ(asked, question);
    }
}

// In a language whose letters are all hidden, no letter of the window is left in English.
TEST_F(StatisticsWindowTest, EveryTextOfTheWindowGoesThroughTheTranslation) {
    // Made before the window, so that the texts are already looked up in this language when the
    // window is built.
    const test::HiddenLettersLanguage hidden;
    addResults(QStringLiteral("won lost won"));
    addResults(QStringLiteral("won"),
               {.level = QStringLiteral("custom"), .width = 40, .height = 30, .mines = 200});
    openWindow();
    QStringList texts = test::PlayerTexts(*window_);
    const auto& chart = *PartOf<WinsChart>(*window_, QStringLiteral("WinsChart"));
    // Read anew at each call, because choosing another chart value can change the names and the
    // axis title.
    const auto chartTexts = [&chart] {
        return QStringList{chart.valueLine().name(), chart.averageLine().name(),
                           chart.winAxis().titleText()};
    };
    texts << chartTexts() << shown("LastResultValue") << shown("WinRateValue")
          << shown("BestTimeValue") << shown("LastBbbvValue");
    PartOf<QComboBox>(*window_, QStringLiteral("ChartValueBox"))->setCurrentIndex(1);
    texts << chartTexts();
    // A page without games, to collect the sentence that stands in for the chart; the next call
    // returns to the custom page, which has a game and an entry in the size box.
    window_->showPage(GameMode::Daily, QStringLiteral("custom"));
    texts << shown("EmptyChartText");
    window_->showPage(GameMode::Classic, QStringLiteral("custom"));
    texts << test::PlayerTexts(*window_);
    EXPECT_EQ(test::UntranslatedOf(texts), "");

    QString question;
    test::whenModalShows([&question](QWidget* modal) {
        question = qobject_cast<QMessageBox*>(modal)->text();
        // The button is found by its role, since its label is not in English under this language.
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    PartOf<QPushButton>(*window_, QStringLiteral("ResetButton"))->click();
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(test::UntranslatedOf({question}), "");
}

}  // namespace
}  // namespace veltrane
