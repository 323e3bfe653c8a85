#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>

#include "scores/HallOfFame.h"
#include "scores/HighscoreStore.h"
#include "scores/RecordWin.h"
#include "store/StoreLocation.h"
#include "view/Pictures.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

namespace {

// Differs from run to run; random_device alone may be unavailable on some systems.
std::uint32_t seedFromClock() {
    auto seed = static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        seed ^= std::random_device{}();
    } catch (const std::exception&) {
        // the clock alone is enough to make runs differ
    }
    return seed;
}

}  // namespace

namespace {

std::string UtcNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Veltrane"));
    // A fixed single border with a system menu and a minimise box, but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(MainIcon());

    fieldView_ = new FieldView(session_.field(), layout_, tiles_, this);
    setCentralWidget(fieldView_);
    fieldView_->setMouseTracking(
        true);  // the pressed square follows the pointer with no button held
    fieldView_->installEventFilter(this);
    gestures_.setPressedLookListener([this](std::int32_t x, std::int32_t y, bool pressed) {
        fieldView_->showPressedLook(x, y, pressed);
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    createMenu();

    clockTimer_.setInterval(1000);
    clockTimer_.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        session_.refreshClock();
        clockTimer_.stop();
        followGameClock();
    });
    connect(fieldView_, &FieldView::faceClicked, this, [this] { InitGame(); });
    fieldView_->setFocus();  // the keys of keyboard play go to the field
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                applicationFocusChanged(state == Qt::ApplicationActive);
            });

    readStoreAndStart();
    prepareDialogs();
    // Games an earlier run kept while the history was busy are written once the window runs.
    QTimer::singleShot(0, &history_, &GameHistory::resumePending);
}

MainWindow::~MainWindow() {
    writeStoreAtExit();
}

