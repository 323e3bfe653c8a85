#pragma once

#include <QString>
#include <QWidget>

// The fixed-pixel dialogs are laid out for their English texts. In another language a text
// may need more room than its place gives; these functions measure that need and grow a
// dialog to meet it, leaving the English layout exactly as it is.

namespace veltrane {

// A button's text as it shows: each mnemonic '&' dropped, "&&" shown as one '&'.
[[nodiscard]] QString ShownButtonText(const QString& text);

// The width `widget` needs to show its text whole on one line (the longest line of a text
// that has line breaks): the text's advance in the widget's font plus what the widget draws
// around it. Zero for a widget that shows no text of its own (nor a label or a button).
[[nodiscard]] int WidthForText(const QWidget& widget);

// Grows a fixed-pixel dialog, once it is built and before it is placed, so that every
// label's and button's text among its children shows whole. Does nothing while the game
// speaks English, the language its pixels are laid out for.
void FitDialogToTexts(QWidget& dialog);

}  // namespace veltrane
