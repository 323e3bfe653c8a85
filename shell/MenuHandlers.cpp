// The main window's menu: its layout and what each item does.

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <optional>

#include <algorithm>

#include "HelpWindow.h"
#include "TVeltrane.h"
#include "engine/Levels.h"
#include "view/Pictures.h"

namespace veltrane {

void TVeltrane::createMenu() {
    QMenu* GameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    NewGame = GameMenu->addAction(QStringLiteral("&New Game"));
    NewGame->setShortcut(QKeySequence(Qt::Key_F2));
    connect(NewGame, &QAction::triggered, this, [this] { InitGame(); });
    GameMenu->addSeparator();  // N2

    auto* levels = new QActionGroup(this);  // one radio group: exactly one carries the mark
    levels->setExclusive(true);
    auto addLevel = [&](const QString& caption) {
        QAction* item = GameMenu->addAction(caption);
        item->setCheckable(true);
        levels->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { CustomLevelClick(item); });
        return item;
    };
    Beginner = addLevel(QStringLiteral("&Beginner"));
    Intermediate = addLevel(QStringLiteral("&Intermediate"));
    Expert = addLevel(QStringLiteral("&Expert"));
    CustomLevel = addLevel(QStringLiteral("&Custom..."));
    Beginner->setChecked(true);
    checkedLevel_ = Beginner;
    GameMenu->addSeparator();  // N1

    Marks = GameMenu->addAction(QStringLiteral("&Marks (?)"));
    Marks->setCheckable(true);
    Marks->setChecked(true);
    connect(Marks, &QAction::triggered, this, [this] { MarksClick(); });
    Settings = GameMenu->addAction(QStringLiteral("&Settings..."));
    connect(Settings, &QAction::triggered, this, [this] { SettingsClick(); });
    GameMenu->addSeparator();  // N4
    HighscoreLabel = GameMenu->addAction(QStringLiteral("&Highscores..."));
    connect(HighscoreLabel, &QAction::triggered, this, [this] { HighscoreLabelClick(); });
    GameMenu->addSeparator();  // N3
    Exit = GameMenu->addAction(QStringLiteral("E&xit"));
    connect(Exit, &QAction::triggered, this, [this] { ExitClick(); });

    toolsMenu_ = menuBar()->addMenu(QStringLiteral("&Tools"));
    Statistics = toolsMenu_->addAction(QStringLiteral("&Statistics..."));
    Statistics->setShortcut(QKeySequence(Qt::Key_F4));
    connect(Statistics, &QAction::triggered, this, [this] { StatisticsClick(); });
    addReplayItems();
    toolsMenu_->addSeparator();
    addPauseItems();
    toolsMenu_->addSeparator();
    NoGuessBoards = toolsMenu_->addAction(QStringLiteral("&No-guess boards"));
    NoGuessBoards->setCheckable(true);
    connect(NoGuessBoards, &QAction::triggered, this, [this] { NoGuessBoardsClick(); });

    QMenu* HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    Help = HelpMenu->addAction(QStringLiteral("&Help..."));
    Help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(Help, &QAction::triggered, this, [this] { HelpClick(); });
    HelpMenu->addSeparator();  // N5
    About = HelpMenu->addAction(QStringLiteral("&About..."));
    connect(About, &QAction::triggered, this, [this] { AboutClick(); });
}

void TVeltrane::CustomLevelClick(QAction* Sender) {
    // The radio group has already moved the mark to Sender; it goes back to the level in
    // play until the choice is settled (Custom... may still be cancelled).
    checkedLevel_->setChecked(true);
    // Every way out of here starts a new game: the one in play ends now, before the level
    // changes and without the time the dialog stays open.
    session_.abandon();
    followGameClock();
    noteHistoryProblem();
    LevelSize size = session_.level();
    if (Sender == CustomLevel) {
        if (const std::optional<LevelSize> chosen = Custom->chooseSize(size)) {
            size = *chosen;
            checkedLevel_ = CustomLevel;
        }
    } else {
        const std::array<QAction*, 3> items = fixedLevelItems();
        const auto level =
            static_cast<std::size_t>(std::find(items.begin(), items.end(), Sender) - items.begin());
        size = FixedLevels.at(level);
        checkedLevel_ = Sender;
    }
    checkedLevel_->setChecked(true);
    // Also after Cancel, and for the level already in play.
    startGame(veltrane::NewGame::deal(
        size, settings_.NoGuessBoards ? GameMode::NoGuess : GameMode::Classic));
}

// Only what a later right click on a flag does changes; marks on the field stay.
// Settings are written as soon as they change, so that a game that is killed keeps them.
void TVeltrane::MarksClick() {
    settings_.QueMarks = !settings_.QueMarks;
    session_.setQuestionMarks(settings_.QueMarks);
    Marks->setChecked(settings_.QueMarks);
    writeStore();
}

void TVeltrane::NoGuessBoardsClick() {
    settings_.NoGuessBoards = !settings_.NoGuessBoards;
    NoGuessBoards->setChecked(settings_.NoGuessBoards);
    writeStore();
    InitGame();
}

void TVeltrane::SettingsClick() {
    SettingsForm->chooseBlockSize([this](std::int32_t width, std::int32_t height) {
        const bool changed = width != layout_.BlockWidth || height != layout_.BlockHeight;
        layout_.BlockWidth = width;
        layout_.BlockHeight = height;
        FieldResize();
        if (changed) {
            writeStore();
        }
    });
}

void TVeltrane::HighscoreLabelClick() {
    const HighscoreTable before = highscores_;
    Highscores->exec();
    if (highscores_.levels != before.levels) {
        writeStore();  // a cleared table is kept even if the game is killed later
    }
}

void TVeltrane::ExitClick() {
    close();
}

void TVeltrane::HelpClick() {
    ShowHelp(this, HelpFilePath());
}

void TVeltrane::StatisticsClick() {
    StatisticsWindow* window = statisticsWindow_.get();
    window->setHistoryProblem(history_.problem());
    const Playfield& field = session_.field();
    const std::string_view level = HistoryLevelName(field.MaxX, field.MaxY, field.MineCount);
    window->showPage(session_.mode(),
                     QString::fromLatin1(level.data(), static_cast<qsizetype>(level.size())));
    window->show();
    window->raise();
    window->activateWindow();
}

void TVeltrane::AboutClick() {
    QMessageBox about(
        QMessageBox::Information, QApplication::applicationName(),
        QStringLiteral("Veltrane\nA mine-clearing puzzle game\n\nVersion %1\nReleased %2")
            .arg(QStringLiteral(VELTRANE_VERSION), QStringLiteral(VELTRANE_RELEASE_DATE)),
        QMessageBox::Ok, this);
    about.setIconPixmap(MainIcon().pixmap(32, 32));
    about.exec();
}

}  // namespace veltrane
