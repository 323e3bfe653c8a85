#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "StoreValues.h"

namespace veltrane {

// What was found in the text of a store file.
struct ParsedStore {
    StoreValues values;
    // False when anything in the text was not taken as a plain value: a line that is not a
    // section or a value, a value of another type (a list, "@Variant(...)", "@ByteArray(...)"
    // and the like), bytes that are not UTF-8, a comment, a name given twice, a name too
    // long, or a value beyond the number taken.
    bool whole = true;
};

// Far more than any name and any number of values of ours; what lies beyond them is not
// taken, so that reading costs memory in proportion to these bounds, never to the square
// of the text's length.
inline constexpr qsizetype MaxStoreNameLength = 256;
inline constexpr qsizetype MaxStoreValues = 4096;

// Reads the INI text that QSettings writes on Linux: "[Group]" sections (a sub-group may be
// given in the section or in the value name, "[Highscores\Level0]" or "Level0\Name1"),
// "[General]" for the top level, quoted values, backslash escapes ("\x263a", "\n" ...) and
// "@@" for a leading '@'. Values of any other type are skipped, never decoded: their cost is
// bounded by the text's length. A name given twice keeps its last value. A name longer than
// MaxStoreNameLength as written (section and key) and every value after the first
// MaxStoreValues names are not taken.
[[nodiscard]] ParsedStore ParseStoreText(QByteArrayView text);

// Writes the values in the same form, so that QSettings reads back the same texts.
[[nodiscard]] QByteArray FormatStoreText(const StoreValues& values);

}  // namespace veltrane
