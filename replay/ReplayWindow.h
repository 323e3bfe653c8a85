#pragma once

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <memory>
#include <optional>

#include "ReplaySource.h"
#include "engine/analysis/GameAnalysis.h"
#include "engine/record/MoveReplay.h"
#include "view/FieldView.h"
#include "view/TileSet.h"

namespace veltrane {

// The field of a replay: the game's own tiles at its block size, and the pointer as a
// small cross.
class ReplayFieldView : public FieldView {
    Q_OBJECT

public:
    // A block, or a grid square off the field.
    struct Pointer {
        std::int32_t column;
        std::int32_t row;
    };

    ReplayFieldView(const Playfield& field, Layout& layout, const TileSet& tiles,
                    QWidget* parent = nullptr);

    // Where the cross is drawn; none draws none.
    void setPointer(std::optional<Pointer> pointer) { pointer_ = pointer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Layout& layout_;
    std::optional<Pointer> pointer_;
};

// Watches one game of the history again from its moves: play and pause (Space) at the
// moves' times, a speed from 0.25x to 8x, one move forward and back (the arrow keys too), a
// slider over the game's time from its first opening, the time and the 3BV/s at that point.
// The pointer is drawn where the trail has it at the time shown. Beside the field, the
// analysis: what the numbers proved about the move last played (MoveVerdictLabel) and the
// game's totals and efficiency figures (AnalysisTotalsLabel). It reads only its own copy
// of the game: no table, statistics or history is touched.
class ReplayWindow : public QDialog {
    Q_OBJECT

public:
    // The trail gives the block size and the pointer, and says whether the first opening
    // re-dealt the board.
    ReplayWindow(ReplaySource game, const TileSet& tiles, const QString& title,
                 QWidget* parent = nullptr);

    [[nodiscard]] const MoveReplay& replay() const { return *replay_; }
    // Where the trail has the pointer at the time shown: none before the first move.
    [[nodiscard]] std::optional<ReplayFieldView::Pointer> pointer() const;
    [[nodiscard]] FieldView* fieldView() const { return fieldView_; }
    [[nodiscard]] const Layout& layoutValues() const { return layout_; }
    [[nodiscard]] bool isPlaying() const { return timer_.isActive(); }
    [[nodiscard]] std::int64_t currentMs() const { return playMs_; }
    [[nodiscard]] const GameAnalysis& analysis() const { return analysis_; }

    void togglePlay();
    void stepForward();
    void stepBack();
    void seekToMs(std::int64_t ms);
    // Speed as a factor: 0.25, 0.5, 1, 2, 4 or 8.
    void setSpeed(double factor);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tick();
    void showPosition();
    void scrollFieldIfTooLarge(QBoxLayout& column, int besideWidth);
    [[nodiscard]] QString verdictText() const;
    [[nodiscard]] QString totalsText() const;

    GameAnalysis analysis_;
    std::int32_t bbbvDoneAtEnd_ = 0;
    std::unique_ptr<MoveReplay> replay_;
    GestureRecording trail_;
    std::int64_t trailOffsetMs_ = 0;  // the trail's time of the moves' time 0
    Layout layout_;
    ReplayFieldView* fieldView_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QComboBox* speedBox_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    QLabel* verdictLabel_ = nullptr;
    QLabel* totalsLabel_ = nullptr;
    QTimer timer_;
    QElapsedTimer wallClock_;
    double speed_ = 1.0;
    std::int64_t playMs_ = 0;  // the replay's time, which may lie between two moves
    bool updatingSlider_ = false;
};

}  // namespace veltrane
