#pragma once

#include <QLabel>
#include <QString>
#include <cstddef>

#include "WindowPart.h"
#include "scores/HighscoresDialog.h"

namespace veltrane::test {

// A label of the highscores dialog's row `index` (0..9): its "Name", "Date" or "Time".
inline QLabel* rowLabel(const HighscoresDialog& dialog, const char* column, std::size_t index) {
    return PartOf<QLabel>(dialog,
                          QStringLiteral("%1Label%2").arg(QLatin1String(column)).arg(index + 1));
}

}  // namespace veltrane::test
