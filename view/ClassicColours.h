#pragma once

#include <QColor>

namespace veltrane {

// The button colours of the classic desktop the game's look is drawn for. Fixed rather than
// taken from the platform theme, so that the grey tiles sit on the grey they were drawn for
// and the etched frame and bevels keep their contrast in every theme.
inline QColor ButtonFace() {
    return {192, 192, 192};
}
inline QColor ButtonShadow() {
    return {128, 128, 128};
}
inline QColor ButtonHighlight() {
    return {255, 255, 255};
}

}  // namespace veltrane
