/*
 * Drives a spinner and its text box with simulated clicks and keys, then reads the result from the
 * box, the spinner's position and its painted picture. Each test gets a fresh fixture, with the
 * box showing 12 and the range 8 to 48. The number lives in two places, so the tests set one and
 * check the other: text put in the box steers the next step, and a position set on the spinner
 * rewrites the text.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "widgets/UpDownSpinner.h"

namespace veltrane {
namespace {

// A box of three characters with its spinner, 8 to 48 like the size boxes.
class UpDownSpinnerTest : public ::testing::Test {
protected:
    UpDownSpinnerTest() {
        box->setMaxLength(3);
        box->setGeometry(0, 0, 57, 21);
        spinner->setGeometry(57, 0, 12, 21);
        window.show();
    }

    void clickUp() {
        QTest::mouseClick(spinner, Qt::LeftButton, {}, spinner->upArrowRect().center());
    }
    void clickDown() {
        QTest::mouseClick(spinner, Qt::LeftButton, {}, spinner->downArrowRect().center());
    }

    // Members are built in this order, which matters: the box needs the window as its parent, and
    // the spinner needs the box. The window deletes the box as its child, so no delete is written
    // here.
    QWidget window;
    QLineEdit* box = new QLineEdit(QStringLiteral("12"), &window);
    UpDownSpinner* spinner = new UpDownSpinner(box, 8, 48, &window);
};

TEST_F(UpDownSpinnerTest, ArrowsAndArrowKeysStepTheShownNumberWithinTheRange) {
    struct Case {
        const char* shown;
        bool up;
        bool byKey;
        const char* after;
    };
    // The step is taken from the shown number before the range is applied: 60 down is 59, then 48,
    // not 47, and 3 up is 4, then 8, not 9. A leading blank does not stop the text from being read
    // as a number.
    const Case cases[] = {
        {"12", true, false, "13"}, {"12", false, false, "11"}, {"12", true, true, "13"},
        {"12", false, true, "11"}, {"48", true, false, "48"},  {"8", false, false, "8"},
        {"48", true, true, "48"},  {"8", false, true, "8"},    {"47", true, false, "48"},
        {"9", false, true, "8"},   {"60", true, false, "48"},  {"60", false, false, "48"},
        {"3", true, false, "8"},   {"-5", false, true, "8"},   {" 20", true, false, "21"},
    };
    for (const Case& c : cases) {
        box->setText(QString::fromLatin1(c.shown));
        if (c.byKey) {
            QTest::keyClick(box, c.up ? Qt::Key_Up : Qt::Key_Down);
        } else if (c.up) {
            clickUp();
        } else {
            clickDown();
        }
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after))
            << c.shown << (c.up ? " up" : " down") << (c.byKey ? " by key" : " by arrow");
        EXPECT_EQ(spinner->position(), box->text().toInt());
    }
}

TEST_F(UpDownSpinnerTest, StepsFromItsOwnPositionWhenTheBoxHoldsNoNumber) {
    spinner->setPosition(30);
    for (const char* text : {"", "ab", "1x"}) {
        box->setText(QString::fromLatin1(text));
        clickUp();
        EXPECT_EQ(box->text(), QStringLiteral("31")) << '"' << text << '"';
        // The click moved the position to 31, so without this the next text would step to 32.
        spinner->setPosition(30);
    }
}

TEST_F(UpDownSpinnerTest, SettingThePositionWritesTheBoxBroughtIntoRange) {
    spinner->setPosition(20);
    EXPECT_EQ(box->text(), QStringLiteral("20"));
    spinner->setPosition(100);
    EXPECT_EQ(spinner->position(), 48);
    EXPECT_EQ(box->text(), QStringLiteral("48"));
    spinner->setPosition(0);
    EXPECT_EQ(box->text(), QStringLiteral("8"));
}

TEST_F(UpDownSpinnerTest, WritingTheBoxRaisesItsChangeSignalOncePerChange) {
    QSignalSpy changed(box, &QLineEdit::textChanged);
    clickUp();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("13"));
    box->setText(QStringLiteral("48"));
    // Setting the text to 48 raised the signal itself, which must not be counted against the
    // click.
    changed.clear();
    clickUp();
    EXPECT_EQ(changed.count(), 0) << "at the top the box keeps its text";
}

TEST_F(UpDownSpinnerTest, TypingIsLimitedOnlyByThreeCharacters) {
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("9999"));
    EXPECT_EQ(box->text(), QStringLiteral("999")) << "no range check on typing";
    box->clear();
    QTest::keyClicks(box, QStringLiteral("abcd"));
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
}

TEST_F(UpDownSpinnerTest, TakesNoFocusSoClickingAnArrowLeavesItInTheBox) {
    box->setFocus();
    clickUp();
    // This asks which child holds the focus within its window, so the check does not depend on the
    // window being active.
    EXPECT_EQ(window.focusWidget(), box);
}

TEST_F(UpDownSpinnerTest, ThePressedArrowLooksDifferentFromTheOther) {
    const QImage released = spinner->grab().toImage();
    // The arrow rectangles are in widget pixels and cut the pictures below, so the picture must
    // have exactly one pixel for each of them.
    ASSERT_EQ(released.size(), QSize(12, 21));
    QTest::mousePress(spinner, Qt::LeftButton, {}, spinner->upArrowRect().center());
    const QImage pressed = spinner->grab().toImage();
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, spinner->upArrowRect().center());
    const QRect up = spinner->upArrowRect();
    const QRect down = spinner->downArrowRect();
    EXPECT_NE(pressed.copy(up), released.copy(up));
    EXPECT_EQ(pressed.copy(down), released.copy(down));
    EXPECT_EQ(spinner->grab().toImage(), released) << "released again";
    // The two halves show different arrows.
    EXPECT_NE(released.copy(up),
              released.copy(down.adjusted(0, 0, 0, up.height() - down.height())));
}

}  // namespace
}  // namespace veltrane
