#include "TVeltrane.h"

#include <QApplication>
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

TVeltrane::TVeltrane(QWidget* parent)
    : QMainWindow(parent),
      recorder_(game_, UtcNow, [this](GameRecord game) { endedGame_ = std::move(game); }) {
    setWindowTitle(QStringLiteral("Veltrane"));
    // A fixed single border with a system menu and a minimise box, but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(MainIcon());

    fieldView_ = new FieldView(game_.field(), layout_, tiles_, this);
    setCentralWidget(fieldView_);
    fieldView_->setMouseTracking(
        true);  // the pressed square follows the pointer with no button held
    fieldView_->installEventFilter(this);
    gestures_.setPressedLookListener([this](std::int32_t x, std::int32_t y, bool pressed) {
        fieldView_->showPressedLook(x, y, pressed);
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    createMenu();

    Timer.setInterval(1000);
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, [this] {
        game_.refreshClock();
        Timer.stop();
        followGameClock();
    });
    connect(fieldView_, &FieldView::faceClicked, this, [this] { InitGame(); });
    game_.setMoveObserver(&recorder_);
    fieldView_->setFocus();  // the keys of keyboard play go to the field
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                applicationFocusChanged(state == Qt::ApplicationActive);
            });

    FormCreate();
    prepareDialogs();
}

TVeltrane::~TVeltrane() {
    FormDestroy();
}

void TVeltrane::FormCreate() {
    // Every value that can be read is taken, whatever else the store holds or lacks; a level
    // of which it holds nothing starts as Clear leaves it, so that a first run takes wins.
    const StoreValues stored = store_.read();
    store_.create();
    ReadSettings(stored, layout_, settings_);
    LoadHighscores(stored, highscores_, ClearedDateText(Today()));
    store_.checkTaken(stored, storeValues());
    tiles_.LoadTileImages();
    random_.seed(seedFromClock());
    noGuessDealer_.reseed(seedFromClock());
    Marks->setChecked(settings_.QueMarks);  // the menu shows the setting; it does not keep it
    NoGuessBoards->setChecked(settings_.NoGuessBoards);
    PauseOnFocusLoss->setChecked(settings_.PauseOnFocusLoss);
    InitGame();
}

void TVeltrane::FormDestroy() {
    abandonGame();
    writeStore();
}

StoreValues TVeltrane::storeValues() const {
    StoreValues values;
    WriteSettings(values, layout_, settings_);
    SaveHighscores(values, highscores_);
    return values;
}

void TVeltrane::writeStore() {
    // A store that cannot be written is not reported; play and shut-down go on.
    store_.write(storeValues());
}

// Each dialog is made the first time a handler needs it rather than at start-up, where
// making all four cost several milliseconds of every start for windows that most runs
// never open. Once made, a dialog lives, hidden between uses, until shut-down.
void TVeltrane::prepareDialogs() {
    Custom.makeWith([this] { return new CustomSizeDialog(this); });
    Highscores.makeWith(
        [this] { return new HighscoresDialog(highscores_, game_.field(), Today, this); });
    InputName.makeWith([this] {
        return new NameDialog(game_.field(), PlayerName, HallOfFameAddress(settings_.HallOfFameUrl),
                              Today, this);
    });
    SettingsForm.makeWith([this] { return new BlockSizeDialog(layout_, this); });
    statisticsWindow_.makeWith([this] {
        auto* window = new StatisticsWindow(history_, this);
        connect(&history_, &GameHistory::gameRecorded, window, &StatisticsWindow::refresh);
        return window;
    });
}

void TVeltrane::InitGame() {
    abandonGame();
    // The mode is the setting's when the game starts; the board then waits for the first
    // opening in the no-guess mode.
    gameMode_ = settings_.NoGuessBoards ? GameMode::NoGuess : GameMode::Classic;
    game_.setFirstOpeningDealer(settings_.NoGuessBoards ? &noGuessDealer_ : nullptr);
    applyMove(Move::newGame(game_.level()));
    gestureRecorder_.startGame();
}

void TVeltrane::abandonGame() {
    recorder_.abandonGame();
    writeEndedGame();
    winnerName_.clear();
}

void TVeltrane::applyMove(const Move& move) {
    afterMoves(game_.apply(move));
}

