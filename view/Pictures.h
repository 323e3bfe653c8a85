#pragma once

#include <QIcon>
#include <QPixmap>

namespace veltrane {

// The pictures compiled into the program, beside the tiles: the face of the new-game
// button and the window icon.
[[nodiscard]] QPixmap FacePicture();
[[nodiscard]] QIcon MainIcon();

// Makes sure the compiled-in pictures are registered; safe to call more than once.
void InitPictures();

}  // namespace veltrane
