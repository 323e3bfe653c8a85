#pragma once

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <memory>

#include "input/GestureReplay.h"
#include "view/FieldView.h"
#include "view/TileSet.h"

namespace veltrane {

// The field of a replay: the game's own tiles at its block size, pressed blocks as they
// were, and the pointer as a small cross.
class ReplayFieldView : public FieldView {
    Q_OBJECT

public:
    ReplayFieldView(const GestureReplay& replay, Layout& layout, const TileSet& tiles,
                    QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GestureReplay& replay_;
    const Layout& layout_;
};

// Watches one game of the history again: play and pause (Space), a speed from 0.25x to
// 8x, one move forward and back (the arrow keys too), a slider over the game's time, the
// time and the 3BV/s at that point. It reads only its own copy of the game: no table,
// statistics or history is touched.
class ReplayWindow : public QDialog {
    Q_OBJECT

public:
    ReplayWindow(const MineLayout& board, GestureRecording recording, const TileSet& tiles,
                 const QString& title, QWidget* parent = nullptr);

    [[nodiscard]] const GestureReplay& replay() const { return *replay_; }
    [[nodiscard]] FieldView* fieldView() const { return fieldView_; }
    [[nodiscard]] const Layout& layoutValues() const { return layout_; }
    [[nodiscard]] bool isPlaying() const { return timer_.isActive(); }
    [[nodiscard]] std::int64_t currentMs() const { return playMs_; }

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

    std::unique_ptr<GestureReplay> replay_;
    Layout layout_;
    ReplayFieldView* fieldView_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QComboBox* speedBox_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    QTimer timer_;
    QElapsedTimer wallClock_;
    double speed_ = 1.0;
    std::int64_t playMs_ = 0;  // the replay's time, which may lie between two events
    bool updatingSlider_ = false;
};

}  // namespace veltrane
