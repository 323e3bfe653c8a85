/*
 * Shows the history's figures for one page, with a chart of its wins; a page is a mode, a level
 * and, for custom games, a field size. Each change of page or of the flag filter ends in readPage,
 * which settles the custom size, reads the figures, fills the labels and then draws the chart or
 * puts a line of text in its place. figures_ keeps the page last read, and the chart and the reset
 * question work from it. A hidden window reads nothing: it sets stale_ and reads when it is next
 * shown.
 */
#include "StatisticsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "FigureText.h"
#include "WinsChart.h"
#include "history/GameHistory.h"
#include "history/HistoryCaptions.h"
#include "widgets/ExportFolder.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

namespace {

// The position here is also the index in the mode box: the constructor adds the items in this
// order, and shownMode and showPage convert both ways. Classic comes first, so it is also what
// shownMode falls back on.
constexpr std::array<GameMode, 5> Modes{GameMode::Classic, GameMode::NoGuess, GameMode::Replayed,
                                        GameMode::Daily, GameMode::Assisted};

// Classic leaves the switch for the return at the end, so the function has a result on every path.
// Without a default label, a compiler can still warn about a mode that has no case.
QString ModeCaption(GameMode mode) {
    switch (mode) {
        case GameMode::NoGuess:
            return StatisticsWindow::tr("No-guess");
        case GameMode::Replayed:
            return StatisticsWindow::tr("Replayed");
        case GameMode::Daily:
            return StatisticsWindow::tr("Board of the day");
        case GameMode::Assisted:
            return StatisticsWindow::tr("Assisted");
        case GameMode::Classic:
            break;
    }
    return StatisticsWindow::tr("Classic");
}

// The captions are translated where the rows are made.
struct FigureRow {
    // The object name of the value's label and its key in values_. showFigures looks the label up
    // by the same spelling, and at() throws when no row carries it.
    const char* name;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools;
    // buildFigures passes it to tr(), whose context must be the one named in the macro.
    const char* caption;
};

// The rows appear in this order. Each needs a matching set() call in showFigures, or its label
// stays blank.
constexpr std::array<FigureRow, 10> AllGamesRows{{
    {"PlayedValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Games played:")},
    {"WonValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Games won:")},
    {"WinRateValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Win rate:")},
    {"CurrentStreakValue",
     QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Current winning streak:")},
    {"BestStreakValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Best winning streak:")},
    {"BestTimeValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Best time:")},
    {"AverageTimeValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Average time:")},
    {"BestBbbvPerSecondValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Best 3BV/s:")},
    {"AverageBbbvPerSecondValue",
     QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Average 3BV/s:")},
    {"AverageIoeValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Average IOE:")},
}};

