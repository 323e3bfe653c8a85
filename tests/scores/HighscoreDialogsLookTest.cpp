/*
 * Checks what a player sees of the two score dialogs: label and button geometry, position on the
 * screen, and which button Enter presses. The fixture fills a table with short lines and owns both
 * dialogs as children of a small main window. Each test hands a handler to whenModalShows and then
 * calls exec(), which blocks. The handler measures or presses keys while the dialog is open and
 * has to close it, or exec() would not return. Expectations that need the closed dialog follow
 * after that.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "HighscoreRows.h"
#include "ModalHelper.h"
#include "WindowPart.h"
#include "scores/HighscoresDialog.h"
#include "scores/NameDialog.h"

namespace veltrane {
namespace {

using test::PartOf;
using test::rowLabel;
using test::whenModalShows;

// The two score dialogs as the game owns them: children of a main window that stands in a
// corner of the screen.
class HighscoreDialogsLookTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so both dialogs exist before the locale, the
    // window position and the table rows are set.
    HighscoreDialogsLookTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        mainWindow.setGeometry(20, 30, 150, 100);
        mainWindow.show();
        for (int level = 0; level < LevelCount; ++level) {
            for (int rank = 1; rank <= RankCount; ++rank) {
                table.at(level, rank) = {QStringLiteral("Ann"), QStringLiteral("01 Jan 26"),
                                         rank * 10};
            }
        }
    }
    // The default locale belongs to the whole process, so it goes back to C here; otherwise the
    // Finnish one set by a test below would outlive it.
    ~HighscoreDialogsLookTest() override { QLocale::setDefault(QLocale::c()); }
    HighscoreDialogsLookTest(const HighscoreDialogsLookTest&) = delete;
    HighscoreDialogsLookTest& operator=(const HighscoreDialogsLookTest&) = delete;

    // Shows the highscores dialog, runs `whileOpen` in it, then closes it.
    void showHighscores(const std::function<void()>& whileOpen) {
        // Registered before exec(), because exec() returns only after accept() has ended the
        // dialog.
        whenModalShows([&](QWidget*) {
            whileOpen();
            highscores.accept();
        });
        highscores.exec();
    }

    // Every label of every row shows its whole text, and the columns neither overlap nor
    // reach beyond the tab control or the dialog.
    void expectRowsShownWhole(const char* what) {
        // A width, not a position: the Time label's right edge is compared with it in the
        // control's own coordinates.
        const int paneRight = PartOf<QWidget>(highscores, "HighscoreControl")->width();
        EXPECT_LE(PartOf<QWidget>(highscores, "HighscoreControl")->geometry().right(),
                  highscores.width() - 1)
            << what;
        for (int i = 0; i < RankCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const QLabel* name = rowLabel(highscores, "Name", index);
            const QLabel* date = rowLabel(highscores, "Date", index);
            const QLabel* time = rowLabel(highscores, "Time", index);
            for (const QLabel* label : {name, date, time}) {
                // A label's size hint is the room its text needs, so a smaller label would cut the
                // text off.
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << what << ", rank " << i + 1 << ": '" << label->text().toStdString() << "'";
                EXPECT_GE(label->height(), label->sizeHint().height()) << what;
            }
            // Strictly less, because right() is the last pixel column a widget covers; equal
            // values would mean the two labels share a column.
            EXPECT_LT(name->geometry().right(), date->x()) << what << ", rank " << i + 1;
            EXPECT_LT(date->geometry().right(), time->x()) << what << ", rank " << i + 1;
            EXPECT_LE(time->geometry().right(), paneRight - 1) << what << ", rank " << i + 1;
        }
        EXPECT_LT(PartOf<QPushButton>(highscores, "ClearButton")->geometry().right(),
                  PartOf<QPushButton>(highscores, "OkButton")->x())
            << what;
        // QRect::right() is x + width - 1. An OK button at 225 and 75 wide ends at 299, within the
        // last column, 301, of a dialog 302 wide.
        EXPECT_LE(PartOf<QPushButton>(highscores, "OkButton")->geometry().right(),
                  highscores.width() - 1)
            << what;
    }

    // The order of these members matters. The dialogs are built from the ones above them, and
    // being declared after mainWindow they are destroyed before it. A parent widget deletes the
    // children it still has, which must not happen to members.
    QWidget mainWindow;
    Playfield field;
    HighscoreTable table;
    QString playerName;
    TodayFunction today = [] { return QDate(2026, 9, 7); };
    HighscoresDialog highscores{table, field, today, &mainWindow};
    NameDialog inputName{field, playerName, QStringLiteral("https://hall.example/"), today,
                         &mainWindow};
};

TEST_F(HighscoreDialogsLookTest, ShortLinesKeepTheColumnsAndTheDialogsSize) {
    showHighscores([&] {
        expectRowsShownWhole("short lines");
        EXPECT_EQ(highscores.size(), QSize(302, 239));
        EXPECT_EQ(rowLabel(highscores, "Date", 0)->x(), 200);
        // The + 1 turns the last covered column, 288, into the edge just after it, 289.
        EXPECT_EQ(rowLabel(highscores, "Time", 0)->geometry().right() + 1, 289);
        EXPECT_EQ(PartOf<QPushButton>(highscores, "OkButton")->geometry(), QRect(225, 212, 75, 25));
        EXPECT_EQ(PartOf<QPushButton>(highscores, "ClearButton")->geometry(),
                  QRect(146, 212, 75, 25));
    });
}

TEST_F(HighscoreDialogsLookTest, ALongNameAndALongMonthAreShownWhole) {
    // A locale whose abbreviated month names are long, as a cleared line dates itself there.
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    const QString longDate = ClearedDateText(QDate(2026, 9, 7));
    // Stops here if the Finnish date is no longer than the nine characters of the English one,
    // since the rest would then prove nothing about long dates.
    ASSERT_GT(longDate.size(), QStringLiteral("07-Sep-26").size()) << longDate.toStdString();
    // The long lines go to level 1 only, so the Beginner tab the dialog opens on still has short
    // ones.
    table.at(1, 1) = {QString(30, QLatin1Char('W')), longDate, 999};
    table.at(1, 2) = {QStringLiteral("Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"), longDate, 999};
    QSize sizeOnBeginner;
    showHighscores([&] {
        // Taken while the short Beginner lines show. For the size to stay the same on the next
        // tab, the dialog must already have made room for the long names of level 1.
        sizeOnBeginner = highscores.size();
        expectRowsShownWhole("the Beginner tab");
        PartOf<QTabBar>(highscores, "Tabs")->setCurrentIndex(1);
        expectRowsShownWhole("the Intermediate tab");
        EXPECT_EQ(highscores.size(), sizeOnBeginner) << "switching tabs keeps the size";
    });
    EXPECT_GT(sizeOnBeginner.width(), 302) << "the dialog grew to show the long name";
}

// Both dialogs stand in the middle of the screen, not over the main window in its corner.
TEST_F(HighscoreDialogsLookTest, BothDialogsAreCentredOnTheScreen) {
    const QRect screen = mainWindow.screen()->availableGeometry();
    // Distance between the two centres, across plus down, less the width and height the window
    // frame adds. With a frame adding 8 and 31 pixels, a distance of 20 gives 20 - 39 = -19, which
    // passes. The limit of 2 leaves a pixel of rounding on each axis.
    const auto offCentre = [&](const QWidget& dialog) {
        const QRect frame = dialog.frameGeometry();
        const QSize frameExtra = frame.size() - dialog.size();
        return (frame.center() - screen.center()).manhattanLength() -
               (frameExtra.width() + frameExtra.height());
    };
    int highscoresOffCentre = 0;
    showHighscores([&] { highscoresOffCentre = offCentre(highscores); });
    EXPECT_LE(highscoresOffCentre, 2);

    int inputNameOffCentre = 0;
    whenModalShows([&](QWidget*) {
        inputNameOffCentre = offCentre(inputName);
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
    EXPECT_LE(inputNameOffCentre, 2);
}

// Enter presses the button that has the focus; the default button only takes Enter when
// the focus is elsewhere.
TEST_F(HighscoreDialogsLookTest, EnterPressesAFocusedClearOrHelpButton) {
    QString asked;
    showHighscores([&] {
        // Set before the key press, because the question box opened by Clear blocks inside
        // keyClick() until this handler answers it. "No" leaves the table as it is.
        whenModalShows([&](QWidget* modal) {
            asked = qobject_cast<QMessageBox*>(modal)->text();
            test::pressMessageBoxButton(modal, QStringLiteral("No"));
        });
        PartOf<QPushButton>(highscores, "ClearButton")->setFocus();
        QTest::keyClick(PartOf<QPushButton>(highscores, "ClearButton"), Qt::Key_Return);
        EXPECT_TRUE(highscores.isVisible()) << "Enter did not press OK";
    });
    // Level 0 is the tab in front. The text stays empty if no box appeared, so this also fails
    // when Enter did not reach Clear.
    EXPECT_EQ(asked, HighscoresDialog::clearQuestion(0));

    QString helped;
    whenModalShows([&](QWidget*) {
        // Same nesting as above: the inner handler closes the help box, and only then does the
        // outer one go on to press OK and end exec().
        whenModalShows([&](QWidget* modal) {
            helped = qobject_cast<QMessageBox*>(modal)->text();
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        PartOf<QPushButton>(inputName, "HelpButton")->setFocus();
        QTest::keyClick(PartOf<QPushButton>(inputName, "HelpButton"), Qt::Key_Return);
        EXPECT_TRUE(inputName.isVisible()) << "Enter did not press OK";
        PartOf<QPushButton>(inputName, "OkButton")->click();
    });
    inputName.exec();
    EXPECT_EQ(helped, inputName.helpHtml());
}

}  // namespace
}  // namespace veltrane
