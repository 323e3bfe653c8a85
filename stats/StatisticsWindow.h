#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ChartPoints.h"
#include "engine/record/GameMode.h"
#include "history/GameHistory.h"
#include "history/LevelFigures.h"

namespace veltrane {

class WinsChart;

// The Statistics window: a non-modal top-level window with one page per mode (ModeBox) and
// level (LevelTabs). A page shows the figures of its games that count in the statistics, the
// last game's figures, and a chart of its wins (time or 3BV/s per win, ChartValueBox, with a
// moving average); a page without wins shows EmptyChartText instead of an empty chart. The
// player can export the whole history as CSV (ExportButton) and take the shown page's games
// out of the statistics after a question (ResetButton). Only the page in view is read, and
// only while the window is shown; a hidden window remembers that it is out of date and reads
// when shown again.
//
// Parts, by object name: ModeBox, LevelTabs, HistoryProblemLabel, PlayedValue, WonValue,
// WinRateValue, CurrentStreakValue, BestStreakValue, BestTimeValue, AverageTimeValue,
// BestBbbvPerSecondValue, AverageBbbvPerSecondValue, AverageIoeValue, NoFlagWinsValue,
// NoGuessShareValue (of the analysed wins), AverageCorrectnessValue, AverageThroughputValue,
// BestRqpValue, AverageRqpValue, LastResultValue,
// LastTimeValue, LastBbbvValue, LastBbbvPerSecondValue, LastIoeValue, LastClicksValue,
// ChartStack, WinsChart, EmptyChartText, ChartValueBox, ExportButton, ResetButton,
// CloseButton, NoFlagGamesBox (the page's figures over the games in which the player placed
// no flag: the NF wins apart; Reset is off meanwhile, since it takes the whole page out), and
// CustomSizeBox, which on the Custom page chooses among the custom sizes
// played (most played first): each size is a page of its own. Escape closes the window, and
// each opening places it over the window that opened it.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // Reads and resets the statistics through `history`, which the caller keeps beyond the
    // window's life; a history that cannot be opened shows as one that cannot be read. A
    // window with a parent stays a window of its own, above it.
    explicit StatisticsWindow(GameHistory& history, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Shows the page of `mode` and `level` ("beginner", "intermediate", "expert", "custom");
    // an unknown level is ignored. On the Custom page, `customSize` chooses the size shown
    // when it has games (else the most played size is shown).
    void showPage(GameMode mode, const QString& level,
                  std::optional<CustomFieldSize> customSize = std::nullopt);
    [[nodiscard]] GameMode shownMode() const;
    [[nodiscard]] QString shownLevel() const;
    // The custom size whose page is shown; none on the other levels.
    [[nodiscard]] std::optional<CustomFieldSize> shownCustomSize() const;

    // Where the CSV goes: by default the player chooses a file in a dialog; tests give a
    // path here instead. An empty path means the player cancelled.
    using ExportPathChooser = std::function<QString(QWidget* parent)>;
    void setExportPathChooser(ExportPathChooser chooser);

    // The moving average of the chart covers this many wins. The chart shows the latest
    // ChartWinLimit wins (GameHistory.h), thinned to at most ChartPointLimit points per line
    // (ChartPoints.h).
    static constexpr int MovingAverageWins = 10;
    static constexpr int ChartPointLimit = 500;

public slots:
    // Reads the page in view again (for a game just written), or, while hidden, on the next
    // showing.
    void refresh();
    // Says plainly why no new games are recorded (a history that cannot be opened or
    // written); an empty text hides the notice.
    void setHistoryProblem(const QString& problem);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillCustomSizes(std::optional<CustomFieldSize> wanted);
    [[nodiscard]] QString pageCaption() const;
    void buildFigures(QWidget* pane);
    void readPage();
    void showFigures(const LevelFigures& figures);
    void showEmptyChart(const QString& text);
    void drawChart();
    void exportClick();
    void resetClick();

    GameHistory& history_;
    bool stale_ = true;
    LevelFigures figures_;
    ExportPathChooser chooseExportPath_;

    QLabel* problemLabel_ = nullptr;
    QComboBox* modeBox_ = nullptr;
    QCheckBox* noFlagBox_ = nullptr;
    QTabBar* levelTabs_ = nullptr;
    QComboBox* customSizeBox_ = nullptr;
    std::vector<CustomFieldSize> customSizes_;          // the box's items, in its order
    std::optional<CustomFieldSize> pendingCustomSize_;  // asked for by showPage, not yet read
    std::map<QString, QLabel*> values_;
    QComboBox* chartValueBox_ = nullptr;
    QStackedWidget* chartStack_ = nullptr;
    WinsChart* chart_ = nullptr;
    QLabel* emptyChartText_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
};

}  // namespace veltrane
