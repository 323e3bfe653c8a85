#pragma once

#include <QDialog>
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>

#include "Geometry.h"

namespace veltrane {

// The tile-size dialog: the width and height of one block in pixels. Made on its first use
// and kept hidden between uses; each showing fills its boxes from the current block size.
// Its parts carry the layout's names as object names (WidthBox, HeightBox, WUpDown, HUpDown,
// ok, CancelButton, ...).
class BlockSizeDialog : public QDialog {
    Q_OBJECT

public:
    // The layout values are the main window's and must outlive the dialog, which only reads
    // them: a size the player chooses goes to the caller.
    explicit BlockSizeDialog(const Layout& layout, QWidget* parent = nullptr);

    enum class Outcome {
        Cancelled,     // Cancel, Escape or the close box: nothing changed
        Resized,       // both sizes taken and handed to `resizeTo`
        NotAnInteger,  // a box held no whole number: the message was shown, no resize
    };

    // The new block size, width and height in pixels, for the owner of the layout to take
    // and to resize the field with.
    using ResizeTo = std::function<void(std::int32_t width, std::int32_t height)>;

    // The whole Settings... command. Shows the dialog modally; on OK converts WidthBox, then
    // HeightBox, and only when both hold whole numbers hands them to `resizeTo`. For the
    // first box that holds no whole number the message "'<text>' is not a valid integer
    // value" is shown (captioned "Veltrane", one OK button, over the dialog's parent) and
    // nothing changes. A number outside 8..48 is brought into that range. OK with unchanged
    // numbers still resizes.
    Outcome chooseBlockSize(const ResizeTo& resizeTo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the boxes from the current block size; runs at every showing.
    void fillBoxes();
    // Converts one box into a block size; on failure shows the message and gives nullopt.
    std::optional<std::int32_t> convertBox(const QLineEdit& box);

    const Layout& layout_;
    QLineEdit* widthBox_;
    QLineEdit* heightBox_;
};

}  // namespace veltrane
