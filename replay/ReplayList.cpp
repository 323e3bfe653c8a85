/*
 * Lists the games of the history in a dialog, narrows them by level and result, and acts on the
 * selected one. The constructor reads the games once into games_; applyFilters fills the table
 * from that list, and a row finds its way back to its game through the id stored in its first
 * cell. Watching and exporting open the history again and read the whole game by that id, while
 * replaying a board or copying its id needs only the board the list already has. An answer from
 * the hall of fame is put into both games_ and the table, so the two stay in step.
 */
#include "ReplayList.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "ExportReplay.h"
#include "ReplaySource.h"
#include "ReplayWindow.h"
#include "engine/record/BoardId.h"
#include "history/HistoryCaptions.h"
#include "hofclient/ReplaySubmission.h"
#include "widgets/ExportFolder.h"

namespace veltrane {

namespace {

// The length is passed along, so the view need not end in a null character.
QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// Shows the start in the player's time zone: 22:30:15 UTC reads 00:30 on the next day for a player
// two hours ahead. This relies on the stored text carrying its Z or offset, as Qt takes a bare
// time for local. Text that does not parse is shown as it is.
QString dateText(const std::string& started) {
    const QString startedUtc = text(started);
    const QDateTime utc = QDateTime::fromString(startedUtc, Qt::ISODateWithMs);
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                         : startedUtc;
}

// 3BV done per second: 45 done in 30000 ms gives 45 * 1000 / 30000, shown as 1.50. A game without
// a duration gets a dash, which also avoids dividing by zero.
QString rateText(const GameRecord& game) {
    if (game.durationMs <= 0) {
        return QStringLiteral("-");
    }
    return QString::number(
        static_cast<double>(game.bbbvDone) * 1000.0 / static_cast<double>(game.durationMs), 'f', 2);
}

// A fixed level by its name, a custom field by its size.
QString levelText(const GameRecord& game) {
    // Compared with the stored word, not the caption, so the test holds in any language.
    const QString level = text(game.level);
    if (level == QStringLiteral("custom")) {
        return CustomSizeText({game.width, game.height, game.mines});
    }
    return LevelCaption(level);
}

// The mode by the name the history gives it, in the player's language.
QString modeText(GameMode mode) {
    // There is no default case, so a compiler can warn when a mode is added to the enum without a
    // name here. Classic leaves the switch for the return at the end.
    switch (mode) {
        case GameMode::NoGuess:
            return ReplayList::tr("no-guess");
        case GameMode::Replayed:
            return ReplayList::tr("replayed");
        case GameMode::Daily:
            return ReplayList::tr("daily");
        case GameMode::Assisted:
            return ReplayList::tr("assisted");
        case GameMode::Classic:
            break;
    }
    return ReplayList::tr("classic");
}

// Seconds as the Statistics window shows them.
QString secondsText(const GameRecord& game) {
    // The division is done in double to keep the fraction: 12345 ms goes on as 12.345.
    return SecondsCaption(static_cast<double>(game.durationMs) / 1000.0);
}

QString noLongerInHistory() {
    return ReplayList::tr("the game is no longer in the history");
}

// What the hall of fame made of the game: blank until it is sent.
QTableWidgetItem* hallOfFameCell(const GameRecord& game) {
    // The meaning of hofAnswer depends on the state. For an accepted game it goes into the cell
    // itself, so "42" shows as "Accepted #42"; for other states it becomes the tooltip, where a
    // longer text has room.
    QString shown;
    if (game.hofState == "accepted") {
        shown = ReplayList::tr("Accepted #%1").arg(text(game.hofAnswer));
    } else if (game.hofState == "refused") {
        shown = ReplayList::tr("Refused");
    } else if (game.hofState == "failed") {
        shown = ReplayList::tr("Failed");
    }
    auto* item = new QTableWidgetItem(shown);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (game.hofState != "accepted") {
        item->setToolTip(text(game.hofAnswer));
    }
    return item;
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable matters beyond protecting the text: a double-click on a cell
    // starts watching the game and must not open an editor.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The last column, from which the column count is derived. A column inserted before it needs this
// value, the header labels and the fixed column numbers in applyFilters changed together.
constexpr int HallOfFameColumn = 6;

}  // namespace

// Builds the widgets, then reads the history, then connects the signals and fills the table. The
// later steps depend on the earlier ones, so the order has to stay.
ReplayList::ReplayList(QString historyFile, const TileSet& tiles,
                       std::function<void(const MineLayout&)> playAgain, QWidget* parent)
    : QDialog(parent),
      historyFile_(std::move(historyFile)),
      tiles_(tiles),
      playAgain_(std::move(playAgain)) {
    setWindowTitle(tr("Replays"));
    levelFilter_ = new QComboBox(this);
    levelFilter_->setObjectName(QStringLiteral("LevelFilter"));
    // The data behind an item is what applyFilters compares with; the empty value of this first
    // item lets every level through.
    levelFilter_->addItem(tr("All levels"), QString());
    for (const QString& level : StatisticsLevels()) {
        levelFilter_->addItem(LevelCaption(level), level);
    }
    resultFilter_ = new QComboBox(this);
    resultFilter_->setObjectName(QStringLiteral("ResultFilter"));
    resultFilter_->addItem(tr("All results"), QString());
    for (const GameResult result : {GameResult::Won, GameResult::Lost, GameResult::Abandoned}) {
        // The data is the same GameResultName text that applyFilters makes from a game, so the
        // visible caption can be translated freely.
        resultFilter_->addItem(ResultCaption(result), text(GameResultName(result)));
    }

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("GameTable"));
    table_->setColumnCount(HallOfFameColumn + 1);
    table_->setHorizontalHeaderLabels({tr("Date"), tr("Mode"), tr("Level"), tr("Result"),
                                       tr("Time"), tr("3BV/s"), tr("Hall of fame")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With one whole row selected at most, selected() can take the row of whichever selected cell
    // comes first.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setMinimumSize(520, 300);

    watchButton_ = new QPushButton(tr("&Watch"), this);
    watchButton_->setObjectName(QStringLiteral("WatchButton"));
    exportButton_ = new QPushButton(tr("&Export..."), this);
    exportButton_->setObjectName(QStringLiteral("ExportButton"));
    playAgainButton_ = new QPushButton(tr("&Play this board again"), this);
    playAgainButton_->setObjectName(QStringLiteral("PlayAgainButton"));
    copyIdButton_ = new QPushButton(tr("Copy board &id"), this);
    copyIdButton_->setObjectName(QStringLiteral("CopyIdButton"));
    sendButton_ = new QPushButton(tr("&Send..."), this);
    sendButton_->setObjectName(QStringLiteral("SendButton"));
    sendButton_->setToolTip(
        tr("Sends the game to the hall of fame: a classic win at a fixed level, or a board of the "
           "day, not yet accepted there"));

    auto* filters = new QHBoxLayout;
    filters->addWidget(levelFilter_);
    filters->addWidget(resultFilter_);
    filters->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {watchButton_, exportButton_, playAgainButton_, copyIdButton_, sendButton_}) {
        buttons->addWidget(button);
    }
    auto* column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(table_);
    column->addLayout(buttons);

    // An unreadable history does not stop the dialog from opening; the reason is shown above the
    // filters.
    GameHistory history(historyFile_, GameHistory::Access::ReadExisting);
    if (!history.isReadable()) {
        auto* problem =
            new QLabel(tr("The history cannot be read: %1").arg(history.problem()), this);
        // Without this, Qt would guess the format, and a message with angle brackets in it could
        // be drawn as markup.
        problem->setTextFormat(Qt::PlainText);
        problem->setWordWrap(true);
        column->insertWidget(0, problem);
    }
    games_ = history.games();

    // Connected only now because filling an empty combo box changes its current index: connected
    // earlier, the first addItem would run applyFilters before the table exists. The first filling
    // is therefore the explicit call at the end.
    connect(levelFilter_, &QComboBox::currentIndexChanged, this, [this] { applyFilters(); });
    connect(resultFilter_, &QComboBox::currentIndexChanged, this, [this] { applyFilters(); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { watch(); });
    connect(watchButton_, &QPushButton::clicked, this, [this] { watch(); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportSelected(); });
    connect(playAgainButton_, &QPushButton::clicked, this, [this] { playSelectedAgain(); });
    connect(copyIdButton_, &QPushButton::clicked, this, [this] { copyBoardId(); });
    connect(sendButton_, &QPushButton::clicked, this, [this] { sendSelected(); });
    applyFilters();
}

// Rebuilds the table from games_ without reading the history, keeping the order of that list. The
// earlier selection is not restored; the first row shown becomes the selected one.
void ReplayList::applyFilters() {
    const QString level = levelFilter_->currentData().toString();
    const QString result = resultFilter_->currentData().toString();
    table_->clearContents();
    table_->setRowCount(0);
    for (const HistoryGame& stored : games_) {
        const GameRecord& game = stored.record;
        const QString gameLevel = text(game.level);
        const QString gameResult = text(GameResultName(game.result));
        // Both filters must agree, and one set to its first item rules nothing out.
        if ((!level.isEmpty() && gameLevel != level) ||
            (!result.isEmpty() && gameResult != result)) {
            continue;
        }
        const int row = table_->rowCount();
        table_->insertRow(row);
        QTableWidgetItem* date = cell(dateText(game.startedUtc));
        // Ties the row to its game. The row number cannot serve for that once a filter skips
        // games: with ids 9, 8 and 7 in the list and 8 hidden, row 1 is game 7.
        date->setData(Qt::UserRole, stored.id);
        // The table owns an item from here on and deletes it when its row is removed or another
        // item takes its cell.
        table_->setItem(row, 0, date);
        table_->setItem(row, 1, cell(modeText(game.mode)));
        table_->setItem(row, 2, cell(levelText(game)));
        table_->setItem(row, 3, cell(ResultCaption(game.result)));
        QTableWidgetItem* time = cell(secondsText(game));
        time->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, 4, time);
        table_->setItem(row, 5, cell(rateText(game)));
        table_->setItem(row, HallOfFameColumn, hallOfFameCell(game));
    }
    if (table_->rowCount() > 0) {
        table_->selectRow(0);
    }
    // Called outright because an empty table selects nothing, and the buttons must be disabled
    // then as well.
    updateButtons();
}

// Read from the table and not from games_, so the ids come filtered and in the order on screen.
std::vector<qint64> ReplayList::shownIds() const {
    std::vector<qint64> ids;
    ids.reserve(static_cast<std::size_t>(table_->rowCount()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        ids.push_back(table_->item(row, 0)->data(Qt::UserRole).toLongLong());
    }
    return ids;
}

// Searches the visible rows only: a game hidden by a filter gives false and leaves the selection
// as it was.
bool ReplayList::selectGame(qint64 id) {
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, 0)->data(Qt::UserRole).toLongLong() == id) {
            table_->selectRow(row);
            return true;
        }
    }
    return false;
}

