#pragma once

#include <QColor>
#include <QPalette>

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

// The colours the header band's counter, clock and face button are drawn with, in every
// theme: black text and the classic button shades on the fixed grey, so that a dark desktop
// theme does not put light text on it.
inline QPalette ClassicPalette() {
    QPalette palette(ButtonFace());  // a full set of shades derived from the button face
    palette.setColor(QPalette::Window, ButtonFace());
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, ButtonFace());
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Light, ButtonHighlight());
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, ButtonShadow());
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Base, ButtonHighlight());
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

}  // namespace veltrane
