// The main window's menu: its layout and what each item does.

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <optional>

#include <algorithm>
#include <utility>

#include "HallOfFameAddressDialog.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "engine/rules/Levels.h"
#include "scores/HallOfFame.h"
#include "view/Pictures.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

void MainWindow::createMenu() {
    QMenu* gameMenu = menuBar()->addMenu(tr("&Game"));
    newGameItem_ = gameMenu->addAction(tr("&New Game"));
    newGameItem_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(newGameItem_, &QAction::triggered, this, [this] { InitGame(); });
    gameMenu->addSeparator();  // N2

    auto* levels = new QActionGroup(this);  // one radio group: exactly one carries the mark
    levels->setExclusive(true);
    auto addLevel = [&](const QString& caption) {
        QAction* item = gameMenu->addAction(caption);
        item->setCheckable(true);
        levels->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { levelItemChosen(item); });
        return item;
    };
    beginnerItem_ = addLevel(tr("&Beginner"));
    intermediateItem_ = addLevel(tr("&Intermediate"));
    expertItem_ = addLevel(tr("&Expert"));
    customLevelItem_ = addLevel(tr("&Custom..."));
    beginnerItem_->setChecked(true);
    checkedLevel_ = beginnerItem_;
    gameMenu->addSeparator();  // N1

    marksItem_ = gameMenu->addAction(tr("&Marks (?)"));
    marksItem_->setCheckable(true);
    marksItem_->setChecked(true);
    connect(marksItem_, &QAction::triggered, this, [this] { marksItemChosen(); });
    settingsItem_ = gameMenu->addAction(tr("&Settings..."));
    connect(settingsItem_, &QAction::triggered, this, [this] { settingsItemChosen(); });
    gameMenu->addSeparator();  // N4
    highscoreLabelItem_ = gameMenu->addAction(tr("&Highscores..."));
    connect(highscoreLabelItem_, &QAction::triggered, this, [this] { highscoresItemChosen(); });
    gameMenu->addSeparator();  // N3
    exitItem_ = gameMenu->addAction(tr("E&xit"));
    connect(exitItem_, &QAction::triggered, this, [this] { exitItemChosen(); });

    toolsMenu_ = menuBar()->addMenu(tr("&Tools"));
    statisticsItem_ = toolsMenu_->addAction(tr("&Statistics..."));
    statisticsItem_->setShortcut(QKeySequence(Qt::Key_F4));
    connect(statisticsItem_, &QAction::triggered, this, [this] { statisticsItemChosen(); });
    addReplayItems();
    hallOfFameAddressItem_ = toolsMenu_->addAction(tr("&Hall of fame address..."));
    hallOfFameAddressItem_->setObjectName(QStringLiteral("HallOfFameAddress"));
    connect(hallOfFameAddressItem_, &QAction::triggered, this,
            [this] { hallOfFameAddressItemChosen(); });
    addHallOfFameItems();
    toolsMenu_->addSeparator();
    addSolverItems();
    addPauseItems();
    addAccessibilityItems();
    toolsMenu_->addSeparator();
    noGuessBoardsItem_ = toolsMenu_->addAction(tr("&No-guess boards"));
    noGuessBoardsItem_->setCheckable(true);
    connect(noGuessBoardsItem_, &QAction::triggered, this, [this] { noGuessBoardsItemChosen(); });
    gameInPlayLine_ = toolsMenu_->addAction(QString());
    gameInPlayLine_->setEnabled(false);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpItem_ = helpMenu->addAction(tr("&Help..."));
    helpItem_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpItem_, &QAction::triggered, this, [this] { helpItemChosen(); });
    helpMenu->addSeparator();  // N5
    aboutItem_ = helpMenu->addAction(tr("&About..."));
    connect(aboutItem_, &QAction::triggered, this, [this] { aboutItemChosen(); });

    // Every item is known by its name in the menu's layout.
    const std::pair<QAction*, const char*> names[] = {
        {newGameItem_, "NewGame"},
        {beginnerItem_, "Beginner"},
        {intermediateItem_, "Intermediate"},
        {expertItem_, "Expert"},
        {customLevelItem_, "CustomLevel"},
        {marksItem_, "Marks"},
        {settingsItem_, "Settings"},
        {highscoreLabelItem_, "HighscoreLabel"},
        {exitItem_, "Exit"},
        {helpItem_, "Help"},
        {aboutItem_, "About"},
        {statisticsItem_, "Statistics"},
        {noGuessBoardsItem_, "NoGuessBoards"},
        {replaysItem_, "Replays"},
        {playBoardIdItem_, "PlayBoardId"},
        {pauseItem_, "Pause"},
        {pauseOnFocusLossItem_, "PauseOnFocusLoss"},
    };
    for (const auto& [menuItem, name] : names) {
        menuItem->setObjectName(QLatin1String(name));
    }
}

