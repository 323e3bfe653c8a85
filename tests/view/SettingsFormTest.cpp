/*
 * Drives the block size dialog as a user would, and checks its layout, the numbers it accepts,
 * adjusts or refuses, the ways to dismiss it, and its keyboard behaviour. The call that shows the
 * dialog returns only once the dialog is closed, so a test first queues its actions with
 * whenModalShows and then makes the call; a timer runs them from inside the dialog's event loop.
 * The fixture's resize callback writes the chosen size into the shared layout and counts its
 * calls, which is how a test sees whether a size was taken.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "WindowPart.h"
#include "view/BlockSizeDialog.h"
#include "widgets/UpDownSpinner.h"

namespace veltrane {
namespace {

using test::PartOf;

// Runs `action` on the modal window of type Window as soon as it is up, from inside its
// event loop. A window that never comes up fails the test instead of hanging it. Deleting
// `owner` drops a watch still waiting. The timer is one of our own rather than
// QTimer::singleShot's, whose hand-over of the functor the static analyser takes for a leak.
template <typename Window>
void whenModalShows(QObject& owner, std::function<void(Window&)> action, int attemptsLeft = 400) {
    auto* poll = new QTimer(&owner);
    poll->setSingleShot(true);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [&owner, poll, action = std::move(action), attemptsLeft]() mutable {
                         // Deletion is deferred because this code runs inside the timer's own
                         // timeout signal; deleting the timer outright would destroy the sender in
                         // mid-signal.
                         poll->deleteLater();
                         // The cast gives null both when no modal window is up and when the active
                         // one has another type. A watch for a message box therefore goes on
                         // waiting while the dialog itself is on top.
                         auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
                         if (modal != nullptr && modal->isVisible()) {
                             action(*modal);
                         } else if (attemptsLeft > 0) {
                             // Each retry is a new timer with one attempt fewer. The default of
                             // 400 gives 401 polls 5 ms apart, so the wait lasts about two seconds
                             // before the failure below. The action is moved along, which is why
                             // the lambda is mutable.
                             whenModalShows<Window>(owner, std::move(action), attemptsLeft - 1);
                         } else {
                             ADD_FAILURE() << "the expected modal window did not show";
                         }
                     });
    poll->start(5);
}

// The widgets Tab visits, from `first` round to it again.
QList<QWidget*> tabStops(QWidget* first) {
    QList<QWidget*> stops{first};
    // The focus chain is a ring, so the walk ends on meeting `first` again. `first` itself is in
    // the list without being checked.
    for (QWidget* next = first->nextInFocusChain(); next != first;
         next = next->nextInFocusChain()) {
        // The chain also holds widgets that Tab skips, such as labels. Visibility is not asked
        // about, because the layout test calls this without showing the form.
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled()) {
            stops.append(next);
        }
    }
    return stops;
}

class SettingsFormTest : public ::testing::Test {
protected:
    // Shows the dialog modally, types the two texts and presses OK, then reads and closes
    // whatever message box follows.
    BlockSizeDialog::Outcome runWith(const QString& width, const QString& height) {
        QObject callWatches;  // a watch for a message box that never came ends with this call
        // The texts are captured by value and typed before the click, all within one poll, so the
        // dialog sees both boxes filled when OK arrives.
        whenModalShows<BlockSizeDialog>(callWatches, [width, height](BlockSizeDialog& dialog) {
            PartOf<QLineEdit>(dialog, "WidthBox")->setText(width);
            PartOf<QLineEdit>(dialog, "HeightBox")->setText(height);
            QTest::mouseClick(PartOf<QPushButton>(dialog, "ok"), Qt::LeftButton);
        });
        // Queued before the dialog opens, since the call below does not return until any message
        // box has been closed. When OK is accepted no box comes, and the waiting timer is deleted
        // with callWatches instead of reporting a failure.
        whenModalShows<QMessageBox>(callWatches, [this](QMessageBox& box) {
            message = box.text();
            messageCaption = box.windowTitle();
            messageButtons = box.buttons().size();
            box.button(QMessageBox::Ok)->click();
        });
        return form.chooseBlockSize(resizeTo());
    }

    // Takes the chosen size as the main window does, and counts the resizes.
    BlockSizeDialog::ResizeTo resizeTo() {
        return [this](std::int32_t width, std::int32_t height) {
            layout.BlockWidth = width;
            layout.BlockHeight = height;
            ++resizes;
        };
    }

    Layout layout;
    // The dialog shows what layout holds at each showing, so layout is declared first: it is built
    // before the form and destroyed after it.
    BlockSizeDialog form{layout};
    int resizes = 0;
    // The three message fields are written only when a box appears. Values from an earlier runWith
    // call stay until then, so a test that loops has to clear what it compares.
    QString message;
    QString messageCaption;
    qsizetype messageButtons = 0;
    QObject watches;  // last, so that no watch outlives what it writes to
};

TEST_F(SettingsFormTest, ControlsStandWhereTheLayoutPutsThem) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(form.size(), QSize(162, 93));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
    EXPECT_EQ(PartOf<QLabel>(form, "Label1")->text(), QStringLiteral("Width:"));
    EXPECT_EQ(PartOf<QLabel>(form, "Label2")->text(), QStringLiteral("Height:"));
    for (const QLabel* label : {PartOf<QLabel>(form, "Label1"), PartOf<QLabel>(form, "Label2")}) {
        // alignment() also carries the vertical flag; the mask leaves just the horizontal part to
        // compare.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    // Labels keep their right edge and row; they may reach further left for a wide font.
    EXPECT_EQ(PartOf<QLabel>(form, "Label1")->geometry().right() + 1, 56);
    // QRect::right() is the last column inside the rectangle, so adding one gives the edge itself:
    // 56, which is 11 pixels short of the boxes at 67.
    EXPECT_EQ(PartOf<QLabel>(form, "Label2")->geometry().right() + 1, 56);
    EXPECT_LE(PartOf<QLabel>(form, "Label1")->x(), 25);
    EXPECT_LE(PartOf<QLabel>(form, "Label2")->x(), 22);
    EXPECT_EQ(PartOf<QLabel>(form, "Label1")->y(), 12);
    EXPECT_EQ(PartOf<QLabel>(form, "Label2")->y(), 36);

    EXPECT_EQ(PartOf<QLineEdit>(form, "WidthBox")->geometry(), QRect(67, 8, 57, 21));
    EXPECT_EQ(PartOf<QLineEdit>(form, "HeightBox")->geometry(), QRect(67, 32, 57, 21));
    // Each spinner begins where its box ends: 67 + 57 = 124, in the same row and with the same
    // height.
    EXPECT_EQ(PartOf<UpDownSpinner>(form, "WUpDown")->geometry(), QRect(124, 8, 12, 21));
    EXPECT_EQ(PartOf<UpDownSpinner>(form, "HUpDown")->geometry(), QRect(124, 32, 12, 21));
    // The line runs from -4 to 165 on a form 162 wide, so neither of its ends can be seen.
    EXPECT_EQ(PartOf<QFrame>(form, "CustomBoxLine")->geometry(), QRect(-4, 58, 169, 2));
    EXPECT_EQ(PartOf<QPushButton>(form, "ok")->geometry(), QRect(83, 66, 75, 25));
    EXPECT_EQ(PartOf<QPushButton>(form, "CancelButton")->geometry(), QRect(3, 66, 75, 25));
    EXPECT_EQ(PartOf<QPushButton>(form, "ok")->text(), QStringLiteral("OK"));
    EXPECT_EQ(PartOf<QPushButton>(form, "CancelButton")->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(PartOf<QPushButton>(form, "ok")->isDefault());

    for (const QLineEdit* box :
         {PartOf<QLineEdit>(form, "WidthBox"), PartOf<QLineEdit>(form, "HeightBox")}) {
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        EXPECT_EQ(box->maxLength(), 3);
    }
    for (const UpDownSpinner* spinner :
         {PartOf<UpDownSpinner>(form, "WUpDown"), PartOf<UpDownSpinner>(form, "HUpDown")}) {
        EXPECT_EQ(spinner->minimum(), 8);
        EXPECT_EQ(spinner->maximum(), 48);
        EXPECT_EQ(spinner->position(), 12);
    }
    // The spinners are missing from this list, so the test also holds that Tab passes them by. OK
    // comes before Cancel although Cancel stands to its left.
    const QList<QWidget*> tabOrder{
        PartOf<QLineEdit>(form, "WidthBox"), PartOf<QLineEdit>(form, "HeightBox"),
        PartOf<QPushButton>(form, "ok"), PartOf<QPushButton>(form, "CancelButton")};
    EXPECT_EQ(tabStops(PartOf<QLineEdit>(form, "WidthBox")), tabOrder);
}

TEST_F(SettingsFormTest, OkTakesBothSizesAndResizes) {
    EXPECT_EQ(runWith(QStringLiteral("24"), QStringLiteral("24")),
              BlockSizeDialog::Outcome::Resized);
    EXPECT_EQ(layout.BlockWidth, 24);
    EXPECT_EQ(layout.BlockHeight, 24);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(form.isVisible());

    // The layout already holds 24 x 24 here, which tells an unconditional resize from one made
    // only when a number changes.
    EXPECT_EQ(runWith(QStringLiteral("24"), QStringLiteral("24")),
              BlockSizeDialog::Outcome::Resized);
    EXPECT_EQ(resizes, 2) << "unchanged numbers still resize";
}

TEST_F(SettingsFormTest, NumbersOutsideTheDialogsRangeAreBroughtIntoIt) {
    struct Case {
        const char* width;
        const char* height;
        std::int32_t blockWidth;
        std::int32_t blockHeight;
    };
    // Widths and heights are each tried below 8 and above 48, and the last case shows that a
    // leading plus sign or blank is still read as a number. No text is longer than the three
    // characters a box holds, since setText would cut it short.
    const Case cases[] = {
        {"5", "49", 8, 48},
        {"0", "-3", 8, 8},
        {"999", "7", 48, 8},
        {"+9", " 47", 9, 47},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runWith(QString::fromLatin1(c.width), QString::fromLatin1(c.height)),
                  BlockSizeDialog::Outcome::Resized);
        EXPECT_EQ(layout.BlockWidth, c.blockWidth) << c.width;
        EXPECT_EQ(layout.BlockHeight, c.blockHeight) << c.height;
    }
}

// A good width beside a bad height is not taken either: taken alone, without the resize,
// it would leave the field drawn and hit-tested at different sizes.
TEST_F(SettingsFormTest, TextThatIsNoWholeNumberIsReportedAndChangesNothing) {
    struct Case {
        const char* width;
        const char* height;
        const char* message;
    };
    // The bad text stands in either box or in both, and includes an empty box and a fraction.
    const Case cases[] = {
        {"ab", "24", "'ab' is not a valid integer value"},
        {"24", "x", "'x' is not a valid integer value"},
        {"", "30", "'' is not a valid integer value"},
        {"30", "1.5", "'1.5' is not a valid integer value"},
        {"w", "h", "'w' is not a valid integer value"},  // one message, for the first box
    };
    for (const Case& c : cases) {
        // No case types 16 as a width or 10 as a height, so a half-taken pair would show: with
        // "24" and "x", a width of 24 would fail the check below.
        layout.BlockWidth = 16;
        layout.BlockHeight = 10;
        // Without this, a box that failed to appear could pass on the text left by the case
        // before.
        message.clear();
        EXPECT_EQ(runWith(QString::fromLatin1(c.width), QString::fromLatin1(c.height)),
                  BlockSizeDialog::Outcome::NotAnInteger);
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        EXPECT_EQ(messageCaption, QStringLiteral("Veltrane"));
        EXPECT_EQ(messageButtons, 1);
        EXPECT_EQ(layout.BlockWidth, 16) << c.width;
        EXPECT_EQ(layout.BlockHeight, 10) << c.height;
        EXPECT_EQ(resizes, 0);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(SettingsFormTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    layout.BlockWidth = 16;
    layout.BlockHeight = 10;
    const std::function<void(BlockSizeDialog&)> dismissals[] = {
        [](BlockSizeDialog& dialog) {
            QTest::mouseClick(PartOf<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
        },
        [](BlockSizeDialog& dialog) {
            QTest::keyClick(PartOf<QLineEdit>(dialog, "WidthBox"), Qt::Key_Escape);
        },
        [](BlockSizeDialog& dialog) { dialog.close(); },
    };
    for (const auto& dismiss : dismissals) {
        QString shownWidth;
        QString shownHeight;
        // Capturing by reference is fine because the locals outlive the modal call below. The
        // texts are read before new ones are typed: from the second round on, the boxes were last
        // left at "40" and "ab", so reading 16 and 10 proves that they were filled again.
        whenModalShows<BlockSizeDialog>(watches, [&](BlockSizeDialog& dialog) {
            shownWidth = PartOf<QLineEdit>(dialog, "WidthBox")->text();
            shownHeight = PartOf<QLineEdit>(dialog, "HeightBox")->text();
            PartOf<QLineEdit>(dialog, "WidthBox")->setText(QStringLiteral("40"));
            // If dismissing the dialog read the boxes, this text would be reported as no integer
            // and the outcome would not be Cancelled.
            PartOf<QLineEdit>(dialog, "HeightBox")->setText(QStringLiteral("ab"));
            dismiss(dialog);
        });
        EXPECT_EQ(form.chooseBlockSize(resizeTo()), BlockSizeDialog::Outcome::Cancelled);
        EXPECT_EQ(shownWidth, QStringLiteral("16")) << "each showing shows the current sizes";
        EXPECT_EQ(shownHeight, QStringLiteral("10"));
        EXPECT_EQ(layout.BlockWidth, 16);
        EXPECT_EQ(layout.BlockHeight, 10);
        EXPECT_EQ(resizes, 0);
    }
}

TEST_F(SettingsFormTest, EnterInABoxPressesOk) {
    whenModalShows<BlockSizeDialog>(watches, [](BlockSizeDialog& dialog) {
        PartOf<QLineEdit>(dialog, "WidthBox")->setText(QStringLiteral("30"));
        // The key goes to the box and not to the button, so this passes only if the dialog hands
        // Return on to OK.
        QTest::keyClick(PartOf<QLineEdit>(dialog, "WidthBox"), Qt::Key_Return);
    });
    EXPECT_EQ(form.chooseBlockSize(resizeTo()), BlockSizeDialog::Outcome::Resized);
    EXPECT_EQ(layout.BlockWidth, 30);
    EXPECT_EQ(resizes, 1);
}

TEST_F(SettingsFormTest, EachShowingStartsInTheWidthBoxWithItsNumberSelected) {
    layout.BlockWidth = 16;
    // The second showing matters most: the first one leaves the focus in the height box.
    for (int showing = 1; showing <= 2; ++showing) {
        QWidget* focused = nullptr;
        QString selected;
        whenModalShows<BlockSizeDialog>(watches, [&](BlockSizeDialog& dialog) {
            // focusWidget() asks the dialog for its own focus child, which does not depend on the
            // platform having made the window active.
            focused = dialog.focusWidget();
            selected = PartOf<QLineEdit>(dialog, "WidthBox")->selectedText();
            PartOf<QPushButton>(dialog, "CancelButton")
                ->setFocus();  // left elsewhere; the next showing starts over
            PartOf<QLineEdit>(dialog, "HeightBox")->setFocus();
            dialog.reject();
        });
        // An empty callback will do, as the watch rejects the dialog and no size is taken.
        form.chooseBlockSize({});
        EXPECT_EQ(focused, PartOf<QLineEdit>(form, "WidthBox")) << "showing " << showing;
        EXPECT_EQ(selected, QStringLiteral("16")) << "showing " << showing;
    }
}

}  // namespace
}  // namespace veltrane
