#pragma once

#include <QInputDialog>
#include <QString>

namespace veltrane {

// Tools > Hall of fame address...: the address the new-highscore dialog's help names, for a
// hall of fame of the player's own. It takes an http or https address (as the store's
// HallOfFameUrl does); an empty box goes back to the build's address. OK on anything else
// explains and leaves the dialog open with the text selected.
class HallOfFameAddressDialog : public QInputDialog {
    Q_OBJECT

public:
    // Opens on `stored`, the HallOfFameUrl in force (empty for the build's).
    explicit HallOfFameAddressDialog(const QString& stored, QWidget* parent = nullptr);

    void done(int result) override;

    // What OK leaves: a usable address, or empty for the build's.
    [[nodiscard]] QString address() const { return textValue().trimmed(); }

    // What OK on an unusable address says, in the player's language.
    [[nodiscard]] static QString refusedMessage();
};

}  // namespace veltrane