// The win's finish has been drawn by the move; the dialogs come after it, and the game's
// record, with the name typed there, after them.
void TVeltrane::afterMoves(const MoveResult& result) {
    followGameClock();
    const Playfield& field = game_.field();
    if (result.lost) {
        announceOutcome(QStringLiteral("Game lost"));
    } else if (result.won) {
        announceOutcome(field.PlaySeconds == 1
                            ? QStringLiteral("Game won in 1 second")
                            : QStringLiteral("Game won in %1 seconds").arg(field.PlaySeconds));
        const int level = LevelIndex(field.MaxX, field.MaxY, field.MineCount);
        if (level != NoLevel) {
            recordWin(level);
        }
    }
    writeEndedGame();
}

void TVeltrane::writeEndedGame() {
    if (endedGame_) {
        GameRecord game = std::move(*endedGame_);
        endedGame_.reset();
        recordGame(std::move(game));
    }
}

void TVeltrane::followGameClock() {
    if (!game_.clockRunning()) {
        Timer.stop();
    } else if (!Timer.isActive()) {
        Timer.start(static_cast<int>(game_.msToNextSecond()));
    }
}

void TVeltrane::recordGame(GameRecord game) {
    game.mode = gameMode_;
    game.questionMarks = settings_.QueMarks;
    game.gestures = gestureRecorder_.text();
    game.player = game.result == GameResult::Won ? winnerName_.toStdString() : std::string();
    winnerName_.clear();
    // A history that cannot be written keeps the reason in problem(); play goes on, and an
    // open Statistics window says why it has nothing new.
    history_.record(game);
    if (statisticsWindow_.made()) {
        statisticsWindow_->setHistoryProblem(history_.problem());
    }
}

void TVeltrane::noGuessGaveUp() {
    gameMode_ = GameMode::Classic;
    // Shown once the opening that asked for the board has been carried out.
    QTimer::singleShot(0, this, [this] {
        QMessageBox::information(this, QApplication::applicationName(),
                                 QStringLiteral("No no-guess board of this size was found in "
                                                "time, so this game is a classic deal."));
    });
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

bool TVeltrane::eventFilter(QObject* watched, QEvent* event) {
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
        afterMoves(gestureRecorder_.release(*button, X, Y));
    } else {
        cursor_.hide();  // the mouse has taken over until the next cursor key
        showKeyboardCursor();
        afterMoves(gestureRecorder_.press(*button, X, Y));
    }
    return true;
}

// The client area is as wide as the window, and so is the menu bar: it must not be too
// narrow to show every menu, or the last ones hide behind an overflow button.
int TVeltrane::menuBarWidthNeeded() const {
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

void TVeltrane::FieldResize() {
    fieldView_->setLeastClientWidth(menuBarWidthNeeded());
    fieldView_->requestClientSizeForField();
    // Apply the new size now rather than at the next layout pass, so that the width read
    // back below is the one the window really has.
    layout()->activate();
    fieldView_->FieldRedraw();
    if (isVisible()) {
        KeepOnScreen(*this);  // a larger field must not push the window off the screen
    }
}

void TVeltrane::centreOnScreen() {
    CentreOnScreen(*this);
}

void TVeltrane::drawBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    fieldView_->DrawBlock(x, y, image);
}

void TVeltrane::redrawField() {
    fieldView_->FieldRedraw();
}

void TVeltrane::resizeField() {
    FieldResize();
    // A new game: the cursor stays where it was, on the field however its size changed, and
    // the last outcome is no longer news.
    cursor_.fitTo(game_.field());
    showKeyboardCursor();
    clearOutcome();
}

void TVeltrane::showMineCounter(std::int32_t value) {
    fieldView_->showMineCounter(value);
}

void TVeltrane::showClock(std::int32_t seconds) {
    fieldView_->showClock(seconds);
}

void TVeltrane::recordWin(int levelIndex) {
    if (gameMode_ != GameMode::Classic) {
        return;  // the ten-best tables and the score codes belong to the classic rules
    }
    // The new line is written as soon as the name is confirmed, so that a crash or a power
    // cut while the table shows does not lose it.
    const WinRecording with{
        highscores_, PlayerName, *InputName, *Highscores, this, Today, [this] { writeStore(); }};
    if (RecordWin(levelIndex, game_.field().PlaySeconds, with)) {
        winnerName_ = PlayerName;
    }
}

}  // namespace veltrane
