#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "engine/solver/NoGuessSolver.h"

namespace veltrane {

class FieldView;

// What the solver shows over the field, drawn on top of the blocks without touching them:
// the hint (its block framed, the numbers its proof rests on tinted, and its sentence in a
// balloon over the field) and the chance of a mine on every covered block. It lies over the
// whole field view, lets every mouse event through to it, never takes the focus and never
// changes the field view's size, so the window's layout stays as it is. It draws nothing
// while the field is paused.
class SolverOverlay : public QWidget {
    Q_OBJECT

public:
    enum class Mark : std::uint8_t {
        Safe,   // a block to open
        Mine,   // a block to flag, or a flag to take off
        Guess,  // the best guess: nothing is proven
    };

    explicit SolverOverlay(FieldView* view);

    // Frames `block` (row-major, -1 for none) and tints `numbers`, and shows `sentence` in
    // the balloon, on the half of the field away from the block.
    void showHint(std::int32_t block, Mark mark, const std::vector<std::int32_t>& numbers,
                  const QString& sentence);
    // Takes the hint away; true when one was shown.
    bool hideHint();
    [[nodiscard]] bool hintShown() const { return hintShown_; }
    [[nodiscard]] std::int32_t hintBlock() const { return hintBlock_; }
    [[nodiscard]] const QLabel* balloon() const { return balloon_; }

    // The solver's answer for the field in play, drawn as a chance on every covered block;
    // an answer with no chances hides them.
    void showChances(const SolverAnswer& answer);
    void hideChances();
    [[nodiscard]] bool chancesShown() const { return !answer_.mineProbability.empty(); }
    // The text drawn on block (x, y) at the block size in use: the chance in whole percent,
    // with " %" where the block is wide enough for it; empty on an opened block or with no
    // chances shown.
    [[nodiscard]] QString chanceText(std::int32_t x, std::int32_t y) const;
    // The colour a chance tints its block with: light sky blue for none through white to
    // orange for a certain mine, a scale that reads without telling red from green; the
    // number on it carries the meaning either way.
    [[nodiscard]] static QColor chanceColour(double chance);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBalloon();
    // The picture of a chance's label on its tint, for a block of `size`.
    [[nodiscard]] const QImage& chanceTile(const QString& label, double chance, QSize size);
    [[nodiscard]] bool chanceWithPercent() const;

    FieldView* view_;
    QLabel* balloon_;
    bool hintShown_ = false;
    std::int32_t hintBlock_ = -1;
    Mark hintMark_ = Mark::Safe;
    std::vector<std::int32_t> hintNumbers_;
    SolverAnswer answer_;
    QHash<QString, QImage> tiles_;  // by label, for blocks of tileSize_ at tileRatio_
    QSize tileSize_;
    qreal tileRatio_ = 0.0;
};

}  // namespace veltrane
