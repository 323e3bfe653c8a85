#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

#include "DateText.h"
#include "engine/rules/Playfield.h"

namespace veltrane {

// The first `count` characters of `text` as the player sees them (grapheme clusters).
[[nodiscard]] QString FirstCharacters(const QString& text, int count);

// The new-highscore dialog: congratulates, repeats the time, shows two statistics and the
// score code (also put on the clipboard), and asks for the name. Created once and kept; its
// name box keeps what was typed from one showing to the next. Only OK closes it. Its parts
// carry the layout's names as object names (Label3 the time, SecPerBombValue,
// SqrPerSecValue, CryptLabel, NameBox, HelpButton, OkButton, ...).
class NameDialog : public QDialog {
    Q_OBJECT

public:
    // Reads the Playfield when shown; OK writes the typed name into `playerName`. The
    // address of the hall of fame appears in the help message.
    NameDialog(const Playfield& field, QString& playerName, QString hallOfFameAddress,
               TodayFunction today, QWidget* parent = nullptr);

    // Runs when the name is confirmed, after it is taken and before the dialog goes away, so
    // that what the player confirmed can be on the disk before the dialog closes.
    void setOnConfirm(std::function<void()> onConfirm) { onConfirm_ = std::move(onConfirm); }
    // Takes the name typed so far exactly as OK does (the program is closing while the
    // dialog is open).
    void takeTypedName();

    // "You made it in <seconds> seconds!", the time of a won game as the dialog and the
    // message for a time too slow for the table both say it.
    [[nodiscard]] static QString madeItText(std::int32_t seconds);

    // The text the help button shows: ten lines, blank ones included.
    [[nodiscard]] QString helpText() const;
    // The same lines as the help box shows them, the address a link that opens the browser.
    [[nodiscard]] QString helpHtml() const;
    // The address the help names from now on (the player chose another).
    void setHallOfFameAddress(QString address) { hallOfFameAddress_ = std::move(address); }

    // The longest name, in characters as the player sees them (an emoji with its joiners
    // and modifiers is one).
    static constexpr int MaxNameLength = 30;

    // Text shown for the squares per second of a game won in 0 seconds.
    static QString instantText() { return QStringLiteral("—"); }

protected:
    void showEvent(QShowEvent* event) override;
    // There is no cancel: Escape does nothing, and there is no close box.
    void reject() override {}

private:
    // Shows the time, the statistics and the score code of the game just won.
    void fillFromField();
    // Keeps the first MaxNameLength characters of whatever was typed or pasted.
    void keepNameWithinLimit();
    void helpButtonClicked();

    const Playfield& field_;
    QString& playerName_;
    QString hallOfFameAddress_;
    TodayFunction today_;
    QLabel* timeLabel_;
    QLabel* secondsPerMineValue_;
    QLabel* squaresPerSecondValue_;
    QLabel* codeLabel_;
    QLineEdit* nameBox_;
    std::function<void()> onConfirm_;
};

}  // namespace veltrane
