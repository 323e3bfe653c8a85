#pragma once

#include <QMap>
#include <QString>

namespace veltrane {

// The values of the store by their full names, groups joined with '/': "BlockWidth",
// "Highscores/Level0/Name1". Every value is text; a number is its decimal text.
using StoreValues = QMap<QString, QString>;

}  // namespace veltrane
