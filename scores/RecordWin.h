#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "DateText.h"
#include "HighscoreTable.h"
#include "HighscoresDialog.h"
#include "NameDialog.h"

namespace veltrane {

// What recording a win works with: the table, the name confirmed last, the two dialogs and
// the window the message box belongs to.
struct WinRecording {
    HighscoreTable& table;
    QString& playerName;
    NameDialog& inputName;
    HighscoresDialog& highscores;
    QWidget* parent;
    TodayFunction today;
    // Keeps the table once the new line is in: when the name is confirmed, before the
    // new-highscore dialog goes away.
    std::function<void()> keepTable;
};

// Records a game won at `level` (0..2) in `seconds`. A time slower than the tenth gets the
// message "You made it in T seconds!" and changes nothing. Otherwise the new-highscore
// dialog asks for the name, the line goes in at its rank dated when the name was confirmed and
// the table is kept (`keepTable`) before that dialog closes, and the highscores dialog shows
// it, unless `parent` has been closed meanwhile. Returns whether the table
// changed.
bool RecordWin(int level, std::int32_t seconds, const WinRecording& with);

}  // namespace veltrane