// The pointer leads into games_, so it holds only while that vector is not resized or replaced. It
// is null when no row is selected, which callers have to check.
const HistoryGame* ReplayList::selected() const {
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    if (items.isEmpty()) {
        return nullptr;
    }
    const qint64 id = table_->item(items.front()->row(), 0)->data(Qt::UserRole).toLongLong();
    for (const HistoryGame& game : games_) {
        if (game.id == id) {
            return &game;
        }
    }
    return nullptr;
}

void ReplayList::updateButtons() {
    const HistoryGame* chosen = selected();
    for (QPushButton* button : {watchButton_, exportButton_, playAgainButton_, copyIdButton_}) {
        button->setEnabled(chosen != nullptr);
    }
    // Sending asks for more than a selection: a sender must have been set and the game must
    // qualify. Until setSender is called the button stays disabled.
    sendButton_->setEnabled(sender_ && chosen != nullptr && IsSendableToHallOfFame(chosen->record));
}

// The sender arrives after the constructor has set the buttons, so they are worked out again here.
void ReplayList::setSender(HallOfFameSender sender) {
    sender_ = std::move(sender);
    updateButtons();
}

void ReplayList::sendSelected() {
    const HistoryGame* chosen = selected();
    // The same conditions that enable the button, tested again so that the call below does not
    // depend on the button's state.
    if (!sender_ || chosen == nullptr || !IsSendableToHallOfFame(chosen->record)) {
        return;
    }
    const qint64 id = chosen->id;
    // The list's copy has no moves; the sender reads the game whole from the history.
    const std::optional<HallOfFameState> answer = sender_(*chosen);
    // No answer means nothing new to show; the state from before stays in the list and in the
    // cell.
    if (!answer) {
        return;
    }
    // The copy in games_ is updated along with the cell; otherwise the next change of filter would
    // rebuild the row with the old state.
    for (HistoryGame& game : games_) {
        if (game.id == id) {
            game.record.hofState = answer->state;
            game.record.hofAnswer = answer->answer;
            for (int row = 0; row < table_->rowCount(); ++row) {
                if (table_->item(row, 0)->data(Qt::UserRole).toLongLong() == id) {
                    table_->setItem(row, HallOfFameColumn, hallOfFameCell(game.record));
                }
            }
        }
    }
    // Replacing a cell does not change the selection, so no signal would refresh the send button
    // for the game's new state.
    updateButtons();
}

