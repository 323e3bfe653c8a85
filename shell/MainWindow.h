#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "HistorySink.h"
#include "OnDemand.h"
#include "SettingsStore.h"
#include "engine/record/GameMode.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"
#include "history/GameHistory.h"
#include "input/GestureRecorder.h"
#include "input/KeyboardCursor.h"
#include "input/MouseGestures.h"
#include "replay/ReplayList.h"
#include "scores/HighscoreTable.h"
#include "scores/HighscoresDialog.h"
#include "scores/NameDialog.h"
#include "session/GameSession.h"
#include "shell/CustomSizeDialog.h"
#include "shell/SolverAid.h"
#include "stats/StatisticsWindow.h"
#include "store/StoreFile.h"
#include "store/StoreLocation.h"
#include "view/BlockSizeDialog.h"
#include "view/FieldScrollArea.h"
#include "view/FieldView.h"
#include "view/Geometry.h"
#include "view/TileSet.h"

namespace veltrane {

// The main window: the menu, the mouse and the keys turned into moves, the dialogs and the
// drawing. The game in play, its mode and its record belong to the session it holds; the
// window starts games and applies moves only through it, and does what their results say
// once they have returned. It also owns what lives for the whole run: the layout values, the
// tiles, the timer that refreshes the clock shown and the settings. Creating it reads the
// store and starts the first game; destroying it writes the store back.
class MainWindow : public QMainWindow, public GameView {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    [[nodiscard]] GameSession& session() { return session_; }
    // Every game starts here, from the menu, a board played again or a test: the session ends
    // the game in play and starts `what`.
    void startGame(const veltrane::NewGame& what);
    // The rules of the game in play, for tests that lay out boards and read the field.
    [[nodiscard]] Game& game() { return session_.rules(); }
    [[nodiscard]] FieldView* fieldView() const { return fieldView_; }
    [[nodiscard]] const Layout& layoutValues() const { return layout_; }
    [[nodiscard]] const GameSettings& gameSettings() const { return settings_; }
    [[nodiscard]] const QTimer& clockTimer() const { return clockTimer_; }
    [[nodiscard]] const MouseGestures& gestures() const { return gestures_; }
    [[nodiscard]] HighscoreTable& highscoreTable() { return highscores_; }
    // The gestures of the game in play so far, in the history's text form.
    [[nodiscard]] QString currentGestureText() const;
    // Where the mouse path notes its events; the keyboard's moves are noted there too.
    [[nodiscard]] GestureRecorder& gestureRecorder() { return gestureRecorder_; }
    // The dialogs, each made on its first use.
    [[nodiscard]] HighscoresDialog* highscoresDialog() const { return highscoresDialog_.get(); }
    [[nodiscard]] NameDialog* inputNameDialog() const { return nameDialog_.get(); }
    // The rules that dealt the game in play.
    [[nodiscard]] GameMode currentGameMode() const { return session_.mode(); }
    // Where every ended game is written; its problem() says why new games are not.
    [[nodiscard]] GameHistory& history() { return history_; }
    [[nodiscard]] StatisticsWindow* statisticsWindow() const { return statisticsWindow_.get(); }

    // The menu's handlers.
    void levelItemChosen(QAction* item);
    void marksItemChosen();
    void settingsItemChosen();
    void highscoresItemChosen();
    void exitItemChosen();
    void helpItemChosen();
    void aboutItemChosen();
    void statisticsItemChosen();
    // Tools > No-guess boards: turns the setting over, stores it and starts a new game in
    // the mode it now names.
    void noGuessBoardsItemChosen();
    // Tools: the replays of the history, and a board shared as an id.
    void replaysItemChosen();
    void playBoardIdItemChosen();
    void hallOfFameAddressItemChosen();
    // Tools: the last classic win sent to the hall of fame, and the board of the day
    // (HallOfFameHandlers.cpp).
    void sendToHallOfFameItemChosen();
    void boardOfTheDayItemChosen();
    // Sends a game of the history to the hall of fame, shows the answer and has the history
    // remember it; none when nothing was sent.
    std::optional<HallOfFameState> sendToHallOfFame(qint64 id);
    // How long the hall of fame may take to answer (tests shorten it).
    void setHallOfFameTimeoutMs(int timeoutMs) { hallOfFameTimeoutMs_ = timeoutMs; }
    // Tools: pause or resume (P), and the setting that pauses when the window loses focus.
    void pauseItemChosen();
    void pauseOnFocusLossItemChosen();
    // Tools > Hint (F3): the first press shows the hint, the second makes its move; Tools >
    // Show chances: the chance of a mine on every covered block. Either makes the game
    // assisted.
    void hintItemChosen();
    void showChancesItemChosen();
    [[nodiscard]] SolverOverlay* solverOverlay() const { return solverAid_.overlay; }
    // Tools > Accessibility and Tools > Tiles: each stores its setting at once.
    void accessibilityPositionChosen(BlockPosition position);
    void tilesChosen(TileLook look);

