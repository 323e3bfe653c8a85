/*
 * Drives the custom size dialog with real key presses and clicks and checks its layout, its rule
 * for sizes and what it returns. chooseSize blocks until the dialog closes, so a test first hands
 * its steps to whenDialogShows and then calls chooseSize; the steps run inside the dialog's event
 * loop and must end by closing it. What they read goes into captured locals that are checked
 * afterwards. Sizes hold the highest indices, one less than the boxes show, so 8 x 8 is 7, 7. One
 * dialog serves every showing in a test, so texts and focus can carry over.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "WindowPart.h"
#include "engine/rules/Levels.h"
#include "shell/CustomSizeDialog.h"

namespace veltrane {
namespace {

using test::PartOf;

// Runs `action` on the modal dialog as soon as it is up, from inside its event loop. A
// dialog that never comes up fails the test instead of hanging it. The timer is one of our
// own rather than QTimer::singleShot's, whose hand-over of the functor the static analyser
// takes for a leak.
void whenDialogShows(std::function<void(CustomSizeDialog&)> action, int attemptsLeft = 400) {
    // The application owns the timer, so it is freed even if it never fires. It can only fire once
    // an event loop runs, which here is the one chooseSize starts.
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setSingleShot(true);
    QObject::connect(
        poll, &QTimer::timeout, poll, [poll, action = std::move(action), attemptsLeft]() mutable {
            // The running lambda belongs to this timer's connection, so the timer must outlive the
            // call; deleteLater puts its end off until control is back in the event loop.
            poll->deleteLater();
            auto* modal = qobject_cast<CustomSizeDialog*>(QApplication::activeModalWidget());
            if (modal != nullptr && modal->isVisible()) {
                action(*modal);
            } else if (attemptsLeft > 0) {
                // Each retry makes a new timer with one attempt fewer. At 5 ms apiece, 400
                // attempts come to about two seconds. The action can be moved on because this
                // timer fires just once.
                whenDialogShows(std::move(action), attemptsLeft - 1);
            } else {
                ADD_FAILURE() << "the dialog did not show";
            }
        });
    poll->start(5);
}

// Types over the box's whole text, as a player who selects it first: the first key replaces
// it, so the box passes through each prefix of `text` but is empty only when `text` is.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty()) {
        // keyClicks sends nothing for an empty text, so the selected text has to be deleted by a
        // key of its own.
        QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::keyClicks(box, text);
}

::testing::AssertionResult isLevel(const std::optional<LevelSize>& size, const LevelSize& level) {
    // A missing size gets its own message, so a dialog that chose nothing is not mistaken for one
    // that chose wrongly.
    if (!size) {
        return ::testing::AssertionFailure() << "no size";
    }
    if (size->MaxX == level.MaxX && size->MaxY == level.MaxY &&
        size->MineCount == level.MineCount) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "size is " << size->MaxX << ", " << size->MaxY << ", " << size->MineCount
           << "; expected " << level.MaxX << ", " << level.MaxY << ", " << level.MineCount;
}

constexpr LevelSize Beginner{7, 7, 10};
constexpr LevelSize Expert{29, 15, 99};

// The dialog as start-up creates it; the game at start-up is a Beginner one.
class CustomDialogTest : public ::testing::Test {
protected:
    CustomSizeDialog dialog;
};

// The widgets Tab visits, from `first` round to it again.
QList<QWidget*> tabStops(QWidget* first) {
    QList<QWidget*> stops{first};
    // The focus chain is a ring of all the widgets in the window, labels included, so the walk
    // ends when it is back at the first one, and the filter keeps only those that Tab stops at.
    for (QWidget* next = first->nextInFocusChain(); next != first;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled()) {
            stops.append(next);
        }
    }
    return stops;
}

TEST_F(CustomDialogTest, ControlsStandWhereTheLayoutPutsThem) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom"));
    EXPECT_EQ(dialog.size(), QSize(161, 117));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));

    // QRect::right() is the last column inside the rectangle, so a label that ends before column
    // 56 reports 55; the check adds 1 to compare with the excluded edge.
    struct LabelPlace {
        QLabel* label;
        const char* text;
        int left;
        int top;
        int right;  // excluded
    };
    for (const LabelPlace& place :
         {LabelPlace{PartOf<QLabel>(dialog, "Label1"), "Width:", 25, 12, 56},
          LabelPlace{PartOf<QLabel>(dialog, "Label2"), "Height:", 22, 36, 56},
          LabelPlace{PartOf<QLabel>(dialog, "Label3"), "Mines:", 25, 60, 56}}) {
        EXPECT_EQ(place.label->text(), QString::fromLatin1(place.text));
        EXPECT_EQ(place.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // A label keeps its right edge and row; it may reach further left for a wide font.
        EXPECT_EQ(place.label->geometry().right() + 1, place.right) << place.text;
        EXPECT_LE(place.label->x(), place.left) << place.text;
        EXPECT_EQ(place.label->y(), place.top) << place.text;
        EXPECT_EQ(place.label->height(), 13) << place.text;
    }

    // Each spinner touches its box: the box starts at 67 and is 57 wide, and 67 + 57 = 124 is
    // where the spinner starts. For mines the box takes four digits although the spinner stops at
    // 100, so larger counts have to be typed.
    struct BoxPlace {
        QLineEdit* box;
        UpDownSpinner* spinner;
        const char* text;
        int top;
        int maximum;
        int maxLength;
    };
    for (const BoxPlace& place :
         {BoxPlace{PartOf<QLineEdit>(dialog, "WidthBox"), PartOf<UpDownSpinner>(dialog, "WUpDown"),
                   "8", 8, 48, 3},
          BoxPlace{PartOf<QLineEdit>(dialog, "HeightBox"), PartOf<UpDownSpinner>(dialog, "HUpDown"),
                   "8", 32, 48, 3},
          BoxPlace{PartOf<QLineEdit>(dialog, "BombBox"), PartOf<UpDownSpinner>(dialog, "MUpDown"),
                   "0", 56, 100, 4}}) {
        EXPECT_EQ(place.box->geometry(), QRect(67, place.top, 57, 21));
        EXPECT_EQ(place.box->text(), QString::fromLatin1(place.text)) << "before the first showing";
        EXPECT_EQ(place.box->maxLength(), place.maxLength);
        EXPECT_EQ(place.spinner->geometry(), QRect(124, place.top, 12, 21));
        EXPECT_EQ(place.spinner->maximum(), place.maximum);
    }
    EXPECT_EQ(PartOf<UpDownSpinner>(dialog, "WUpDown")->minimum(), 8);
    EXPECT_EQ(PartOf<UpDownSpinner>(dialog, "HUpDown")->minimum(), 8);
    EXPECT_EQ(PartOf<UpDownSpinner>(dialog, "MUpDown")->minimum(), 0);

    // The line starts 4 pixels left of the dialog and ends at 165, 4 past its width of 161, so
    // neither end shows.
    EXPECT_EQ(PartOf<QFrame>(dialog, "CustomBoxLine")->geometry(), QRect(-4, 82, 169, 2));
    EXPECT_EQ(PartOf<QPushButton>(dialog, "CancelButton")->geometry(), QRect(3, 90, 75, 25));
    EXPECT_EQ(PartOf<QPushButton>(dialog, "ok")->geometry(), QRect(83, 90, 75, 25));
    EXPECT_EQ(PartOf<QPushButton>(dialog, "CancelButton")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(PartOf<QPushButton>(dialog, "ok")->text(), QStringLiteral("OK"));
    EXPECT_TRUE(PartOf<QPushButton>(dialog, "ok")->isDefault());
    const QList<QWidget*> tabOrder{
        PartOf<QPushButton>(dialog, "ok"), PartOf<QPushButton>(dialog, "CancelButton"),
        PartOf<QLineEdit>(dialog, "WidthBox"), PartOf<QLineEdit>(dialog, "HeightBox"),
        PartOf<QLineEdit>(dialog, "BombBox")};
    // Comparing the whole list also proves that the spinners are not Tab stops.
    EXPECT_EQ(tabStops(PartOf<QPushButton>(dialog, "ok")), tabOrder);
}

// Each showing shows the game in force, whatever the boxes held before, and applies nothing
// by itself; it starts in the width box with its text selected.
TEST_F(CustomDialogTest, EachShowingShowsTheGameInForceAndStartsInTheWidthBox) {
    struct Showing {
        const char* what;
        LevelSize inForce;
        QStringList shown;
    };
    // The expected texts are the indices plus one, while the mine count is shown as it is. The
    // order matters: the third showing repeats the second to prove that the width typed and then
    // cancelled there is forgotten.
    const Showing showings[] = {
        {"the first showing at Beginner", Beginner, {"8", "8", "10"}},
        {"during an Expert game", Expert, {"30", "16", "99"}},
        {"after a cancelled edit, the game in force again", Expert, {"30", "16", "99"}},
        {"a count beyond the spinner's 100", {47, 47, 999}, {"48", "48", "999"}},
    };
    QRect placed;
    QSize frameExtra;
    for (const Showing& showing : showings) {
        QStringList shown;
        LevelSize whileOpen{};
        QWidget* focused = nullptr;
        QString selected;
        QList<QColor> colours;
        whenDialogShows([&](CustomSizeDialog& open) {
            shown = {PartOf<QLineEdit>(open, "WidthBox")->text(),
                     PartOf<QLineEdit>(open, "HeightBox")->text(),
                     PartOf<QLineEdit>(open, "BombBox")->text()};
            // Read before anything is typed, so it tells whether filling the boxes has already
            // changed the size in force.
            whileOpen = open.sizeSoFar();
            focused = open.focusWidget();
            selected = PartOf<QLineEdit>(open, "WidthBox")->selectedText();
            for (const QLineEdit* box :
                 {PartOf<QLineEdit>(open, "WidthBox"), PartOf<QLineEdit>(open, "HeightBox"),
                  PartOf<QLineEdit>(open, "BombBox")}) {
                colours.append(box->palette().color(QPalette::Text));
            }
            placed = open.frameGeometry();
            frameExtra = placed.size() - open.size();
            // Left behind for the next showing: an untaken width and the focus elsewhere.
            typeInto(PartOf<QLineEdit>(open, "WidthBox"), QStringLiteral("5"));
            PartOf<QPushButton>(open, "CancelButton")->setFocus();
            // The Beginner showing ends with OK, after the width is put back to 8, and the others
            // end by closing. This way both endings come before a later showing.
            if (showing.inForce.MaxX == Beginner.MaxX) {
                typeInto(PartOf<QLineEdit>(open, "WidthBox"), QStringLiteral("8"));
                QTest::mouseClick(PartOf<QPushButton>(open, "ok"), Qt::LeftButton);
            } else {
                open.close();
            }
        });
        const std::optional<LevelSize> chosen = dialog.chooseSize(showing.inForce);
        EXPECT_EQ(shown, showing.shown) << showing.what;
        // Closing gives no size, and value_or then stands in the size in force, so one check
        // serves both endings.
        EXPECT_TRUE(isLevel(chosen.value_or(showing.inForce), showing.inForce)) << showing.what;
        EXPECT_EQ(whileOpen.MaxX, showing.inForce.MaxX) << showing.what << ": nothing applied";
        EXPECT_EQ(whileOpen.MineCount, showing.inForce.MineCount) << showing.what;
        // The pointer is still good after the dialog has closed, because the fixture keeps the
        // dialog and its boxes alive.
        EXPECT_EQ(focused, PartOf<QLineEdit>(dialog, "WidthBox")) << showing.what;
        EXPECT_EQ(selected, showing.shown.front()) << showing.what;
        for (const QColor& colour : colours) {
            EXPECT_NE(colour, CustomSizeDialog::notTakenColour()) << showing.what;
        }
    }
    // The position is the one from the last showing, as each showing overwrites it.
    // manhattanLength adds the horizontal and vertical distance between the two centres.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's size is not known before the first showing, so allow for it.
    EXPECT_LE((placed.center() - screen.center()).manhattanLength(),
              2 + frameExtra.width() + frameExtra.height())
        << "centred on the screen";
}

// A box whose text the rule does not take shows it in red until the rule takes it.
TEST_F(CustomDialogTest, TextTheRuleDoesNotTakeIsRed) {
    // The steps build on each other, and the colours are read after the whole text is in. The mine
    // limits tried in these tests agree with MaxX * MaxY / 2 rounded down: 20 x 8 gives 19 * 7 / 2
    // = 66 and takes 60, while 10 x 8 gives 9 * 7 / 2 = 31 and does not. With "ab" the height
    // counts as 8, so the 60 stays red too.
    struct Step {
        const char* box;
        const char* typed;
        const char* red;  // the boxes shown red after it: W, H, M
    };
    const Step steps[] = {
        {"WidthBox", "5", "W"},     // out of range
        {"WidthBox", "20", ""},     //
        {"BombBox", "4", "M"},      // too few
        {"BombBox", "60", ""},      // fits 20 x 8
        {"WidthBox", "10", "M"},    // 60 no longer fits 10 x 8
        {"HeightBox", "ab", "HM"},  // not a number: the rule reads 8, not "ab"
        {"HeightBox", "30", ""},    // the bigger field takes the 60 again
        {"WidthBox", "", "W"},      // empty
        {"WidthBox", "49", "W"},   {"WidthBox", "48", ""},
    };
    // Failures are gathered and reported together after the dialog has closed, so one wrong step
    // does not hide the later ones.
    QStringList failures;
    whenDialogShows([&](CustomSizeDialog& open) {
        for (const Step& step : steps) {
            typeInto(PartOf<QLineEdit>(open, step.box), QString::fromLatin1(step.typed));
            QString red;
            // The letters are added in the order W, H, M, and the expected strings have to use the
            // same order.
            for (const auto& [letter, box] : {std::pair{'W', PartOf<QLineEdit>(open, "WidthBox")},
                                              std::pair{'H', PartOf<QLineEdit>(open, "HeightBox")},
                                              std::pair{'M', PartOf<QLineEdit>(open, "BombBox")}}) {
                if (box->palette().color(QPalette::Text) == CustomSizeDialog::notTakenColour()) {
                    red += QLatin1Char(letter);
                }
            }
            if (red != QString::fromLatin1(step.red)) {
                failures << QStringLiteral("after typing '%1': red '%2', expected '%3'")
                                .arg(QString::fromLatin1(step.typed), red,
                                     QString::fromLatin1(step.red));
            }
        }
        open.close();
    });
    static_cast<void>(dialog.chooseSize(Beginner));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CustomDialogTest, TypingRunsTheRuleAtOnceAndTheBoxesKeepTheirTexts) {
    // The rule runs on every key, so prefixes count. Typing 999 on 8 x 8 passes through 9, which
    // is taken, then 99 and 999, which exceed 24, and 9 stays in force. At 48 x 48 the 999 still
    // in the box fits and is taken. Narrowing to 20 then leaves it in force, although 19 * 47 / 2
    // = 446 is less: the rule refuses new counts but does not lower the old one.
    struct Step {
        const char* box;
        const char* typed;
        LevelSize after;
    };
    const Step steps[] = {
        {"WidthBox", "20", {19, 7, 10}},
        {"WidthBox", "5", {19, 7, 10}},   // not taken: keeps 20
        {"WidthBox", "49", {19, 7, 10}},  // not taken
        {"WidthBox", "", {7, 7, 10}},     // empty counts as 8
        {"WidthBox", "ab", {7, 7, 10}},   // so do letters
        {"BombBox", "24", {7, 7, 24}},    // 8 x 8 takes 24
        {"BombBox", "25", {7, 7, 24}},    // but not 25
        {"BombBox", "4", {7, 7, 24}},     // too few
        {"BombBox", "999", {7, 7, 9}},    // its first 9 is taken on the way
        {"WidthBox", "48", {47, 7, 9}},
        {"HeightBox", "48", {47, 47, 999}},  // the shown 999 now fits
        {"WidthBox", "20", {19, 47, 999}},
        {"HeightBox", "10", {19, 9, 999}},
        {"BombBox", "40", {19, 9, 40}},
    };
    QStringList failures;
    whenDialogShows([&](CustomSizeDialog& open) {
        for (const Step& step : steps) {
            typeInto(PartOf<QLineEdit>(open, step.box), QString::fromLatin1(step.typed));
            const ::testing::AssertionResult same = isLevel(open.sizeSoFar(), step.after);
            if (!same) {
                failures << QStringLiteral("after typing '%1': %2")
                                .arg(QString::fromLatin1(step.typed),
                                     QString::fromStdString(same.message()));
            }
        }
        EXPECT_EQ(PartOf<QLineEdit>(open, "BombBox")->text(), QStringLiteral("40"));
        QTest::mouseClick(PartOf<QPushButton>(open, "ok"), Qt::LeftButton);
    });
    const std::optional<LevelSize> chosen = dialog.chooseSize(Beginner);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(isLevel(chosen, {19, 9, 40}));

    QStringList shownNextTime;
    whenDialogShows([&](CustomSizeDialog& open) {
        shownNextTime = {PartOf<QLineEdit>(open, "WidthBox")->text(),
                         PartOf<QLineEdit>(open, "HeightBox")->text(),
                         PartOf<QLineEdit>(open, "BombBox")->text()};
        open.close();
    });
    // Closing must return no size, even though a size was chosen in the showing before.
    EXPECT_FALSE(dialog.chooseSize(*chosen));
    EXPECT_EQ(shownNextTime, (QStringList{"20", "10", "40"}));
}

// Where the box draws its cursor, across the box.
int cursorX(const QLineEdit* box) {
    // The rectangle is in the box's own coordinates, so two readings can be subtracted to get a
    // distance in pixels.
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The largest field takes 1104 mines: the box holds the four digits whole, shows them all,
// and takes no fifth.
TEST_F(CustomDialogTest, TheMineBoxTakesEveryCountTheLargestFieldAllows) {
    whenDialogShows([&](CustomSizeDialog& open) {
        typeInto(PartOf<QLineEdit>(open, "WidthBox"), QStringLiteral("48"));
        typeInto(PartOf<QLineEdit>(open, "HeightBox"), QStringLiteral("48"));
        QLineEdit* mines = PartOf<QLineEdit>(open, "BombBox");
        // Of the prefixes 1, 11, 110 and 1105, the last one taken is 110, since 47 * 47 / 2 = 1104
        // is one short of 1105.
        typeInto(mines, QStringLiteral("1105"));
        EXPECT_TRUE(isLevel(open.sizeSoFar(), {47, 47, 110})) << "one more than the rule takes";
        // The box's limit of four characters drops the last 0, so the rule never sees 11040.
        typeInto(mines, QStringLiteral("11040"));
        EXPECT_EQ(mines->text(), QStringLiteral("1104"));
        EXPECT_TRUE(isLevel(open.sizeSoFar(), {47, 47, 1104}));
        // A text wider than the box would scroll to keep the cursor at its end in view.
        mines->setCursorPosition(0);
        // The distance from the cursor's place at the start to its place at the end equals the
        // text's full width only if the box has not scrolled.
        const int start = cursorX(mines);
        mines->end(false);
        EXPECT_EQ(cursorX(mines) - start, mines->fontMetrics().horizontalAdvance(mines->text()))
            << "every digit shows";
        // Return in a box presses the default button, OK, so this closes the dialog and returns
        // the size.
        QTest::keyClick(mines, Qt::Key_Return);
    });
    EXPECT_TRUE(isLevel(dialog.chooseSize(Beginner), {47, 47, 1104}));
}

TEST_F(CustomDialogTest, ASpinnerStepRunsTheRuleLikeTyping) {
    whenDialogShows([&](CustomSizeDialog& open) {
        QTest::mouseClick(PartOf<UpDownSpinner>(open, "WUpDown"), Qt::LeftButton, {},
                          PartOf<UpDownSpinner>(open, "WUpDown")->upArrowRect().center());
        EXPECT_EQ(PartOf<QLineEdit>(open, "WidthBox")->text(), QStringLiteral("9"));
        EXPECT_EQ(open.sizeSoFar().MaxX, 8);
        // On 9 x 8 the limit is 8 * 7 / 2 = 28, so typing 100 takes 10 on the way and refuses 100.
        // The box shows 100 all the same, and the spinner, already at its maximum, has no step
        // left.
        typeInto(PartOf<QLineEdit>(open, "BombBox"), QStringLiteral("100"));
        QTest::mouseClick(PartOf<UpDownSpinner>(open, "MUpDown"), Qt::LeftButton, {},
                          PartOf<UpDownSpinner>(open, "MUpDown")->upArrowRect().center());
        EXPECT_EQ(PartOf<QLineEdit>(open, "BombBox")->text(), QStringLiteral("100"))
            << "the mine spinner stops at 100";
        QTest::mouseClick(PartOf<QPushButton>(open, "ok"), Qt::LeftButton);
    });
    // OK returns the count in force, 10, and not the 100 in the box or the 28 that would fit.
    EXPECT_TRUE(isLevel(dialog.chooseSize(Beginner), {8, 7, 10}));
}

TEST_F(CustomDialogTest, OkBringsACountLeftFromALargerFieldDownToWhatFits) {
    whenDialogShows([&](CustomSizeDialog& open) {
        typeInto(PartOf<QLineEdit>(open, "WidthBox"), QStringLiteral("30"));
        typeInto(PartOf<QLineEdit>(open, "HeightBox"), QStringLiteral("16"));
        typeInto(PartOf<QLineEdit>(open, "BombBox"), QStringLiteral("200"));
        // 200 is taken because 30 x 16 allows 29 * 15 / 2 = 217.
        EXPECT_TRUE(isLevel(open.sizeSoFar(), {29, 15, 200}));
        typeInto(PartOf<QLineEdit>(open, "WidthBox"), QStringLiteral("8"));
        EXPECT_TRUE(isLevel(open.sizeSoFar(), {7, 15, 200})) << "the rule alone leaves 200";
        QTest::keyClick(PartOf<QLineEdit>(open, "WidthBox"), Qt::Key_Return);
    });
    // Only OK lowers the count, to the 7 * 15 / 2 = 52 that the narrower field allows.
    EXPECT_TRUE(isLevel(dialog.chooseSize(Beginner), {7, 15, 52}));
}

TEST_F(CustomDialogTest, CancelEscapeAndTheCloseBoxChooseNothing) {
    // Three ways out that must all count as a refusal: the Cancel button, Escape pressed inside a
    // box, and closing the window.
    const std::function<void(CustomSizeDialog&)> dismissals[] = {
        [](CustomSizeDialog& open) {
            QTest::mouseClick(PartOf<QPushButton>(open, "CancelButton"), Qt::LeftButton);
        },
        [](CustomSizeDialog& open) {
            QTest::keyClick(PartOf<QLineEdit>(open, "BombBox"), Qt::Key_Escape);
        },
        [](CustomSizeDialog& open) { open.close(); },
    };
    for (const auto& dismiss : dismissals) {
        LevelSize whileOpen{};
        whenDialogShows([&](CustomSizeDialog& open) {
            typeInto(PartOf<QLineEdit>(open, "WidthBox"), QStringLiteral("12"));
            typeInto(PartOf<QLineEdit>(open, "HeightBox"), QStringLiteral("12"));
            typeInto(PartOf<QLineEdit>(open, "BombBox"), QStringLiteral("30"));
            // Taken before the dialog goes away, to prove that the edits had been accepted and
            // that the refusal alone discards them.
            whileOpen = open.sizeSoFar();
            dismiss(open);
        });
        // Expert is passed in each time, so every round starts from the same size and owes nothing
        // to the edits of the round before.
        EXPECT_FALSE(dialog.chooseSize(Expert));
        EXPECT_TRUE(isLevel(whileOpen, {11, 11, 30})) << "the rule ran while the dialog was open";
    }
}

}  // namespace
}  // namespace veltrane