// Over the wins: the analysis' figures and the community's efficiency figures.
constexpr std::array<FigureRow, 6> AnalysisRows{{
    {"NoFlagWinsValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "No-flag wins:")},
    {"NoGuessShareValue",
     QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Wins needing no guess:")},
    {"AverageCorrectnessValue",
     QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Average Correctness:")},
    {"AverageThroughputValue",
     QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Average Throughput:")},
    {"BestRqpValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Best RQP:")},
    {"AverageRqpValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Average RQP:")},
}};

// These rows describe a single game, so showFigures gives all of them the dash when the page has
// no last game.
constexpr std::array<FigureRow, 6> LastGameRows{{
    {"LastResultValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Result:")},
    {"LastTimeValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Time:")},
    {"LastBbbvValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "3BV done:")},
    {"LastBbbvPerSecondValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "3BV/s:")},
    {"LastIoeValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "IOE:")},
    {"LastClicksValue", QT_TRANSLATE_NOOP("veltrane::StatisticsWindow", "Clicks:")},
}};

// The chooser used unless setExportPathChooser replaces it. The file dialog returns an empty
// string when cancelled, which exportClick takes as nothing to do.
QString DefaultExportPath(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, StatisticsWindow::tr("Export History"),
                                        ExportPathFor(QStringLiteral("veltrane-history.csv")),
                                        StatisticsWindow::tr("CSV files (*.csv);;All files (*)"));
}

// Must be spelled as in StatisticsLevels(): shownLevel returns that list's text, and the
// comparison with this one decides whether the custom sizes are used.
const QString& CustomLevel() {
    static const QString level = QStringLiteral("custom");
    return level;
}

}  // namespace

// Builds the window from top to bottom and connects the signals last, so that filling the boxes,
// which already changes their current index, does not call readPage on a half-built window.
StatisticsWindow::StatisticsWindow(GameHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), chooseExportPath_(DefaultExportPath) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(tr("Statistics"));

    auto* layout = new QVBoxLayout(this);

    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("HistoryProblemLabel"));
    problemLabel_->setTextFormat(Qt::PlainText);
    problemLabel_->setWordWrap(true);
    problemLabel_->setFrameShape(QFrame::StyledPanel);
    problemLabel_->setMargin(6);
    problemLabel_->hide();
    layout->addWidget(problemLabel_);

    auto* modeRow = new QHBoxLayout;
    modeBox_ = new QComboBox(this);
    modeBox_->setObjectName(QStringLiteral("ModeBox"));
    // Added in the order of Modes, because shownMode turns the box's index straight into a place
    // in that array.
    for (const GameMode mode : Modes) {
        modeBox_->addItem(ModeCaption(mode));
    }
    auto* modeCaption = new QLabel(tr("&Mode:"), this);
    modeCaption->setBuddy(modeBox_);
    modeRow->addWidget(modeCaption);
    modeRow->addWidget(modeBox_);
    noFlagBox_ = new QCheckBox(tr("No-&flag games only"), this);
    noFlagBox_->setObjectName(QStringLiteral("NoFlagGamesBox"));
    noFlagBox_->setToolTip(
        tr("Count only the games in which you placed no flag (their wins are NF)"));
    modeRow->addSpacing(12);
    modeRow->addWidget(noFlagBox_);
    modeRow->addStretch();
    layout->addLayout(modeRow);

    levelTabs_ = new QTabBar(this);
    levelTabs_->setObjectName(QStringLiteral("LevelTabs"));
    // One tab per level in the order of StatisticsLevels(), on which shownLevel and showPage rely.
    for (const QString& level : StatisticsLevels()) {
        levelTabs_->addTab(LevelCaption(level));
    }
    levelTabs_->setExpanding(false);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(levelTabs_);
    // Starts empty and hidden; fillCustomSizes fills it and shows it only on the custom level with
    // at least one size to offer.
    customSizeBox_ = new QComboBox(this);
    customSizeBox_->setObjectName(QStringLiteral("CustomSizeBox"));
    customSizeBox_->setToolTip(tr("Width x height / mines, the most played first"));
    customSizeBox_->hide();
    levelRow->addWidget(customSizeBox_);
    levelRow->addStretch();
    layout->addLayout(levelRow);

    auto* pane = new QWidget(this);
    buildFigures(pane);
    layout->addWidget(pane);

    auto* chartRow = new QHBoxLayout;
    chartValueBox_ = new QComboBox(this);
    chartValueBox_->setObjectName(QStringLiteral("ChartValueBox"));
    // drawChart goes by position: index 1 is 3BV/s and any other index is the time, so these two
    // items must keep their order.
    chartValueBox_->addItem(tr("Time per win"));
    chartValueBox_->addItem(tr("3BV/s per win"));
    auto* chartCaption = new QLabel(tr("C&hart:"), this);
    chartCaption->setBuddy(chartValueBox_);
    chartRow->addWidget(chartCaption);
    chartRow->addWidget(chartValueBox_);
    chartRow->addStretch();
    layout->addLayout(chartRow);

    // The chart and the text that stands in for it share one place, so switching between them does
    // not move the rest of the window.
    chartStack_ = new QStackedWidget(this);
    chartStack_->setObjectName(QStringLiteral("ChartStack"));
    chart_ = new WinsChart(chartStack_);
    chart_->setObjectName(QStringLiteral("WinsChart"));
    emptyChartText_ = new QLabel(chartStack_);
    emptyChartText_->setObjectName(QStringLiteral("EmptyChartText"));
    emptyChartText_->setTextFormat(Qt::PlainText);
    emptyChartText_->setAlignment(Qt::AlignCenter);
    emptyChartText_->setWordWrap(true);
    chartStack_->addWidget(chart_);
    chartStack_->addWidget(emptyChartText_);
    // The only stretch in the column, so extra height goes to the chart rather than to the
    // figures.
    layout->addWidget(chartStack_, 1);

    auto* buttons = new QHBoxLayout;
    exportButton_ = new QPushButton(tr("&Export History as CSV..."), this);
    exportButton_->setObjectName(QStringLiteral("ExportButton"));
    resetButton_ = new QPushButton(tr("&Reset Level..."), this);
    resetButton_->setObjectName(QStringLiteral("ResetButton"));
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    // Escape closes it, as it closes Replays and Help.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    buttons->addWidget(exportButton_);
    buttons->addWidget(resetButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // The four choices that change which games count read the page again. The chart's value does
    // not: drawChart uses the figures already in figures_, without going back to the history.
    connect(modeBox_, &QComboBox::currentIndexChanged, this, [this] { readPage(); });
    connect(levelTabs_, &QTabBar::currentChanged, this, [this] { readPage(); });
    connect(customSizeBox_, &QComboBox::currentIndexChanged, this, [this] { readPage(); });
    connect(noFlagBox_, &QCheckBox::toggled, this, [this] { readPage(); });
    connect(chartValueBox_, &QComboBox::currentIndexChanged, this, [this] { drawChart(); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportClick(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetClick(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    resize(680, 620);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::buildFigures(QWidget* pane) {
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    // A generic lambda, since the row tables are arrays of different lengths and thus of different
    // types.
    const auto addGroup = [this, pane, row](const QString& title, const auto& rows) {
        auto* group = new QGroupBox(title, pane);
        auto* form = new QFormLayout;
        group->setLayout(form);
        for (const FigureRow& figure : rows) {
            auto* value = new QLabel(group);
            value->setObjectName(QString::fromLatin1(figure.name));
            value->setTextFormat(Qt::PlainText);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(tr(figure.caption), value);
            // Keeps the label under its row's name, so that showFigures can set its text without
            // searching the widget tree.
            values_[value->objectName()] = value;
        }
        row->addWidget(group, 1);
    };
    addGroup(tr("All games"), AllGamesRows);
    addGroup(tr("Wins analysed"), AnalysisRows);
    addGroup(tr("Last game"), LastGameRows);
}

// Chooses a page from code. An unknown level leaves the present page alone. On a hidden window the
// choice is kept, and the figures are read at the next showing.
void StatisticsWindow::showPage(GameMode mode, const QString& level,
                                std::optional<CustomFieldSize> customSize) {
    const auto& levels = StatisticsLevels();
    const auto found = std::find(levels.begin(), levels.end(), level);
    if (found == levels.end()) {
        return;
    }
    // Positions become box indexes: Replayed with "expert" gives mode index 2 and tab index 2.
    const auto modeIndex = std::find(Modes.begin(), Modes.end(), mode) - Modes.begin();
    {
        // Without the blockers each index change would run readPage by itself, the first time with
        // the new mode and the old level. They end with this scope, and the single read follows
        // below.
        const QSignalBlocker blockModes(modeBox_);
        const QSignalBlocker blockTabs(levelTabs_);
        modeBox_->setCurrentIndex(static_cast<int>(modeIndex));
        levelTabs_->setCurrentIndex(static_cast<int>(found - levels.begin()));
    }
    // The size cannot be chosen yet, as the box may still list another page's sizes. It waits here
    // until readPage has filled the box, which on a hidden window is not before the next showing.
    pendingCustomSize_ = customSize;
    readPage();
}

GameMode StatisticsWindow::shownMode() const {
    // An index of -1, meaning nothing chosen, becomes 0 and so Classic, rather than a huge
    // unsigned position at which at() would throw.
    return Modes.at(static_cast<std::size_t>(std::max(0, modeBox_->currentIndex())));
}

QString StatisticsWindow::shownLevel() const {
    return StatisticsLevels().at(static_cast<std::size_t>(std::max(0, levelTabs_->currentIndex())));
}

// None on the other levels and when no size is listed. The level is tested first because, just
// after a change of tab, the box still holds the sizes of the page before.
std::optional<CustomFieldSize> StatisticsWindow::shownCustomSize() const {
    const int index = customSizeBox_->currentIndex();
    if (shownLevel() != CustomLevel() || index < 0 ||
        static_cast<std::size_t>(index) >= customSizes_.size()) {
        return std::nullopt;
    }
    return customSizes_[static_cast<std::size_t>(index)];
}

// The sizes are read again with each page, so a size first played since shows up; the size
// in view stays chosen while it still has games.
void StatisticsWindow::fillCustomSizes(std::optional<CustomFieldSize> wanted) {
    // The size in view must be noted before customSizes_ is replaced and the box cleared, since
    // shownCustomSize reads both.
    if (!wanted) {
        wanted = shownCustomSize();
    }
    const bool custom = shownLevel() == CustomLevel();
    // Only the custom level asks the history; on the others the emptied list makes shownCustomSize
    // return none.
    customSizes_ = custom ? history_.customSizes(shownMode()) : std::vector<CustomFieldSize>{};
    // Clearing and filling the box changes its index, which would otherwise call readPage, and
    // through it this function, again.
    const QSignalBlocker block(customSizeBox_);
    customSizeBox_->clear();
    // The first size is taken when none is wanted or the wanted one is no longer listed. With
    // three sizes and the last one wanted, this ends as 2; without a match it stays 0.
    int chosen = 0;
    for (std::size_t index = 0; index < customSizes_.size(); ++index) {
        customSizeBox_->addItem(CustomSizeText(customSizes_[index]));
        if (wanted && customSizes_[index] == *wanted) {
            chosen = static_cast<int>(index);
        }
    }
    customSizeBox_->setCurrentIndex(customSizes_.empty() ? -1 : chosen);
    customSizeBox_->setVisible(custom && !customSizes_.empty());
}

QString StatisticsWindow::pageCaption() const {
    const QString mode = ModeCaption(shownMode());
    const QString level = LevelCaption(shownLevel());
    if (const std::optional<CustomFieldSize> size = shownCustomSize()) {
        // All the texts go into one arg() call, which fills the places in a single pass, so a
        // percent sign inside a caption is not mistaken for a place of its own.
        return tr("%1 %2 %3", "a statistics page: its mode, level and custom size")
            .arg(mode, level, CustomSizeText(*size));
    }
    return tr("%1 %2", "a statistics page: its mode and level").arg(mode, level);
}

// Replaces the file dialog as the source of the export path. A chooser must return an empty path
// to call the export off.
void StatisticsWindow::setExportPathChooser(ExportPathChooser chooser) {
    chooseExportPath_ = std::move(chooser);
}

// A visible window reads at once, and readPage clears the mark again; a hidden one keeps the mark
// until showEvent finds it, so games played meanwhile cost no reading here.
void StatisticsWindow::refresh() {
    stale_ = true;
    if (isVisible()) {
        readPage();
    }
}

// An empty text hides the line. readPage leaves it alone, so it stays until the next call.
void StatisticsWindow::setHistoryProblem(const QString& problem) {
    problemLabel_->setText(problem);
    problemLabel_->setVisible(!problem.isEmpty());
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; centring then would undo the place the player gave it.
    if (!event->spontaneous()) {
        CentreOverParent(*this);
    }
    // The widget already counts as visible here, so readPage gets past its own test.
    if (stale_) {
        readPage();
    }
}

void StatisticsWindow::readPage() {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    // The exchange uses up the size asked for by showPage, so later reads keep to the size in
    // view. It has to come before shownCustomSize below, which reads the box filled here.
    fillCustomSizes(std::exchange(pendingCustomSize_, std::nullopt));
    QString error;
    const std::optional<CustomFieldSize> size = shownCustomSize();
    const PageGames games = noFlagBox_->isChecked() ? PageGames::NoFlags : PageGames::All;
    // A chosen size has its own query. The custom level without any size goes the ordinary way,
    // under its level name.
    const std::optional<LevelFigures> figures =
        size ? history_.customPageFigures(shownMode(), *size, &error, games)
             : history_.pageFigures(shownMode(), shownLevel(), &error, KeepTotalsAfterGames, games);
    // Replaced even when the read failed, so that the numbers of the page before do not stand
    // under the new choice.
    figures_ = figures.value_or(LevelFigures{});
    showFigures(figures_);
    // The order matters: a failed read has to be told apart from an empty page, and a page without
    // games also has no wins. With 3 games played and none won, the third text is shown.
    if (!figures) {
        showEmptyChart(tr("The game history cannot be read (%1).").arg(error));
    } else if (figures_.played == 0) {
        showEmptyChart(
            tr("No games at this level yet. Each game you finish or "
               "leave here will be counted."));
    } else if (figures_.won == 0) {
        showEmptyChart(
            tr("No wins at this level yet. Each win will be drawn "
               "here."));
    } else {
        drawChart();
    }
}

// Fills all three groups from one page's figures. A figure that does not exist becomes a dash in
// the text helpers, so no test is needed for it here.
void StatisticsWindow::showFigures(const LevelFigures& figures) {
    const auto set = [this](const char* name, const QString& text) {
        values_.at(QString::fromLatin1(name))->setText(text);
    };
    set("PlayedValue", QString::number(figures.played));
    set("WonValue", QString::number(figures.won));
    set("WinRateValue", PercentText(figures.winRate));
    set("CurrentStreakValue", QString::number(figures.currentStreak));
    set("BestStreakValue", QString::number(figures.bestStreak));
    set("BestTimeValue", SecondsText(figures.bestSeconds));
    set("AverageTimeValue", SecondsText(figures.averageSeconds));
    set("BestBbbvPerSecondValue", TwoDecimalsText(figures.bestBbbvPerSecond));
    set("AverageBbbvPerSecondValue", TwoDecimalsText(figures.averageBbbvPerSecond));
    set("AverageIoeValue", TwoDecimalsText(figures.averageIoe));
    set("NoFlagWinsValue", QString::number(figures.noFlagWins));
    set("NoGuessShareValue", PercentText(figures.noGuessShare));
    set("AverageCorrectnessValue", TwoDecimalsText(figures.averageCorrectness));
    set("AverageThroughputValue", TwoDecimalsText(figures.averageThroughput));
    set("BestRqpValue", TwoDecimalsText(figures.bestRqp));
    set("AverageRqpValue", TwoDecimalsText(figures.averageRqp));

    const std::optional<LastGameFigures>& last = figures.lastGame;
    // The same dash as the missing figures show, taken from the helper so that they cannot differ.
    const QString none = TwoDecimalsText(std::nullopt);
    set("LastResultValue", last ? ResultCaption(last->result) : none);
    set("LastTimeValue", last ? SecondsText(last->seconds) : none);
    set("LastBbbvValue",
        last ? tr("%1 of %2", "3BV done of the board's 3BV").arg(last->bbbvDone).arg(last->bbbv)
             : none);
    set("LastBbbvPerSecondValue", last ? TwoDecimalsText(last->bbbvPerSecond) : none);
    set("LastIoeValue", last ? TwoDecimalsText(last->ioe) : none);
    set("LastClicksValue", last ? QString::number(last->clicks) : none);
    // A reset takes the whole page out, not only the games the filter shows.
    resetButton_->setEnabled(figures.played > 0 && !noFlagBox_->isChecked());
}

void StatisticsWindow::showEmptyChart(const QString& text) {
    emptyChartText_->setText(text);
    chartStack_->setCurrentWidget(emptyChartText_);
    // There is nothing to switch between without a chart; drawChart enables the box again.
    chartValueBox_->setEnabled(false);
}

void StatisticsWindow::drawChart() {
    // Without wins the text chosen by readPage stays in place.
    if (figures_.won == 0) {
        return;
    }
    const ChartValue value =
        chartValueBox_->currentIndex() == 1 ? ChartValue::BbbvPerSecond : ChartValue::Seconds;
    // ChartOfWins thins the wins to at most ChartPointLimit points per line. The averaging length
    // goes to both calls, so the chart is told the length its line was made with.
    chart_->showPoints(ChartOfWins(figures_.wins, figures_.firstWinNumber, value, ChartPointLimit,
                                   MovingAverageWins),
                       value, MovingAverageWins);
    chartStack_->setCurrentWidget(chart_);
    chartValueBox_->setEnabled(true);
}

// Exports the history as a whole: neither the page in view nor the flag filter is passed on.
void StatisticsWindow::exportClick() {
    const QString path = chooseExportPath_(this);
    if (path.isEmpty()) {
        return;
    }
    // Done before the export is tried, so the folder is remembered even when writing fails.
    RememberExportFolder(path);
    QString error;
    if (!history_.exportCsv(path, &error)) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             tr("The history was not exported.\n\n%1").arg(error));
    }
}

void StatisticsWindow::resetClick() {
    // One game has a sentence of its own. Otherwise tr() puts the count in place of %n, so 12
    // games read "Its 12 games", and leaves %1 for the page's caption, filled in below.
    const QString question =
        figures_.played == 1
            ? tr("Reset the statistics of %1?\n\nIts one game leaves the statistics but stays in "
                 "the history for replays. The ten best times are kept.")
            : tr("Reset the statistics of %1?\n\nIts %n games leave the statistics but stay in "
                 "the history for replays. The ten best times are kept.",
                 nullptr, figures_.played);
    // No is the default button, so pressing Enter at once resets nothing.
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QApplication::applicationName(), question.arg(pageCaption()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // Away from the button, so that a key meant for the window does not ask again.
        findChild<QPushButton*>(QStringLiteral("CloseButton"))->setFocus();
        return;
    }
    QString error;
    // With a size in view only that size's games are reset, matching the page named in the
    // question.
    const std::optional<CustomFieldSize> size = shownCustomSize();
    const bool reset = size ? history_.resetCustomPage(shownMode(), *size, &error)
                            : history_.resetPage(shownMode(), shownLevel(), &error);
    if (!reset) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             tr("The statistics were not reset.\n\n%1").arg(error));
    }
    // Runs after a failure too, so the window shows what the history holds now.
    refresh();
}

}  // namespace veltrane