    [[nodiscard]] CustomSizeDialog* customDialog() const { return customSizeDialog_.get(); }
    [[nodiscard]] BlockSizeDialog* settingsDialog() const { return blockSizeDialog_.get(); }

    // Starts a new game: the face button, New Game and F2.
    void InitGame();
    // Starts a new game on exactly this board (first click free as usual), recorded as a
    // board played again: it enters no ten-best table and makes no score code.
    void playBoardAgain(const MineLayout& layout);
    // Gives the window the client size of the field at the current block size, and
    // redraws everything.
    void FieldResize();
    // Places the window in the middle of its screen; called once before it is first shown.
    void centreOnScreen();

    // The one place where a key's move reaches the game: the move of the mouse gesture the
    // key stands for (Space a left click, F a right click, D and Return a click of both
    // buttons) at the keyboard cursor, noted with the gestures and applied; then the window
    // does what its result says (applyMove).
    void applyKeyboardMove(const Move& move);
    // Applies a move that is no gesture through the session and does what its result says
    // (afterMoves).
    void applyMove(const Move& move);
    // A win at a fixed level in the classic mode: the highscore dialogs, modal.
    void recordWin(int levelIndex);
    [[nodiscard]] const KeyboardCursor& keyboardCursor() const { return cursor_; }

    // Pauses the game when it can be paused (a press held on the field is let go first), or
    // resumes it. A new game ends a pause by itself.
    void pauseGame();
    void resumeGame();
    // The application lost or regained the focus: with the setting on, losing it pauses.
    void applicationFocusChanged(bool active);

    // GameView
    void drawBlock(std::int32_t x, std::int32_t y, BlockImage image) override;
    void redrawField() override;
    void resizeField() override;
    void showMineCounter(std::int32_t value) override;
    void showClock(std::int32_t seconds) override;
    void showPaused(bool paused) override;

protected:
    // Hands the client area's mouse events to the gestures.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keyboard play: the cursor keys, the action keys, P and Escape.
    void keyPressEvent(QKeyEvent* event) override;
    // Minimising the window pauses, with the setting on.
    void changeEvent(QEvent* event) override;
    // Closed while the new-highscore dialog asks for a name (a terminate or hang-up signal),
    // the name typed so far counts, as if OK had been pressed.
    void closeEvent(QCloseEvent* event) override;

private:
    // The menu's items; each carries its name from the menu's layout as its object name
    // ("NewGame", "Beginner", "HighscoreLabel" ...), by which tests find it.
    QAction* newGameItem_ = nullptr;
    QAction* beginnerItem_ = nullptr;
    QAction* intermediateItem_ = nullptr;
    QAction* expertItem_ = nullptr;
    QAction* customLevelItem_ = nullptr;
    QAction* marksItem_ = nullptr;
    QAction* settingsItem_ = nullptr;
    QAction* highscoreLabelItem_ = nullptr;
    QAction* exitItem_ = nullptr;
    QAction* helpItem_ = nullptr;
    QAction* aboutItem_ = nullptr;
    QAction* statisticsItem_ = nullptr;
    QAction* noGuessBoardsItem_ = nullptr;
    QAction* gameInPlayLine_ = nullptr;  // how the game in play was dealt; never chosen
    QAction* replaysItem_ = nullptr;
    QAction* playBoardIdItem_ = nullptr;
    QAction* hallOfFameAddressItem_ = nullptr;
    QAction* sendToHallOfFameItem_ = nullptr;
    QAction* boardOfTheDayItem_ = nullptr;
    std::optional<qint64> winToSend_;  // the last classic win at a fixed level, not yet entered
    int hallOfFameTimeoutMs_ = 15000;
    QAction* pauseItem_ = nullptr;
    QAction* pauseOnFocusLossItem_ = nullptr;
    std::vector<QAction*> positionItems_;  // in the order of BlockPosition
    std::vector<QAction*> tileItems_;      // in the order of TileLook
    void readStoreAndStart();
    void writeStoreAtExit();
    void prepareDialogs();
    // Everything the store keeps, as it stands now.
    [[nodiscard]] StoreValues storeValues() const;
    // Writes the settings and the highscores, as shut-down does.
    void writeStore();
    void createMenu();
    // What the window does once moves have been applied, the game's record already kept:
    // the clock shown follows the game's, the end of a game is announced, a win at a fixed
    // level in the classic mode goes to the highscore dialogs (and the name typed there to
    // the record), and a no-guess board not found is explained.
    void afterMoves(const SessionResult& result);
    // An open statisticsItem_ window says why the history has nothing new, if it cannot be written.
    void noteHistoryProblem();
    // Shows how the game in play was dealt, in the Tools menu and the face's tool tip; the
    // caption stays the game's name.
    void showGameInPlayMode();
    // The session's setup: the wall clock, the pointer trail and the no-guess dealer's wait cursor.
    [[nodiscard]] GameSession::Setup sessionSetup();
    // The level items in the order of the fixed levels, and the item a field's size checks.
    [[nodiscard]] std::array<QAction*, 3> fixedLevelItems() const;
    [[nodiscard]] QAction* levelItemFor(const LevelSize& size) const;
    // The window's timer runs while the game's clock does; it only has the game bring the
    // seconds shown up to date, each time a second is due.
    void followGameClock();
    void addReplayItems();
    void addPauseItems();
    void addSolverItems();
    // After a move that changed the field or a new game: the hint no longer stands, and the
    // chances follow the field (a new game starts without them).
    void followSolver(bool newGame);
    // Takes the hint away; true when one was shown.
    bool hideHint();
    void addHallOfFameItems();
    // A classic win becomes the one Tools > Send to the hall of fame... sends; a finished
    // board of the day is offered to the hall of fame at once.
    void noteEndForHallOfFame(const SessionResult& result);
    [[nodiscard]] int menuBarWidthNeeded() const;
    // The window keeps to its screen: a field that cannot show whole there scrolls, in a
    // scroll area made the first time one is needed; one that fits is the client area itself.
    void fitFieldToScreen();
    // While paused, a press on the field only resumes: it and the rest of its click (and a
    // double-click's second press) are kept from the gestures. Returns whether it kept it.
    bool keepClickFromPausedField(QEvent::Type type, const QMouseEvent& mouse);
    // Shows the keyboard cursor where KeyboardCursor has it, or hides it.
    void showKeyboardCursor();
    // The outcome of the last game as screen readers read it, cleared by a new game.
    void announceOutcome(const QString& text);
    void clearOutcome();
    // Quick play by ear (AccessibilityHandlers.cpp). The keys A (what is around the cursor),
    // S (how the game stands), N and C (with Shift, backwards: the next number with blocks to
    // decide around it, the next block to decide); returns whether the key was one of them.
    bool accessibilityKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    [[nodiscard]] QString gameStateText() const;
    // After each move, one announcement of what it did: the end of the game, the blocks it
    // opened or the mark it changed. A new game starts from its field as it stands.
    void announceMoveEffect(const SessionResult& result);
    [[nodiscard]] QString takeMoveEffect();
    void forgetMoveEffects();
    // Tells screen readers a sentence through the field's description.
    void announce(const QString& text);
    void addAccessibilityItems();
    void showAccessibilitySettings();

