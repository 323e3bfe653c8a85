#include "TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "translations/PlayerLanguage.h"

namespace veltrane {

namespace {

// The least room kept between a right-aligned label that grows leftwards and whatever lies
// to its left (or the dialog's edge).
constexpr int LeftGap = 4;

int longestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

int labelWidthForText(const QLabel& label) {
    const int frame = label.width() - label.contentsRect().width();
    const int indent = std::max(0, label.indent());
    // A wrapped text needs room for its longest word; its lines then need height.
    const QString text =
        label.wordWrap() ? QString(label.text()).replace(u' ', u'\n') : label.text();
    return longestLine(label.fontMetrics(), text) + frame + 2 * label.margin() + indent;
}

int pushButtonWidthForText(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle& style = *button.style();
    const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    int width = longestLine(button.fontMetrics(), ShownButtonText(button.text()));
    if (!button.icon().isNull()) {
        width += button.iconSize().width() + 4;
    }
    // The style's margin and frame on both sides, so that the text never touches the bevel.
    return width + 2 * (margin + frame);
}

bool isRightAlignedLabel(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr && (label->alignment() & Qt::AlignRight) != 0;
}

// The right edge of the nearest sibling on the same line to the left of `widget`, or the
// dialog's left edge: a right-aligned label may grow leftwards up to there.
int freeLeftEdge(const QWidget& widget, const QList<QWidget*>& siblings) {
    const QRect place = widget.geometry();
    int edge = 0;
    for (const QWidget* other : siblings) {
        const QRect rect = other->geometry();
        const bool sameLine = rect.top() <= place.bottom() && place.top() <= rect.bottom();
        if (other == &widget || other->isHidden() || !sameLine) {
            continue;
        }
        const int otherRight = rect.x() + rect.width();
        if (rect.x() < place.x() && otherRight <= place.x() + place.width()) {
            edge = std::max(edge, otherRight);
        }
    }
    return edge;
}

// The height a word-wrapped or multi-line label needs at `width`; its own height otherwise.
int heightForText(const QLabel& label, int width) {
    const int frameWidth = label.width() - label.contentsRect().width();
    const int frameHeight = label.height() - label.contentsRect().height();
    if (label.wordWrap()) {
        const QRect room(0, 0, width - frameWidth - 2 * label.margin(), 100000);
        return label.fontMetrics()
                   .boundingRect(room, static_cast<int>(Qt::TextWordWrap | label.alignment()),
                                 label.text())
                   .height() +
               frameHeight + 2 * label.margin();
    }
    if (label.text().contains(QLatin1Char('\n'))) {
        const auto lines = static_cast<int>(label.text().count(QLatin1Char('\n'))) + 1;
        return lines * label.fontMetrics().lineSpacing() + frameHeight + 2 * label.margin();
    }
    return label.height();
}

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

}  // namespace

QString ShownButtonText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

int WidthForText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text().isEmpty() ? 0 : labelWidthForText(*label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return button->text().isEmpty() ? 0 : pushButtonWidthForText(*button);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    }
    return 0;
}

// The rule: the whole layout is stretched sideways by one factor, the least that gives every
// text its width, and then downwards by the least that gives every wrapped text its height.
// A uniform stretch keeps what was apart apart (no new overlap), keeps every part inside the
// dialog, keeps centred texts centred and keeps the buttons' order and alignment, which
// pushing single parts aside would not. A right-aligned label keeps its right edge and may
// grow leftwards into the free room beside it, as it does in English.
void FitDialogToTexts(QWidget& dialog) {
    if (PlayerLanguageName().isEmpty()) {
        return;
    }
    QList<QWidget*> parts = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    parts.removeIf([](const QWidget* part) { return part->isWindow(); });

    double across = 1.0;
    for (const QWidget* part : parts) {
        const int need = WidthForText(*part);
        if (part->isHidden() || need == 0) {
            continue;
        }
        const QRect place = part->geometry();
        // One pixel more than the need, for the rounding of the stretched edges.
        if (isRightAlignedLabel(*part)) {
            const int room = place.x() + place.width() - freeLeftEdge(*part, parts);
            across = std::max(across, (need + LeftGap + 1.0) / std::max(1, room));
        } else {
            across = std::max(across, (need + 1.0) / std::max(1, place.width()));
        }
    }

    double down = 1.0;
    for (const QWidget* part : parts) {
        const auto* label = qobject_cast<const QLabel*>(part);
        if (label == nullptr || label->isHidden() || label->text().isEmpty()) {
            continue;
        }
        const QRect place = label->geometry();
        const int width = scaled(place.x() + place.width(), across) - scaled(place.x(), across);
        const int need = heightForText(*label, width);
        if (need > place.height()) {
            down = std::max(down, (need + 1.0) / std::max(1, place.height()));
        }
    }

    // Where the free room left of each right-aligned label begins, before anything moves.
    QList<int> freeEdges;
    for (const QWidget* part : parts) {
        freeEdges << (isRightAlignedLabel(*part) ? freeLeftEdge(*part, parts) : 0);
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QWidget* part = parts[i];
        const QRect place = part->geometry();
        int left = scaled(place.x(), across);
        const int right = scaled(place.x() + place.width(), across);
        const int top = scaled(place.y(), down);
        const int bottom = scaled(place.y() + place.height(), down);
        if (isRightAlignedLabel(*part)) {
            // A label that grew leftwards in English may reach past the free room once
            // stretched; it takes what its text needs and keeps the gap.
            left = std::max(left, scaled(freeEdges[i], across) + LeftGap);
            left = std::min(left, right - WidthForText(*part));
        }
        part->setGeometry(left, top, right - left, bottom - top);
    }
    dialog.setFixedSize(scaled(dialog.width(), across), scaled(dialog.height(), down));
}

}  // namespace veltrane
