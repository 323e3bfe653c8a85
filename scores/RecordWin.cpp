#include "RecordWin.h"

#include <QApplication>
#include <QMessageBox>

namespace veltrane {

bool RecordWin(int level, std::int32_t seconds, const WinRecording& with) {
    LevelTable& lines = with.table.levels.at(static_cast<std::size_t>(level));
    const std::optional<int> rank = QualifyingRank(lines, seconds);
    if (!rank) {
        QMessageBox message(QMessageBox::NoIcon, QApplication::applicationName(),
                            QStringLiteral("You made it in %1 seconds!").arg(seconds),
                            QMessageBox::Ok, with.parent);
        message.exec();
        return false;
    }
    // However the dialog was closed, the name confirmed last is the one that counts.
    with.inputName.exec();
    InsertAtRank(lines, *rank, {with.playerName, WinDateText(with.today()), seconds});
    if (with.keepTable) {
        with.keepTable();
    }
    with.highscores.exec();
    return true;
}

}  // namespace veltrane
