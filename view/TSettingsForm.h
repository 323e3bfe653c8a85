#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "Geometry.h"
#include "UpDownSpinner.h"

namespace veltrane {

// The tile-size dialog: the width and height of one block in pixels. Created once and kept
// hidden between uses; each showing fills its boxes from the current block size.
class TSettingsForm : public QDialog {
    Q_OBJECT

public:
    // The layout values are the main window's and must outlive the dialog; the dialog
    // reads and writes only BlockWidth and BlockHeight there.
    explicit TSettingsForm(Layout& layout, QWidget* parent = nullptr);

    enum class Outcome {
        Cancelled,     // Cancel, Escape or the close box: nothing changed
        Resized,       // both sizes taken and FieldResize run
        NotAnInteger,  // a box held no whole number: the message was shown, no resize
    };

    // The whole Settings... command. Shows the dialog modally; on OK converts WidthBox, then
    // HeightBox, and only when both hold whole numbers sets BlockWidth and BlockHeight and
    // calls `FieldResize`. For the first box that holds no whole number the message
    // "'<text>' is not a valid integer value" is shown (captioned "Veltrane", one OK button,
    // over the dialog's parent) and nothing changes. A number outside 8..48 is brought into
    // that range. OK with unchanged numbers still resizes. Touches nothing but the two block
    // sizes.
    Outcome SettingsClick(const std::function<void()>& FieldResize);

    // Fills the boxes from the current block size; runs at every showing.
    void FormShow();

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* WidthBox;
    QLineEdit* HeightBox;
    UpDownSpinner* WUpDown;
    UpDownSpinner* HUpDown;
    QFrame* CustomBoxLine;
    QPushButton* ok;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Converts one box into a block size; on failure shows the message and gives nullopt.
    std::optional<std::int32_t> convertBox(const QLineEdit& box);

    Layout& layout_;
};

}  // namespace veltrane