// Reads the game afresh by its id, since a replay needs the moves. Whatever goes wrong ends in one
// message, with the cause in `reason`.
void ReplayList::watch() {
    const HistoryGame* chosen = selected();
    if (chosen == nullptr) {
        return;
    }
    GameHistory history(historyFile_, GameHistory::Access::ReadExisting);
    const std::optional<HistoryGame> game = history.game(chosen->id);
    // Starts as the answer for a game that is not found; it is replaced below when the game is
    // there but cannot be turned into a replay.
    QString reason = noLongerInHistory();
    std::optional<ReplaySource> source;
    if (game) {
        ReplaySourceProblem problem;
        source = ReplaySourceOf(game->record, &problem);
        if (!source) {
            // A board problem gets a translated sentence of its own, while for moves and gestures
            // the reader's reason is passed on.
            reason = problem.part == ReplaySourceProblem::Part::Board
                         ? tr("its board cannot be read")
                         : QString::fromStdString(problem.reason);
        }
    }
    if (!source) {
        QMessageBox::information(this, QApplication::applicationName(),
                                 tr("This game cannot be watched: %1.").arg(reason));
        return;
    }
    // show() returns at once, so the window has to live on the heap. It is deleted when it is
    // closed, or together with this dialog as its parent.
    auto* window = new ReplayWindow(
        std::move(*source), tiles_,
        tr("Replay: %1, %2").arg(levelText(game->record), dateText(game->record.startedUtc)), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->fieldView()->fieldArea()->setBlockPosition(blockPosition_);
    // A game kept before games were analysed gains its figures once watched; a history that
    // cannot take them now will be offered them again at the next watching.
    if (!game->record.guesses) {
        // The analysis comes from the window, which is why this follows its construction. The game
        // read above is const, so the figures go into a copy, and the history gets them under the
        // same id.
        GameRecord analysed = game->record;
        KeepAnalysis(analysed, window->analysis());
        history.setAnalysis(chosen->id, analysed);
    }
    window->show();
}

void ReplayList::exportSelected() {
    const HistoryGame* chosen = selected();
    if (chosen == nullptr) {
        return;
    }
    // The suggested name is made from the id, so game 17 is offered as veltrane-17.rawvf and two
    // games do not suggest the same file.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export replay"),
        ExportPathFor(QStringLiteral("veltrane-%1.rawvf").arg(chosen->id)),
        tr("RAW video files (*.rawvf);;All files (*)"));
    // An empty path means the player cancelled, which is no error and gets no message.
    if (path.isEmpty()) {
        return;
    }
    RememberExportFolder(path);
    // Opened after the file dialog has closed, so the game is read as it stands then and not as it
    // was when the dialog came up.
    GameHistory history(historyFile_, GameHistory::Access::ReadExisting);
    const std::optional<HistoryGame> game = history.game(chosen->id);
    // Filled in beforehand for the case where no game is found: the test below then stops before
    // ExportReplay, which would otherwise set the text.
    QString error = noLongerInHistory();
    if (!game || !ExportReplay(*game, path, &error)) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             tr("The replay was not exported: %1.").arg(error));
    }
}

void ReplayList::playSelectedAgain() {
    const HistoryGame* chosen = selected();
    if (chosen == nullptr) {
        return;
    }
    // The list's copy is enough here, because the board is there even though the moves are not.
    const std::optional<MineLayout> board = ParseBoardText(chosen->record.board);
    if (!board) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             tr("The board of this game cannot be read."));
        return;
    }
    // Closes the dialog before the new game is started; an unreadable board returned earlier and
    // left it open. playAgain_ must hold a function, as calling an empty std::function throws.
    accept();
    playAgain_(*board);
}

void ReplayList::copyBoardId() {
    const HistoryGame* chosen = selected();
    if (chosen == nullptr) {
        return;
    }
    const std::optional<MineLayout> board = ParseBoardText(chosen->record.board);
    // A board that does not parse leaves the clipboard with what it held before.
    if (board) {
        QApplication::clipboard()->setText(QString::fromStdString(BoardIdOf(*board)));
    }
}

}  // namespace veltrane
