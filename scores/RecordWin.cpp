#include "RecordWin.h"

#include <QApplication>
#include <QMessageBox>

namespace veltrane {

bool RecordWin(int level, std::int32_t seconds, const WinRecording& with) {
    LevelTable& lines = with.table.levels.at(static_cast<std::size_t>(level));
    const std::optional<int> rank = QualifyingRank(lines, seconds);
    if (!rank) {
        QMessageBox message(QMessageBox::NoIcon, QApplication::applicationName(),
                            NameDialog::madeItText(seconds), QMessageBox::Ok, with.parent);
        message.exec();
        return false;
    }
    // The line goes in and is kept when OK is pressed, while the dialog still shows: once it
    // has gone, the player takes the record as saved.
    bool inserted = false;
    const auto insert = [&] {
        if (inserted) {
            return;
        }
        inserted = true;
        InsertAtRank(lines, *rank, {with.playerName, WinDateText(with.today()), seconds});
        if (with.keepTable) {
            with.keepTable();
        }
    };
    with.inputName.setOnConfirm(insert);
    with.inputName.exec();
    with.inputName.setOnConfirm({});
    // However else the dialog was closed, the name confirmed last is the one that counts.
    insert();
    // A window closed meanwhile (the program told to end) shows no table: nobody would close it.
    if (with.parent == nullptr || with.parent->isVisible()) {
        with.highscores.exec();
    }
    return true;
}

}  // namespace veltrane
