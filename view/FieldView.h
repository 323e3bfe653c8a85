#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRgb>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "Bevel.h"
#include "FieldAccess.h"
#include "Geometry.h"
#include "TileSet.h"
#include "engine/rules/Playfield.h"

namespace veltrane {

// The keyboard cursor's colours, the same under every desktop theme.
inline constexpr QRgb CursorDark = 0xFF000000;
inline constexpr QRgb CursorLight = 0xFFFFFFFF;

// How thick each of the cursor frame's two rings is, in device pixels, on a block of this
// many device pixels on a screen of this density: a twelfth of the block's shorter side (one
// pixel at the classic 16, two at 24, four at 48), and at least one logical pixel, so that
// neither a large block nor a dense screen makes the frame fainter.
[[nodiscard]] constexpr int CursorRingThickness(int blockWidth, int blockHeight,
                                                double devicePixelRatio) {
    const int logicalPixel =
        std::max(1, (static_cast<int>(devicePixelRatio * 2) + 1) / 2);  // rounded
    return std::max(logicalPixel, std::min(blockWidth, blockHeight) / 12);
}

// The main window's client area: the header band with the mine counter, the face button
// and the clock, and the field below it. Everything the program draws itself goes into an
// off-screen picture of the client area, so that a block can be shown at once outside a
// paint event; paint events only copy that picture to the screen.
class FieldView : public QWidget {
    Q_OBJECT

public:
    // The Playfield, the layout values and the tiles are the main window's and outlive this.
    FieldView(const Playfield& field, Layout& layout, const TileSet& tiles,
              QWidget* parent = nullptr);

    // Shows one block with the given picture, scaled to the block size, at once.
    void DrawBlock(std::int32_t x, std::int32_t y, BlockImage image);

    // Redraws everything: centres the field in the current client width (writing
    // LeftMargin), draws every block as the Playfield records it, draws the etched frame
    // and lays the header controls out across the current width.
    void FieldRedraw();

    // Asks for the client size that fits the field at the current block size, but never
    // narrower than the header band needs nor than `setLeastClientWidth` asks. The window
    // may grant more; the redraw then centres the field.
    void requestClientSizeForField();
    // The narrowest client width to ask for whatever the field, such as what the window's
    // menu bar needs to show all its menus. Takes effect at the next request.
    void setLeastClientWidth(int width) { leastClientWidth_ = width; }
    [[nodiscard]] QSize sizeHint() const override { return requested_; }
    [[nodiscard]] QSize minimumSizeHint() const override { return requested_; }

    // The two numbers of the header: the mine counter and the clock.
    void showMineCounter(std::int32_t value);
    void showClock(std::int32_t seconds);
    // The face's tool tip: what a click on it starts, and how the game in play was dealt.
    void setFaceToolTip(const QString& text);

    // The keyboard cursor: a frame of a dark and a light ring on the block under it, each
    // CursorRingThickness device pixels wide, in colours that read on every tile. Hidden at
    // first.
    void showKeyboardCursor(std::int32_t x, std::int32_t y);
    void hideKeyboardCursor();
    [[nodiscard]] bool keyboardCursorShown() const { return cursorShown_; }
    [[nodiscard]] std::int32_t keyboardCursorColumn() const { return cursorX_; }
    [[nodiscard]] std::int32_t keyboardCursorRow() const { return cursorY_; }

    // The pressed look of a block under a held mouse button, kept apart from the Playfield:
    // while the block is covered and the game is on, it shows the pressed tile instead.
    void showPressedLook(std::int32_t x, std::int32_t y, bool pressed);

    // A paused game: every block shows covered, whatever the Playfield records, with the
    // word "Paused" over the field; blocks drawn meanwhile wait for the redraw at the end of
    // the pause. The Playfield is not touched.
    void setPaused(bool paused);
    [[nodiscard]] bool isPaused() const { return paused_; }

    // What screen readers are told: the Playfield, what each block shows now, and where.
    [[nodiscard]] const Playfield& field() const { return field_; }
    [[nodiscard]] BlockImage shownImage(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] QRect blockRect(std::int32_t x, std::int32_t y) const;
    // The invisible widget over the blocks that holds the keyboard focus and is the field
    // for screen readers.
    [[nodiscard]] FieldArea* fieldArea() const { return fieldArea_; }

signals:
    // The face button was clicked.
    void faceClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintBlock(std::int32_t x, std::int32_t y, BlockImage image);
    // The picture a block is drawn with now: what the Playfield records, pressed where the
    // pressed look lies over a covered block, or covered while paused.
    [[nodiscard]] BlockImage imageToShow(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] BlockImage withPressedLook(std::int32_t x, std::int32_t y,
                                             BlockImage image) const;
    // Records what block (x, y) shows and tells screen readers when that changed.
    void noteShown(std::int32_t x, std::int32_t y, BlockImage image);
    void paintCursorFrame();
    void paintPausedWord();
    void paintBackground();
    void paintAllBlocks();
    void computeEdges();
    void frameRect(QPainter& painter, const PixelRect& r, const QColor& colour) const;
    // Logical client pixels to pixels of the off-screen picture, which has the screen's
    // density.
    [[nodiscard]] int toDevice(int logical) const;
    [[nodiscard]] QRect deviceRect(const PixelRect& r) const;
    void moveHeaderControls();
    void requestUpdate(const QRect& rect);

    const Playfield& field_;
    Layout& layout_;
    const TileSet& tiles_;
    // The header controls. Each carries the name the game's layout gives it as its object
    // name: TopLine, FlagBevel, FlagLabel, TimeBevel, TimeLabel, Button.
    Bevel* topLine_;
    Bevel* counterBevel_;
    HeaderNumber* counterLabel_;
    Bevel* clockBevel_;
    HeaderNumber* clockLabel_;
    QToolButton* faceButton_;
    FieldArea* fieldArea_;
    QSize requested_{116, 140};
    int leastClientWidth_ = 0;
    struct Span {
        int from;
        int to;  // excluded
    };
    qreal devicePixelRatio_ = 1.0;
    std::vector<Span> columns_;  // device-pixel edges of the blocks, by column
    std::vector<Span> rows_;     // and by row
    QImage canvas_;
    QRect pendingUpdate_;  // blocks drawn since control last returned to the event loop
    bool cursorShown_ = false;
    std::int32_t cursorX_ = 0;
    std::int32_t cursorY_ = 0;
    bool paused_ = false;
    std::vector<QPoint> pressedLook_;  // the blocks under a held button
    // What each block shows, indexed y * GridSize + x, for screen readers; and the size of
    // the field it was recorded for.
    std::vector<BlockImage> shown_;
    std::int32_t shownMaxX_ = -1;
    std::int32_t shownMaxY_ = -1;
    bool quietRedraw_ = false;  // a redraw for a field of another size tells no block apart
};

}  // namespace veltrane