void MainWindow::levelItemChosen(QAction* item) {
    // The radio group has already moved the mark to item; it goes back to the level in
    // play until the choice is settled (customSizeDialog_... may still be cancelled).
    checkedLevel_->setChecked(true);
    // Every way out of here starts a new game: the one in play ends now, before the level
    // changes and without the time the dialog stays open.
    session_.abandon();
    followGameClock();
    noteHistoryProblem();
    LevelSize size = session_.level();
    if (item == customLevelItem_) {
        if (const std::optional<LevelSize> chosen = customSizeDialog_->chooseSize(size)) {
            size = *chosen;
            checkedLevel_ = customLevelItem_;
        }
    } else {
        const std::array<QAction*, 3> items = fixedLevelItems();
        const auto level =
            static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
        size = FixedLevels.at(level);
        checkedLevel_ = item;
    }
    checkedLevel_->setChecked(true);
    // Also after Cancel, and for the level already in play.
    startGame(veltrane::NewGame::deal(
        size, settings_.NoGuessBoards ? GameMode::NoGuess : GameMode::Classic));
}

// Only what a later right click on a flag does changes; marks on the field stay.
// settingsItem_ are written as soon as they change, so that a game that is killed keeps them.
void MainWindow::marksItemChosen() {
    settings_.QueMarks = !settings_.QueMarks;
    session_.setQuestionMarks(settings_.QueMarks);
    marksItem_->setChecked(settings_.QueMarks);
    writeStore();
}

void MainWindow::noGuessBoardsItemChosen() {
    settings_.NoGuessBoards = !settings_.NoGuessBoards;
    noGuessBoardsItem_->setChecked(settings_.NoGuessBoards);
    writeStore();
    // The setting deals the next new game; the game in play goes on as it was dealt.
    showGameInPlayMode();
}

// Each line is one whole sentence, the next game's mode included, so that a translation
// never has to join pieces in English order.
void MainWindow::showGameInPlayMode() {
    const bool nextNoGuess = settings_.NoGuessBoards;
    QString line;
    switch (session_.mode()) {
        case GameMode::Classic:
            line = nextNoGuess ? tr("This game: a classic deal; the next: a no-guess board")
                               : tr("This game: a classic deal");
            break;
        case GameMode::NoGuess:
            line = nextNoGuess ? tr("This game: a no-guess board")
                               : tr("This game: a no-guess board; the next: a classic deal");
            break;
        case GameMode::Replayed:
            line = tr("This game: a board played again (no ten-best entry)");
            break;
        case GameMode::Daily:
            line = tr("This game: the board of the day (no ten-best entry)");
            break;
        case GameMode::Assisted:
            line = tr("This game: assisted by the solver (no ten-best entry)");
            break;
    }
    gameInPlayLine_->setText(line);
    //: The face button's tool tip; %1 how the game in play was dealt
    fieldView_->setFaceToolTip(tr("New game\n%1").arg(line));
}

void MainWindow::settingsItemChosen() {
    blockSizeDialog_->chooseBlockSize([this](std::int32_t width, std::int32_t height) {
        const bool changed = width != layout_.BlockWidth || height != layout_.BlockHeight;
        layout_.BlockWidth = width;
        layout_.BlockHeight = height;
        FieldResize();
        if (changed) {
            writeStore();
        }
    });
}

void MainWindow::highscoresItemChosen() {
    const HighscoreTable before = highscores_;
    highscoresDialog_->exec();
    if (highscores_.levels != before.levels) {
        writeStore();  // a cleared table is kept even if the game is killed later
    }
}

// The address is written at once, like every setting; the new-highscore dialog's help names
// it from then on.
void MainWindow::hallOfFameAddressItemChosen() {
    HallOfFameAddressDialog dialog(settings_.HallOfFameUrl, this);
    if (dialog.exec() != QDialog::Accepted || dialog.address() == settings_.HallOfFameUrl) {
        return;
    }
    settings_.HallOfFameUrl = dialog.address();
    if (nameDialog_.made()) {
        nameDialog_->setHallOfFameAddress(HallOfFameAddress(settings_.HallOfFameUrl));
    }
    writeStore();
}

void MainWindow::exitItemChosen() {
    close();
}

void MainWindow::helpItemChosen() {
    ShowHelp(this, HelpFilePath());
}

void MainWindow::statisticsItemChosen() {
    StatisticsWindow* window = statisticsWindow_.get();
    window->setHistoryProblem(history_.problem());
    const Playfield& field = session_.field();
    const std::string_view level = HistoryLevelName(field.MaxX, field.MaxY, field.MineCount);
    window->showPage(session_.mode(),
                     QString::fromLatin1(level.data(), static_cast<qsizetype>(level.size())),
                     CustomFieldSize{field.MaxX + 1, field.MaxY + 1, field.MineCount});
    FitOnScreen(*window);
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::aboutItemChosen() {
    QMessageBox about(
        QMessageBox::Information, QApplication::applicationName(),
        //: %1 the version number, %2 the release date (2026-12-14)
        tr("Veltrane\nA mine-clearing puzzle game\n\nVersion %1\nReleased %2")
            .arg(QStringLiteral(VELTRANE_VERSION), QStringLiteral(VELTRANE_RELEASE_DATE)),
        QMessageBox::Ok, this);
    about.setIconPixmap(MainIcon().pixmap(32, 32));
    about.exec();
}

}  // namespace veltrane