    StoreFile store_{StoreFilePath()};
    // The one owner of each setting: the block size is written here, at start-up from the
    // store and by the tile-size dialog's OK, and LeftMargin by the field's redraw; the
    // question-mark setting is kept here and the marksItem_ item only shows it. Everyone else
    // reads.
    Layout layout_;
    GameSettings settings_;
    TileSet tiles_;
    MersenneRandom random_{0};
    SteadyPlayClock playClock_;
    // Opened at the end of the first game, not at start-up.
    GameHistory history_;
    HistorySink historySink_{history_};
    GameSession session_{*this, random_, playClock_, historySink_, sessionSetup()};
    QTimer clockTimer_;
    FieldView* fieldView_ = nullptr;
    FieldScrollArea* fieldScroller_ = nullptr;
    HighscoreTable highscores_;
    QString playerName_;  // the name confirmed last in the new-highscore dialog, for this run
    OnDemand<CustomSizeDialog> customSizeDialog_;
    OnDemand<HighscoresDialog> highscoresDialog_;
    OnDemand<NameDialog> nameDialog_;
    OnDemand<BlockSizeDialog> blockSizeDialog_;
    OnDemand<StatisticsWindow> statisticsWindow_;
    QAction* checkedLevel_ = nullptr;  // the level item that carries the mark
    KeyboardCursor cursor_;
    Grid announcedState_{};             // the blocks' states when the last move was announced
    Qt::MouseButtons resumingButtons_;  // the buttons of the click that resumed, still held
    bool resumedByPress_ = false;       // a double-click's second press is part of that click
    MouseGestures gestures_{session_.rules(), layout_, [this] { return fieldView_->height(); },
                            settings_.QueMarks};
    QMenu* toolsMenu_ = nullptr;
    SolverAid solverAid_;
    GestureRecorder gestureRecorder_{session_.rules(), gestures_, layout_,
                                     [this] { return fieldView_->height(); }, settings_.QueMarks};
};

}  // namespace veltrane
