// Every window and dialog under the pseudo-translation, which makes every text 40 % longer
// and brackets it: no text is cut and no two parts overlap. With no translation the fixed
// dialogs keep their pixels exactly. Set VELTRANE_LAYOUT_SHOTS to a folder to keep a picture
// of each window there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "LayoutFaults.h"
#include "ModalHelper.h"
#include "WindowPart.h"
#include "engine/StoredGames.h"
#include "history/HistoryLocation.h"
#include "replay/HistoryFixture.h"
#include "replay/ReplayList.h"
#include "replay/ReplayWindow.h"
#include "scores/HighscoresDialog.h"
#include "scores/NameDialog.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"
#include "shell/StoreFixture.h"
#include "translations/PlayerLanguage.h"
#include "translations/PseudoTranslator.h"
#include "widgets/TextFit.h"

namespace veltrane {
namespace {

using test::ItemOf;
using test::LayoutFaults;
using test::PartOf;
using test::SaveShot;
using test::whenModalShows;

// Closes a modal dialog as Escape would, or a message box.
void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
    } else {
        modal->close();
    }
}

::testing::AssertionResult showsWhole(QWidget& window, const QString& shot) {
    QCoreApplication::processEvents();
    SaveShot(window, shot);
    const QStringList faults = LayoutFaults(window);
    if (faults.isEmpty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << shot.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The pseudo-translation, installed for the test's life and taken away after it. A developer
// may look at a shipped language instead with VELTRANE_LAYOUT_LANGUAGE (ru, pl, de ...).
struct PseudoLanguage {
    PseudoLanguage() {
        const QString asked = qEnvironmentVariable("VELTRANE_LAYOUT_LANGUAGE");
        LoadPlayerLanguage(asked.isEmpty() ? QStringLiteral("pseudo") : asked);
        InstallPlayerLanguage();
    }
    ~PseudoLanguage() { LoadPlayerLanguage(QString()); }
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;
};

// The game's windows in the pseudo-translation: the language goes in before the main window
// is made, as at start-up.
class PseudoLayoutTest : public ::testing::Test {
protected:
    PseudoLayoutTest() {
        window.centreOnScreen();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Opens a modal window with `open`, checks it and closes it.
    void checkModal(const QString& shot, const std::function<void()>& open,
                    const std::function<void(QWidget*)>& close = closeModal) {
        bool shown = false;
        whenModalShows([&](QWidget* modal) {
            shown = true;
            EXPECT_TRUE(showsWhole(*modal, shot));
            close(modal);
        });
        open();
        EXPECT_TRUE(shown) << shot.toStdString() << " did not show";
    }

    PseudoLanguage language;
    test::FreshStore fresh;
    MainWindow window;
};

TEST_F(PseudoLayoutTest, TheMainWindowAndEveryMenu) {
    EXPECT_TRUE(showsWhole(window, QStringLiteral("main-window")));
    int number = 0;
    for (QAction* item : window.menuBar()->actions()) {
        ++number;
        QMenu* menu = item->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
        EXPECT_GE(menu->width(), menu->sizeHint().width()) << item->text().toStdString();
        EXPECT_TRUE(showsWhole(*menu, QStringLiteral("menu-%1").arg(number)));
        for (QAction* inner : menu->actions()) {
            if (QMenu* submenu = inner->menu(); submenu != nullptr) {
                submenu->popup(menu->mapToGlobal(menu->actionGeometry(inner).topRight()));
                QCoreApplication::processEvents();
                EXPECT_TRUE(showsWhole(*submenu, QStringLiteral("menu-") + inner->objectName()));
                submenu->hide();
            }
        }
        menu->hide();
    }
}

// The narrowest window, whose menu bar is wider than its field, and the widest.
TEST_F(PseudoLayoutTest, TheMainWindowAtTheSmallestBlocksAndAtExpert) {
    whenModalShows([](QWidget* modal) {
        PartOf<QLineEdit>(*modal, "WidthBox")->setText(QStringLiteral("8"));
        PartOf<QLineEdit>(*modal, "HeightBox")->setText(QStringLiteral("8"));
        PartOf<QPushButton>(*modal, "ok")->click();
    });
    ItemOf(window, "Settings")->trigger();
    ASSERT_EQ(window.layoutValues().BlockWidth, 8);
    EXPECT_TRUE(showsWhole(window, QStringLiteral("main-window-8-pixels")));

    ItemOf(window, "Expert")->trigger();
    EXPECT_TRUE(showsWhole(window, QStringLiteral("main-window-expert")));
}

TEST_F(PseudoLayoutTest, TheHintBalloonOverTheField) {
    ItemOf(window, "Hint")->trigger();
    EXPECT_TRUE(showsWhole(window, QStringLiteral("hint")));
}

TEST_F(PseudoLayoutTest, TheFixedDialogs) {
    const struct {
        const char* item;
        const char* shot;
    } dialogs[] = {
        {"CustomLevel", "custom-size"},
        {"Settings", "tile-size"},
        {"HighscoreLabel", "highscores"},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.item);
        checkModal(QString::fromLatin1(dialog.shot),
                   [&] { ItemOf(window, dialog.item)->trigger(); });
    }
    checkModal(
        QStringLiteral("new-highscore"), [this] { window.inputNameDialog()->exec(); },
        [](QWidget* modal) { PartOf<QPushButton>(*modal, "OkButton")->click(); });
}

TEST_F(PseudoLayoutTest, TheMessageBoxes) {
    checkModal(QStringLiteral("about"), [this] { ItemOf(window, "About")->trigger(); });

    // A tile size that is no number.
    whenModalShows([this](QWidget* modal) {
        PartOf<QLineEdit>(*modal, "WidthBox")->setText(QStringLiteral("x"));
        whenModalShows([](QWidget* message) {
            EXPECT_TRUE(showsWhole(*message, QStringLiteral("not-an-integer")));
            closeModal(message);
        });
        PartOf<QPushButton>(*modal, "ok")->click();
    });
    ItemOf(window, "Settings")->trigger();

    // The question before a table is cleared.
    whenModalShows([](QWidget* modal) {
        whenModalShows([modal](QWidget* question) {
            EXPECT_TRUE(showsWhole(*question, QStringLiteral("clear-question")));
            closeModal(question);
            PartOf<QPushButton>(*modal, "OkButton")->click();
        });
        PartOf<QPushButton>(*modal, "ClearButton")->click();
    });
    ItemOf(window, "HighscoreLabel")->trigger();

    // The hall of fame's help from the new-highscore dialog.
    whenModalShows([](QWidget* modal) {
        whenModalShows([modal](QWidget* help) {
            EXPECT_TRUE(showsWhole(*help, QStringLiteral("hall-of-fame-help")));
            closeModal(help);
            PartOf<QPushButton>(*modal, "OkButton")->click();
        });
        PartOf<QPushButton>(*modal, "HelpButton")->click();
    });
    window.inputNameDialog()->exec();
}

TEST_F(PseudoLayoutTest, TheInputDialogs) {
    checkModal(QStringLiteral("board-id"), [this] { ItemOf(window, "PlayBoardId")->trigger(); });
    checkModal(QStringLiteral("hall-of-fame-address"),
               [this] { ItemOf(window, "HallOfFameAddress")->trigger(); });
}

// Runs `action` on the first modal window of class `Modal` to come up, from inside its event
// loop; gives up after about four seconds.
template <typename Modal>
void whenModalIs(std::function<void(Modal*)> action, int attemptsLeft = 400) {
    QTimer::singleShot(10, [action = std::move(action), attemptsLeft]() mutable {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
        } else if (attemptsLeft > 0) {
            whenModalIs<Modal>(std::move(action), attemptsLeft - 1);
        }
    });
}

// The note that waits for the hall of fame, and the sentences that answer.
TEST_F(PseudoLayoutTest, TheHallOfFameNotes) {
    // A service that takes the connection and never answers, until the client gives up.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    window.setHallOfFameTimeoutMs(300);
    whenModalShows([&silent](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        dialog->accept();
    });
    ItemOf(window, "HallOfFameAddress")->trigger();

    bool waited = false;
    bool answered = false;
    whenModalIs<QProgressDialog>([&](QProgressDialog* note) {
        waited = true;
        EXPECT_TRUE(showsWhole(*note, QStringLiteral("hall-of-fame-waiting")));
    });
    whenModalIs<QMessageBox>([&](QMessageBox* answer) {
        answered = true;
        EXPECT_TRUE(showsWhole(*answer, QStringLiteral("hall-of-fame-failed")));
        answer->accept();
    });
    ItemOf(window, "BoardOfTheDay")->trigger();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(answered);

    checkModal(QStringLiteral("hall-of-fame-not-in-history"),
               [this] { window.sendToHallOfFame(999'999); });
}

TEST_F(PseudoLayoutTest, StatisticsAndHelp) {
    window.statisticsItemChosen();
    QWidget* statistics = window.statisticsWindow();
    ASSERT_TRUE(statistics->isVisible());
    EXPECT_TRUE(showsWhole(*statistics, QStringLiteral("statistics")));
    statistics->close();

    HelpWindow* help = ShowHelp(&window, HelpFilePath());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(showsWhole(*help, QStringLiteral("help")));
    help->close();
}

TEST_F(PseudoLayoutTest, TheReplaysListAndAReplay) {
    std::vector<test::HistoryRow> rows;
    for (const test::StoredGame& game : test::StoredGames()) {
        test::HistoryRow row;
        row.board = QString::fromStdString(game.board);
        row.moves = QString::fromStdString(game.moves);
        row.gestures = QString::fromStdString(game.gestures);
        row.result = QString::fromStdString(game.result);
        rows.push_back(row);
    }
    QTemporaryDir folder;
    const QString historyFile = folder.filePath(QStringLiteral("history.sqlite"));
    test::WriteHistory(historyFile, rows);
    TileSet tiles;
    tiles.LoadTileImages();
    ReplayList list(historyFile, tiles, [](const MineLayout&) {});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_TRUE(list.selectGame(1));
    EXPECT_TRUE(showsWhole(list, QStringLiteral("replays")));

    list.watch();
    const QList<ReplayWindow*> replays = list.findChildren<ReplayWindow*>();
    ASSERT_EQ(replays.size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(replays.front()));
    replays.front()->seekToMs(1'000'000);
    EXPECT_TRUE(showsWhole(*replays.front(), QStringLiteral("replay")));
    delete replays.front();
}

// The rule on a dialog of its own: a caption too long for its place widens the whole layout
// by one factor, so that its neighbour stays beside it, everything stays inside and the
// buttons keep their order; a right-aligned caption grows leftwards only into free room.
TEST(FitDialogToTexts, StretchesTheLayoutUntilEveryTextShows) {
    const PseudoLanguage language;
    QDialog dialog;
    dialog.setFixedSize(150, 60);
    auto* caption = new QLabel(QStringLiteral("A rather long caption"), &dialog);
    caption->setGeometry(4, 4, 60, 13);
    auto* box = new QLineEdit(&dialog);
    box->setGeometry(70, 2, 40, 21);
    auto* right = new QLabel(QStringLiteral("Right edge:"), &dialog);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setGeometry(10, 30, 50, 13);
    auto* ok = new QPushButton(QStringLiteral("Go"), &dialog);
    ok->setGeometry(110, 32, 36, 25);

    FitDialogToTexts(dialog);
    EXPECT_GT(dialog.width(), 150);
    EXPECT_EQ(dialog.height(), 60) << "no text needed more height";
    EXPECT_TRUE(LayoutFaults(dialog).isEmpty()) << LayoutFaults(dialog).join(u'\n').toStdString();
    EXPECT_GE(box->x(), caption->x() + caption->width()) << "the box stays right of the caption";
    EXPECT_GE(right->x(), 4) << "the right-aligned caption keeps a margin";
    EXPECT_GE(ok->x(), right->x() + right->width()) << "the button stays right of its caption";

    // Fitted once, the dialog has room for every text: fitting again changes nothing.
    const QSize fitted = dialog.size();
    FitDialogToTexts(dialog);
    EXPECT_EQ(dialog.size(), fitted);
}

// A right-aligned caption with free room to its left takes that room and moves nothing.
TEST(FitDialogToTexts, ARightAlignedCaptionGrowsIntoTheRoomBesideIt) {
    const PseudoLanguage language;
    QDialog dialog;
    dialog.setFixedSize(150, 40);
    auto* caption = new QLabel(QStringLiteral("Long caption:"), &dialog);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(70, 10, 30, 13);
    auto* box = new QLineEdit(&dialog);
    box->setGeometry(104, 6, 40, 21);
    ASSERT_LT(caption->fontMetrics().horizontalAdvance(caption->text()), 90);

    FitDialogToTexts(dialog);
    EXPECT_EQ(dialog.size(), QSize(150, 40));
    EXPECT_EQ(caption->x() + caption->width(), 100) << "its text still ends where it did";
    EXPECT_EQ(box->geometry(), QRect(104, 6, 40, 21));
    EXPECT_TRUE(LayoutFaults(dialog).isEmpty()) << LayoutFaults(dialog).join(u'\n').toStdString();
}

// A translator that makes one text far longer than any other, over the pseudo-translation.
class OneLongText : public QTranslator {
public:
    OneLongText(const char* context, const char* source) : context_(context), source_(source) {}
    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        if (qstrcmp(context, context_) != 0 || qstrcmp(sourceText, source_) != 0) {
            return {};
        }
        return QString::fromUtf8(sourceText).repeated(3);
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    const char* context_;
    const char* source_;
};

// The time's sentence is written only when the dialog shows; the dialog was fitted for it.
TEST(FitDialogToTexts, TheNewHighscoreDialogHasRoomForTheLongestTime) {
    const PseudoLanguage language;
    OneLongText longTime("veltrane::NameDialog", "You made it in %n seconds!");
    QCoreApplication::installTranslator(&longTime);
    Playfield field;
    field.PlaySeconds = 999;
    QString name;
    NameDialog dialog(field, name, QStringLiteral("https://hall.example/"),
                      [] { return QDate(2026, 3, 7); });
    whenModalShows([](QWidget* modal) {
        EXPECT_TRUE(showsWhole(*modal, QStringLiteral("new-highscore-long-time")));
        PartOf<QPushButton>(*modal, "OkButton")->click();
    });
    dialog.exec();
    QCoreApplication::removeTranslator(&longTime);
}

TEST(FitDialogToTexts, GrowsDownwardsForAWrappedText) {
    const PseudoLanguage language;
    QDialog dialog;
    dialog.setFixedSize(120, 50);
    auto* text = new QLabel(QStringLiteral("A sentence that wraps onto several lines in its place"),
                            &dialog);
    text->setWordWrap(true);
    text->setGeometry(4, 4, 112, 13);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(40, 22, 40, 25);

    FitDialogToTexts(dialog);
    EXPECT_GT(dialog.height(), 50);
    EXPECT_GE(ok->y(), text->y() + text->height()) << "the button moves below the text";
    EXPECT_TRUE(LayoutFaults(dialog).isEmpty()) << LayoutFaults(dialog).join(u'\n').toStdString();
}

// The store keeps a cleared line's name in English, whatever language the table speaks.
TEST(PseudoTexts, AClearedLineReadsInThePlayersLanguageAndStaysEnglishInTheTable) {
    const PseudoLanguage language;
    HighscoreTable table;
    for (LevelTable& level : table.levels) {
        ClearLevel(level, QStringLiteral("07-Mar-26"));
    }
    table.at(0, 1).Name = QStringLiteral("Ann");
    Playfield field;
    HighscoresDialog dialog(table, field, [] { return QDate(2026, 3, 7); });
    whenModalShows([](QWidget* modal) {
        EXPECT_EQ(PartOf<QLabel>(*modal, "NameLabel1")->text(), QStringLiteral("Ann"));
        EXPECT_EQ(PartOf<QLabel>(*modal, "NameLabel2")->text(),
                  PseudoText(QStringLiteral("No entry")));
        closeModal(modal);
    });
    dialog.exec();
    EXPECT_EQ(table.at(0, 2).Name, QStringLiteral("No entry"));
}

TEST(ShownButtonText, DropsEachMnemonicMarkAndShowsADoubledOneOnce) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"&Yes", "Yes"},      {"E&xit", "Exit"},          {"Fish && Chips", "Fish & Chips"},
        {"&&&Both", "&Both"}, {"Ends in &", "Ends in &"}, {"", ""},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(ShownButtonText(QString::fromUtf8(one.text)), QString::fromUtf8(one.shown))
            << one.text;
    }
}

// In English the dialogs keep the pixels of their layouts, even where a text would like more.
TEST(EnglishLayout, FixedDialogsKeepTheirPixels) {
    ASSERT_TRUE(PlayerLanguageName().isEmpty());
    const test::FreshStore fresh;
    MainWindow window;
    const struct {
        QDialog* dialog;
        QSize size;
        const char* button;
        QRect place;
    } dialogs[] = {
        {window.customDialog(), {161, 117}, "ok", {83, 90, 75, 25}},
        {window.settingsDialog(), {162, 93}, "ok", {83, 66, 75, 25}},
        {window.inputNameDialog(), {243, 210}, "OkButton", {166, 182, 75, 25}},
        {window.highscoresDialog(), {302, 239}, "OkButton", {225, 212, 75, 25}},
    };
    for (const auto& expected : dialogs) {
        ASSERT_NE(expected.dialog, nullptr);
        SCOPED_TRACE(expected.dialog->objectName().toStdString());
        whenModalShows([&](QWidget* modal) {
            EXPECT_EQ(modal->size(), expected.size);
            EXPECT_EQ(PartOf<QPushButton>(*modal, expected.button)->geometry(), expected.place);
            closeModal(modal);
        });
        expected.dialog->exec();
    }

    QDialog tight;
    tight.setFixedSize(50, 20);
    auto* label = new QLabel(QStringLiteral("Far too long for its place"), &tight);
    label->setGeometry(0, 0, 10, 13);
    FitDialogToTexts(tight);
    EXPECT_EQ(tight.size(), QSize(50, 20));
    EXPECT_EQ(label->geometry(), QRect(0, 0, 10, 13));
}

}  // namespace
}  // namespace veltrane
