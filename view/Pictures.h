#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace veltrane {

// The pictures compiled into the program: the fifteen tiles, the face of the new-game
// button and the window icon. They are kept as XPM text compiled in as C arrays and decoded
// straight from memory, which costs a fraction of a millisecond: reading them through Qt's
// image readers would first load every image-format plugin on the system.

// A tile by its picture name: STANDARD, FLAG, QUE, EMPTY, CROSS, BOMB, EXPLODED or NUM1 to
// NUM8. A null image for any other name.
[[nodiscard]] QImage TilePicture(std::string_view name);

[[nodiscard]] QPixmap FacePicture();
[[nodiscard]] QIcon MainIcon();
// The icon's 32 x 32 picture itself.
[[nodiscard]] QImage MainIconPicture();

}  // namespace veltrane
