#pragma once

#include <QInputDialog>
#include <QString>
#include <functional>

namespace veltrane {

// The Play board id dialog: a box that shows a whole id of the largest custom field at once
// (wrapped over a few lines; Return still means OK). OK first asks `check`, which returns an
// empty text for an id that can be played and otherwise the message to show; a refused id
// leaves the dialog open with the text selected, to be mended or replaced. An empty box is
// refused with emptyIdMessage() alone, without asking `check`.
class BoardIdDialog : public QInputDialog {
    Q_OBJECT

public:
    using Check = std::function<QString(const QString& id)>;

    explicit BoardIdDialog(Check check, QWidget* parent = nullptr);

    void done(int result) override;

    // In the player's language, so made when it is shown rather than once at start-up.
    [[nodiscard]] static QString emptyIdMessage();

    // The number of characters of the longest id of a field of the largest custom size.
    [[nodiscard]] static int longestIdLength();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(const QString& message);

    Check check_;
};

}  // namespace veltrane
