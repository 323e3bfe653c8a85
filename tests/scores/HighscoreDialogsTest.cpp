/*
 * Drives the name dialog, the highscores dialog and RecordWin through real clicks and key presses,
 * then checks the table, the player name and the clipboard. The dialogs share the fixture's field,
 * table and name, so a test changes those first and then opens a dialog to see the effect. Since
 * exec() and message boxes block, each handler is registered with whenModalShows before the action
 * that opens its window. A handler that expects a second window registers the next one itself.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "HighscoreRows.h"
#include "ModalHelper.h"
#include "UrlCatcher.h"
#include "WindowPart.h"
#include "engine/rules/Levels.h"
#include "scores/RecordWin.h"
#include "scores/ScoreCode.h"

namespace veltrane {
namespace {

using test::PartOf;
using test::pressMessageBoxButton;
using test::rowLabel;
using test::whenModalShows;

// The two dialogs over a table whose lines say which level and rank they are, on a fixed
// day in an English locale.
class HighscoreDialogsTest : public ::testing::Test {
protected:
    HighscoreDialogsTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (int level = 0; level < LevelCount; ++level) {
            for (int rank = 1; rank <= RankCount; ++rank) {
                // Level 1, rank 4 becomes "L1R4" with time 40, so a label's text tells which line
                // it came from. Times run from 10 to 100 in each level, which fixes the rank a
                // given win should get.
                table.at(level, rank) = {QStringLiteral("L%1R%2").arg(level).arg(rank),
                                         QStringLiteral("01 Jan 26"), rank * 10};
            }
        }
    }

    // MaxX and MaxY are the highest column and row indexes, so a board of 30 by 16 squares is
    // given as 29 and 15.
    void setBoard(std::int32_t maxX, std::int32_t maxY, std::int32_t mineCount) {
        field.MaxX = maxX;
        field.MaxY = maxY;
        field.MineCount = mineCount;
    }

    // Shows the highscores dialog, runs `whileOpen` in it, then closes it.
    void showHighscores(const std::function<void()>& whileOpen) {
        whenModalShows([&](QWidget*) {
            whileOpen();
            highscores.accept();
        });
        highscores.exec();
    }

    // The dialogs are built from the members above them, so those have to stay declared first.
    Playfield field;
    HighscoreTable table;
    QString playerName;
    TodayFunction today = [] { return QDate(2026, 3, 7); };
    NameDialog inputName{field, playerName, QStringLiteral("https://hall.example/"), today};
    HighscoresDialog highscores{table, field, today};
};

struct TabCase {
    LevelSize board;
    int tab;
};

TEST_F(HighscoreDialogsTest, OpensOnTheTabOfTheLevelInPlayAndBeginnerForAnyOtherField) {
    // The last two cases are near misses: 40 mines on another size, and the Intermediate size with
    // 41 mines. Both fall back to tab 0, so size and mine count must all match.
    for (const TabCase& c :
         {TabCase{{7, 7, 10}, 0}, TabCase{{15, 15, 40}, 1}, TabCase{{29, 15, 99}, 2},
          TabCase{{19, 9, 40}, 0}, TabCase{{15, 15, 41}, 0}}) {
        // The same dialog is shown five times. Going from tab 2 back to 0 shows that the tab is
        // chosen at each showing, not once.
        setBoard(c.board.MaxX, c.board.MaxY, c.board.MineCount);
        showHighscores([&] {
            EXPECT_EQ(PartOf<QTabBar>(highscores, "Tabs")->currentIndex(), c.tab);
            EXPECT_EQ(rowLabel(highscores, "Name", 0)->text(), QStringLiteral("L%1R1").arg(c.tab));
            // Row indexes start at 0 and ranks at 1, so index 9 is rank 10 with time 10 * 10.
            EXPECT_EQ(rowLabel(highscores, "Time", 9)->text(), QStringLiteral("100"));
        });
    }
}

TEST_F(HighscoreDialogsTest, SwitchingTabsRefillsTheSharedRows) {
    showHighscores([&] {
        PartOf<QTabBar>(highscores, "Tabs")->setCurrentIndex(2);
        EXPECT_EQ(rowLabel(highscores, "Name", 4)->text(), QStringLiteral("L2R5"));
        // The right edge of the times stays at 289 after the refill.
        EXPECT_EQ(rowLabel(highscores, "Time", 4)->geometry().right() + 1, 289);
    });
}

TEST_F(HighscoreDialogsTest, ClearAsksAndClearsTheShownLevelAllLevelsOrNothing) {
    // What is pressed, and which levels should be cleared by it. "Escape" stands for the key, the
    // others for buttons of the box.
    struct Answer {
        QString button;
        bool level0;
        bool level1;
        bool level2;
    };
    for (const Answer& answer : {Answer{QStringLiteral("Yes"), false, true, false},
                                 Answer{QStringLiteral("No"), false, false, false},
                                 Answer{QStringLiteral("Escape"), false, false, false},
                                 Answer{QStringLiteral("All"), true, true, true}}) {
        // The answers share one table, so each round keeps a copy to compare with and to put back
        // at its end.
        HighscoreTable before = table;
        QStringList buttons;
        QString title;
        QString text;
        showHighscores([&] {
            PartOf<QTabBar>(highscores, "Tabs")->setCurrentIndex(1);
            // In place before the click below, which does not return until the question box is
            // closed.
            whenModalShows([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                title = box->windowTitle();
                text = box->text();
                for (QAbstractButton* button : box->buttons()) {
                    // Button texts may carry an ampersand that marks the shortcut letter; without
                    // it "&Yes" compares equal to "Yes".
                    buttons << button->text().remove(QLatin1Char('&'));
                }
                EXPECT_EQ(box->defaultButton()->text().remove(QLatin1Char('&')), "Yes");
                if (answer.button == QStringLiteral("Escape")) {
                    QTest::keyClick(box, Qt::Key_Escape);
                } else {
                    pressMessageBoxButton(box, answer.button);
                }
            });
            // Focus is put on Clear first, so finding it on OK afterwards shows that it was moved.
            PartOf<QPushButton>(highscores, "ClearButton")->setFocus();
            PartOf<QPushButton>(highscores, "ClearButton")->click();
            // Whatever the answer, Enter next presses OK and does not ask again.
            EXPECT_EQ(highscores.focusWidget(), PartOf<QPushButton>(highscores, "OkButton"));
            EXPECT_EQ(PartOf<QTabBar>(highscores, "Tabs")->currentIndex(), 1);
            // Read while the dialog is still open: the visible rows must follow the clearing at
            // once, without a new showing.
            EXPECT_EQ(rowLabel(highscores, "Name", 0)->text(),
                      answer.level1 ? QStringLiteral("No entry") : QStringLiteral("L1R1"));
        });
        EXPECT_EQ(title, QStringLiteral("Warning"));
        EXPECT_EQ(text, QStringLiteral("Are you sure? Yes clears the Intermediate highscores, "
                                       "All those of all three levels."));
        EXPECT_EQ(buttons, (QStringList{"Yes", "No", "All"}));
        const bool cleared[3] = {answer.level0, answer.level1, answer.level2};
        for (int level = 0; level < LevelCount; ++level) {
            // Rank 7 stands for its whole level. A cleared line has the fixture's day written with
            // hyphens, 07-Mar-26, and the time 999; an untouched one must equal the copy.
            const THighscoreEntry expected =
                cleared[level]
                    ? THighscoreEntry{QStringLiteral("No entry"), QStringLiteral("07-Mar-26"), 999}
                    : before.at(level, 7);
            EXPECT_EQ(table.at(level, 7), expected) << answer.button.toStdString() << " " << level;
        }
        table = before;
    }
}

TEST_F(HighscoreDialogsTest, NamesAndDatesAreShownAsPlainText) {
    table.at(0, 1) = {QStringLiteral("<b>x</b>"), QStringLiteral("<i>d</i>"), 1};
    showHighscores([&] {
        EXPECT_EQ(rowLabel(highscores, "Name", 0)->text(), QStringLiteral("<b>x</b>"));
        // The format is the real check. text() returns the raw string either way, while a QLabel
        // left on its automatic format would draw the tags as bold or italic.
        EXPECT_EQ(rowLabel(highscores, "Name", 0)->textFormat(), Qt::PlainText);
        EXPECT_EQ(rowLabel(highscores, "Date", 0)->textFormat(), Qt::PlainText);
    });
}

TEST_F(HighscoreDialogsTest, TheNewHighscoreDialogFillsItselfAndPutsTheCodeOnTheClipboard) {
    setBoard(29, 15, 99);
    field.PlaySeconds = 42;
    // Other text goes on the clipboard first, so finding the code there proves that showing the
    // dialog put it there.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    whenModalShows([&](QWidget*) {
        const QString code = QString::fromStdString(MakeScoreCode(42, 29, 15, 99, {2026, 3, 7}));
        EXPECT_EQ(QApplication::clipboard()->text(), code);
        EXPECT_EQ(PartOf<QLabel>(inputName, "CryptLabel")->text(), code);
        EXPECT_EQ(PartOf<QLabel>(inputName, "Label3")->text(),
                  QStringLiteral("You made it in 42 seconds!"));
        // 42 seconds over 99 mines is 0.424, shown as 0.4. The next value is 30 * 16 = 480 squares
        // in 42 seconds, 11.43, shown as 11.4.
        EXPECT_EQ(PartOf<QLabel>(inputName, "SecPerBombValue")->text(), QStringLiteral("0.4"));
        EXPECT_EQ(PartOf<QLabel>(inputName, "SqrPerSecValue")->text(), QStringLiteral("11.4"));
        EXPECT_EQ(PartOf<QLabel>(inputName, "SqrPerSecValue")->geometry().right() + 1, 185);
        // A plain QDialog is rejected by Escape; this one must stay open until it gets its OK.
        QTest::keyClick(&inputName, Qt::Key_Escape);
        EXPECT_TRUE(inputName.isVisible()) << "Escape does nothing";
        QTest::keyClicks(PartOf<QLineEdit>(inputName, "NameBox"), QStringLiteral("Ann"));
        // Return in the name box ends the dialog as OK does, which lets exec() return and leaves
        // the typed name in playerName.
        QTest::keyClick(PartOf<QLineEdit>(inputName, "NameBox"), Qt::Key_Return);
    });
    inputName.exec();
    EXPECT_EQ(playerName, QStringLiteral("Ann"));
}

TEST_F(HighscoreDialogsTest, TheNameIsKeptBetweenShowingsAndLimitedTo30Characters) {
    whenModalShows([&](QWidget*) {
        QTest::keyClicks(PartOf<QLineEdit>(inputName, "NameBox"), QString(31, QLatin1Char('n')));
        EXPECT_EQ(PartOf<QLineEdit>(inputName, "NameBox")->text().size(), 30);
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
    EXPECT_EQ(playerName, QString(30, QLatin1Char('n')));

    whenModalShows([&](QWidget*) {
        // The second showing starts from the name kept by the first.
        EXPECT_EQ(PartOf<QLineEdit>(inputName, "NameBox")->text(), QString(30, QLatin1Char('n')));
        PartOf<QLineEdit>(inputName, "NameBox")->clear();
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
    EXPECT_EQ(playerName, QString()) << "an empty name is accepted";
}

TEST_F(HighscoreDialogsTest, TheNameLimitCountsCharactersAsSeenAndNeverCutsOneInHalf) {
    // 29 letters leave room for exactly one more character, however many code units that one
    // takes.
    const QString a(29, QLatin1Char('a'));
    // Four emoji held together by three zero-width joiners: 4 * 2 + 3 = 11 UTF-16 units that are
    // seen as one character. The smile takes 2 units, the flag 4 and the accented e 2, so a limit
    // counted in units would cut in the wrong place.
    const QString family =
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    const QString smile = QStringLiteral("\U0001F600");
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
    const QString eAcute = QStringLiteral("e\u0301");
    struct Case {
        QString pasted;
        QString kept;
    };
    // With 29 letters the family is the 30th character and fits whole. With 30 letters it is
    // dropped whole, not trimmed to its first person. In the fourth case the family fills the last
    // place and the b after it is lost.
    const Case cases[] = {
        {smile.repeated(31), smile.repeated(30)},
        {a + family, a + family},
        {a + QLatin1Char('a') + family, a + QLatin1Char('a')},
        {a + family + QLatin1Char('b'), a + family},
        {flag.repeated(32), flag.repeated(30)},
        {eAcute.repeated(31), eAcute.repeated(30)},
    };
    for (const Case& c : cases) {
        // The box keeps its text between rounds, so it is emptied first; leftovers would use up
        // part of the limit.
        PartOf<QLineEdit>(inputName, "NameBox")->clear();
        PartOf<QLineEdit>(inputName, "NameBox")->insert(c.pasted);  // what a paste does
        EXPECT_EQ(PartOf<QLineEdit>(inputName, "NameBox")->text(), c.kept)
            << c.pasted.toStdString();
    }
    whenModalShows([&](QWidget*) {
        // Thirty smiles are 60 code units but only 30 characters, so the box is exactly full
        // before x and y are typed.
        PartOf<QLineEdit>(inputName, "NameBox")->setText(smile.repeated(30));
        QTest::keyClicks(PartOf<QLineEdit>(inputName, "NameBox"), QStringLiteral("xy"));
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
    EXPECT_EQ(playerName, smile.repeated(30)) << "typing beyond the limit adds nothing";
}

TEST_F(HighscoreDialogsTest, AWinInNoTimeShowsNoDivisionByZero) {
    field.PlaySeconds = 0;
    whenModalShows([&](QWidget*) {
        EXPECT_EQ(PartOf<QLabel>(inputName, "SecPerBombValue")->text(), QStringLiteral("0.0"));
        // Squares per second would divide by the 0 seconds, so a fixed text stands in its place.
        // Seconds per mine has the time on top and simply gives 0.0.
        EXPECT_EQ(PartOf<QLabel>(inputName, "SqrPerSecValue")->text(), NameDialog::instantText());
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
}

TEST_F(HighscoreDialogsTest, TheHelpMessageHasItsTenLines) {
    const QStringList lines = inputName.helpText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("The score code you got will let you participate"));
    EXPECT_TRUE(lines[2].isEmpty() && lines[5].isEmpty() && lines[7].isEmpty());
    EXPECT_EQ(lines[4], QStringLiteral("enter it together with your name: "));
    // The address is the one given to the constructor, on a line of its own after a leading space.
    EXPECT_EQ(lines[6], QStringLiteral(" https://hall.example/"));
    EXPECT_EQ(lines[9], QStringLiteral("may paste it in another application (CTRL-V)."));

    whenModalShows([&](QWidget*) {
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), inputName.helpHtml());  // the same lines, the address a link
            box->accept();
        });
        // Blocks until the inner handler has accepted the help box; the name dialog must still be
        // open after that.
        PartOf<QPushButton>(inputName, "HelpButton")->click();
        EXPECT_TRUE(inputName.isVisible()) << "still waiting for its OK";
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
}

// The tenth time of level 0 is 100, so 101 seconds does not qualify: RecordWin returns false after
// one message box, and the table is compared whole to show that nothing moved.
TEST_F(HighscoreDialogsTest, ASlowWinOnlyGetsAMessage) {
    const HighscoreTable before = table;
    QString message;
    whenModalShows([&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        pressMessageBoxButton(modal, QStringLiteral("OK"));
    });
    EXPECT_FALSE(RecordWin(0, 101, {table, playerName, inputName, highscores, nullptr, today, {}}));
    EXPECT_EQ(message, QStringLiteral("You made it in 101 seconds!"));
    EXPECT_EQ(table.levels, before.levels);
}

// 35 seconds falls between rank 3 with 30 and rank 4 with 40, so the new line takes rank 4. The
// old ranks 4 to 9 move down one and the old tenth drops out.
TEST_F(HighscoreDialogsTest, AQualifyingWinAsksTheNameInsertsTheLineAndShowsIt) {
    setBoard(15, 15, 40);
    field.PlaySeconds = 35;
    bool kept = false;
    // The callback pins down the order inside RecordWin: the line is already in the table, the
    // name dialog is still visible and the highscores dialog is not yet shown.
    const WinRecording with{table, playerName, inputName, highscores, nullptr, today, [&] {
                                kept = true;
                                EXPECT_TRUE(inputName.isVisible())
                                    << "on the disk before the name dialog goes away";
                                EXPECT_FALSE(highscores.isVisible());
                                EXPECT_EQ(table.at(1, 4).Name, QStringLiteral("Zoë"));
                            }};
    whenModalShows([&](QWidget*) {
        PartOf<QLineEdit>(inputName, "NameBox")->setText(QStringLiteral("Zoë"));
        PartOf<QPushButton>(inputName, "OkButton")->click();
        // Registered before the outer handler returns, so it is in place when the highscores
        // dialog opens as the next modal window.
        whenModalShows([&](QWidget* modal) {
            EXPECT_TRUE(kept) << "kept before the table shows";
            EXPECT_EQ(modal, &highscores);
            EXPECT_EQ(PartOf<QTabBar>(highscores, "Tabs")->currentIndex(), 1);
            EXPECT_EQ(rowLabel(highscores, "Name", 3)->text(), QStringLiteral("Zoë"));
            EXPECT_EQ(rowLabel(highscores, "Name", 4)->text(), QStringLiteral("L1R4"));
            highscores.accept();
        });
    });
    EXPECT_TRUE(RecordWin(1, 35, with));
    // A won line is dated with spaces, 07 Mar 26, unlike the hyphens of a cleared one.
    EXPECT_EQ(table.at(1, 4), (THighscoreEntry{QStringLiteral("Zoë"), "07 Mar 26", 35}));
    EXPECT_EQ(table.at(1, 10).Name, QStringLiteral("L1R9")) << "the old tenth is gone";
}

// The help names the address in force as a link that opens the player's browser, and follows
// an address chosen later.
TEST_F(HighscoreDialogsTest, TheHelpLinksTheHallOfFameAddressToTheBrowser) {
    test::UrlCatcher browser;
    // Sends https addresses opened through QDesktopServices to the catcher instead of a real
    // browser. The setting holds for the whole process and points at a local object, so it is
    // undone below before that object goes away.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    inputName.setHallOfFameAddress(QStringLiteral("https://club.example/hall?x=1&y=2"));
    EXPECT_TRUE(inputName.helpText().contains(QStringLiteral("https://club.example/hall?x=1&y=2")));
    QString shown;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        // Qt's own object name for the label that holds a message box's text. Emitting its signal
        // stands for a click on the link.
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        emit text->linkActivated(QStringLiteral("https://club.example/hall?x=1&y=2"));
        box->accept();
    });
    // The name dialog itself is not shown here; its button still opens the help box and blocks
    // until the handler accepts it.
    PartOf<QPushButton>(inputName, "HelpButton")->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Inside the HTML the ampersand of the address is written as &amp;, while the address that
    // gets opened must have the plain one.
    EXPECT_TRUE(
        shown.contains(QStringLiteral("<a href=\"https://club.example/hall?x=1&amp;y=2\">")))
        << shown.toStdString();
    EXPECT_EQ(browser.opened,
              QList<QUrl>{QUrl(QStringLiteral("https://club.example/hall?x=1&y=2"))});
}

}  // namespace
}  // namespace veltrane
