/*
 * Turns XPM arrays compiled into the program into Qt images, tiles through a linear search by name
 * and the face and window icon directly. Nothing is cached, so each call decodes its picture again
 * and a caller that draws often should keep the result.
 */
#include "Pictures.h"

#include <array>
#include <utility>

// Each file declares one `static const char* const name_xpm[]`.
#include "resources/MAINICON.xpm"
#include "resources/face.xpm"
#include "resources/tiles/BOMB.xpm"
#include "resources/tiles/CROSS.xpm"
#include "resources/tiles/EMPTY.xpm"
#include "resources/tiles/EXPLODED.xpm"
#include "resources/tiles/FLAG.xpm"
#include "resources/tiles/NUM1.xpm"
#include "resources/tiles/NUM2.xpm"
#include "resources/tiles/NUM3.xpm"
#include "resources/tiles/NUM4.xpm"
#include "resources/tiles/NUM5.xpm"
#include "resources/tiles/NUM6.xpm"
#include "resources/tiles/NUM7.xpm"
#include "resources/tiles/NUM8.xpm"
#include "resources/tiles/QUE.xpm"
#include "resources/tiles/STANDARD.xpm"

namespace veltrane {

namespace {

using Xpm = const char* const*;

// The count must match the entries: a missing one would leave a null XPM pointer at the end, an
// extra one fails to compile.
constexpr std::array<std::pair<std::string_view, Xpm>, 15> Tiles{{
    {"STANDARD", standard_xpm},
    {"FLAG", flag_xpm},
    {"QUE", que_xpm},
    {"EMPTY", empty_xpm},
    {"CROSS", cross_xpm},
    {"BOMB", bomb_xpm},
    {"EXPLODED", exploded_xpm},
    {"NUM1", num1_xpm},
    {"NUM2", num2_xpm},
    {"NUM3", num3_xpm},
    {"NUM4", num4_xpm},
    {"NUM5", num5_xpm},
    {"NUM6", num6_xpm},
    {"NUM7", num7_xpm},
    {"NUM8", num8_xpm},
}};

}  // namespace

// Names match exactly, case included, so "NUM1" is found but "num1" is not.
QImage TilePicture(std::string_view name) {
    for (const auto& [tileName, xpm] : Tiles) {
        if (tileName == name) {
            return QImage(xpm);
        }
    }
    return {};
}

// A QPixmap, unlike a QImage, needs the QGuiApplication to exist first.
QPixmap FacePicture() {
    return QPixmap::fromImage(QImage(face_xpm));
}

QImage MainIconPicture() {
    return QImage(mainicon_xpm);
}

QIcon MainIcon() {
    return {QPixmap::fromImage(MainIconPicture())};
}

}  // namespace veltrane