void MainWindow::readStoreAndStart() {
    // Every value that can be read is taken, whatever else the store holds or lacks; a level
    // of which it holds nothing starts as Clear leaves it, so that a first run takes wins.
    const StoreValues stored = store_.read();
    store_.create();
    ReadSettings(stored, layout_, settings_);
    LoadHighscores(stored, highscores_, ClearedDateText(Today()));
    store_.checkTaken(stored, storeValues());
    showAccessibilitySettings();
    random_.seed(seedFromClock());
    session_.reseedNoGuess(seedFromClock());
    session_.setQuestionMarks(settings_.QueMarks);
    marksItem_->setChecked(settings_.QueMarks);  // the menu shows the setting; it does not keep it
    noGuessBoardsItem_->setChecked(settings_.NoGuessBoards);
    pauseOnFocusLossItem_->setChecked(settings_.PauseOnFocusLoss);
    InitGame();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (nameDialog_.made() && nameDialog_->isVisible()) {
        nameDialog_->takeTypedName();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::writeStoreAtExit() {
    session_.abandon();
    writeStore();
}

StoreValues MainWindow::storeValues() const {
    StoreValues values;
    WriteSettings(values, layout_, settings_);
    SaveHighscores(values, highscores_);
    return values;
}

void MainWindow::writeStore() {
    // A store that cannot be written is not reported; play and shut-down go on.
    store_.write(storeValues());
}

// Each dialog is made the first time a handler needs it rather than at start-up, where
// making all four cost several milliseconds of every start for windows that most runs
// never open. Once made, a dialog lives, hidden between uses, until shut-down.
void MainWindow::prepareDialogs() {
    customSizeDialog_.makeWith([this] { return new CustomSizeDialog(this); });
    highscoresDialog_.makeWith(
        [this] { return new HighscoresDialog(highscores_, session_.field(), Today, this); });
    nameDialog_.makeWith([this] {
        return new NameDialog(session_.field(), playerName_,
                              HallOfFameAddress(settings_.HallOfFameUrl), Today, this);
    });
    blockSizeDialog_.makeWith([this] { return new BlockSizeDialog(layout_, this); });
    statisticsWindow_.makeWith([this] {
        auto* window = new StatisticsWindow(history_, this);
        connect(&history_, &GameHistory::gameRecorded, window, &StatisticsWindow::refresh);
        // Games kept while the history was busy may be written at any time.
        connect(&history_, &GameHistory::gameRecorded, window, [this] { noteHistoryProblem(); });
        return window;
    });
}

GameSession::Setup MainWindow::sessionSetup() {
    GameSession::Setup setup;
    setup.wallClock = UtcNow;
    setup.pointerTrail = [this] { return gestureRecorder_.text(); };
    // Most boards take milliseconds; the wait cursor is for the high custom densities.
    setup.noGuessSearching = [](bool searching) {
        if (searching) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    };
    return setup;
}

void MainWindow::InitGame() {
    // The mode is the setting's when the game starts; the board then waits for the first
    // opening in the no-guess mode.
    startGame(veltrane::NewGame::deal(
        session_.level(), settings_.NoGuessBoards ? GameMode::NoGuess : GameMode::Classic));
}

void MainWindow::startGame(const veltrane::NewGame& what) {
    session_.start(what);
    followSolver(true);
    showGameInPlayMode();
    gestureRecorder_.startGame();
    followGameClock();
    noteHistoryProblem();
}

void MainWindow::applyMove(const Move& move) {
    afterMoves(session_.apply(move));
}

// The win's finish has been drawn by the move and its record kept; the dialogs come after
// it, and the name typed there joins the record.
void MainWindow::afterMoves(const SessionResult& result) {
    if (result.move.changed) {
        followSolver(false);
    }
    followGameClock();
    if (result.recordId || result.move.won || result.move.lost) {
        noteHistoryProblem();
    }
    if (result.noGuessGaveUp) {
        showGameInPlayMode();  // played, and kept, as a classic deal
        // Shown once the opening that asked for the board has been carried out. The time the
        // message stays open is no play: the clock stands meanwhile and starts when it closes.
        clockTimer_.stop();
        QTimer::singleShot(0, this, [this] {
            QMessageBox::information(this, QApplication::applicationName(),
                                     tr("No no-guess board of this size was found in time, so "
                                        "this game is a classic deal."));
            session_.restartClock();
            followGameClock();
        });
    }
    announceMoveEffect(result);
    const Playfield& field = session_.field();
    if (result.move.won) {
        const int level = LevelIndex(field.MaxX, field.MaxY, field.MineCount);
        if (level != NoLevel) {
            recordWin(level);
        }
    }
    noteEndForHallOfFame(result);
}

void MainWindow::followGameClock() {
    if (!session_.game().clockRunning()) {
        clockTimer_.stop();
    } else if (!clockTimer_.isActive()) {
        clockTimer_.start(static_cast<int>(session_.game().msToNextSecond()));
    }
}

void MainWindow::noteHistoryProblem() {
    if (statisticsWindow_.made()) {
        statisticsWindow_->setHistoryProblem(history_.problem());
    }
}

std::array<QAction*, 3> MainWindow::fixedLevelItems() const {
    return {beginnerItem_, intermediateItem_, expertItem_};
}

QAction* MainWindow::levelItemFor(const LevelSize& size) const {
    const int level = LevelIndex(size.MaxX, size.MaxY, size.MineCount);
    return level == NoLevel ? customLevelItem_
                            : fixedLevelItems().at(static_cast<std::size_t>(level));
}

namespace {

std::optional<MouseButton> gestureButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != fieldView_) {
        return QMainWindow::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (keepClickFromPausedField(type, *mouse)) {
        return true;
    }
    // Floor, not truncation: a pointer half a pixel left of the client area is off it.
    const auto X = static_cast<std::int32_t>(std::floor(mouse->position().x()));
    const auto Y = static_cast<std::int32_t>(std::floor(mouse->position().y()));
    if (type == QEvent::MouseMove) {
        gestureRecorder_.move(X, Y);
        return true;
    }
    const std::optional<MouseButton> button = gestureButton(mouse->button());
    if (!button) {
        return false;
    }
    // The second press of a double-click is one more press.
    if (type == QEvent::MouseButtonRelease) {
        afterMoves(session_.finish(gestureRecorder_.release(*button, X, Y)));
    } else {
        cursor_.hide();  // the mouse has taken over until the next cursor key
        showKeyboardCursor();
        afterMoves(session_.finish(gestureRecorder_.press(*button, X, Y)));
    }
    return true;
}

// The client area is as wide as the window, and so is the menu bar: it must not be too
// narrow to show every menu, or the last ones hide behind an overflow button.
int MainWindow::menuBarWidthNeeded() const {
    QMenuBar* bar = menuBar();
    if (bar->isNativeMenuBar()) {
        return 0;  // shown by the desktop, outside the window
    }
    bar->ensurePolished();
    int right = 0;
    for (QAction* item : bar->actions()) {
        if (item->isVisible()) {
            right = std::max(right, bar->actionGeometry(item).right() + 1);
        }
    }
    const QStyle* style = bar->style();
    return right + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
           style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
}

void MainWindow::FieldResize() {
    fieldView_->setLeastClientWidth(menuBarWidthNeeded());
    fieldView_->requestClientSizeForField();
    fitFieldToScreen();
    // Apply the new size now rather than at the next layout pass, so that the width read
    // back below is the one the window really has.
    layout()->activate();
    fieldView_->FieldRedraw();
    if (isVisible()) {
        KeepOnScreen(*this);  // a larger field must not push the window off the screen
    }
}

void MainWindow::fitFieldToScreen() {
    QSize room = RoomOnScreen(*this);
    if (!menuBar()->isNativeMenuBar()) {
        room.rheight() -= menuBar()->sizeHint().height();
    }
    const QSize field = fieldView_->sizeHint();
    const bool fits =
        room.isEmpty() || (field.width() <= room.width() && field.height() <= room.height());
    const bool scrolling = centralWidget() != fieldView_;
    if (fits != scrolling) {
        if (!fits) {
            fieldScroller_->fitTo(room);
        }
        return;
    }
    const bool hadFocus = fieldView_->fieldArea()->hasFocus();
    if (scrolling) {
        takeCentralWidget()->setParent(this);  // kept, hidden, for the next large field
        fieldScroller_->takeWidget();
        setCentralWidget(fieldView_);
    } else {
        if (fieldScroller_ == nullptr) {
            fieldScroller_ = new FieldScrollArea(this);
        }
        takeCentralWidget();
        fieldScroller_->setWidget(fieldView_);
        setCentralWidget(fieldScroller_);
        fieldScroller_->fitTo(room);
        fieldScroller_->show();
    }
    fieldView_->show();
    if (hadFocus) {
        fieldView_->setFocus();
    }
}

void MainWindow::centreOnScreen() {
    CentreOnScreen(*this);
}

void MainWindow::drawBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    fieldView_->DrawBlock(x, y, image);
}

void MainWindow::redrawField() {
    fieldView_->FieldRedraw();
}

void MainWindow::resizeField() {
    FieldResize();
    // A new game: the cursor stays where it was, on the field however its size changed, and
    // the last outcome is no longer news.
    cursor_.fitTo(session_.field());
    showKeyboardCursor();
    clearOutcome();
    forgetMoveEffects();
}

void MainWindow::showMineCounter(std::int32_t value) {
    fieldView_->showMineCounter(value);
}

void MainWindow::showClock(std::int32_t seconds) {
    fieldView_->showClock(seconds);
}

void MainWindow::recordWin(int levelIndex) {
    if (session_.mode() != GameMode::Classic) {
        return;  // the ten-best tables and the score codes belong to the classic rules
    }
    // The new line is written as soon as the name is confirmed, so that a crash or a power
    // cut while the table shows does not lose it.
    const WinRecording with{highscores_,
                            playerName_,
                            *nameDialog_,
                            *highscoresDialog_,
                            this,
                            Today,
                            [this] { writeStore(); }};
    if (RecordWin(levelIndex, session_.field().PlaySeconds, with)) {
        session_.nameWinner(playerName_.toStdString());
    }
}

}  // namespace veltrane
