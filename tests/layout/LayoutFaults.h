#pragma once

// What a player would see cut or covered in a window, shown or not yet: a label's or
// button's text wider (or, wrapped, taller) than the part that shows it, a tab's text
// squeezed, a part that shows text outside its parent, and two visible parts side by side
// that overlap. Each fault is one line naming the window's part, for the test's message.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "widgets/TextFit.h"

namespace veltrane::test {

inline QString partName(const QWidget& part) {
    const QString name =
        part.objectName().isEmpty() ? QStringLiteral("(unnamed)") : part.objectName();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(part.metaObject()->className()), name,
             part.property("text").toString().left(40));
}

// Qt's own inner parts (a scroll area's viewport, a spin box's edit) are laid out by Qt.
inline bool isQtInner(const QWidget& part) {
    return part.objectName().startsWith(QLatin1String("qt_"));
}

inline int longestLineWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

inline void labelFaults(const QLabel& label, QStringList& faults) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) {
        return;
    }
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (label.wordWrap() || rich) {
        // A wrapped or marked-up text laid out at the label's width: a line that cannot break
        // is wider, and the lines together need a height.
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        if (rich) {
            document.setHtml(label.text());
        } else {
            document.setPlainText(label.text());
        }
        document.setTextWidth(label.wordWrap() ? room.width() : -1);
        const auto wide = static_cast<int>(std::ceil(document.idealWidth()));
        if (wide > room.width()) {
            faults << QStringLiteral("%1 needs %2 pixels of width, has %3")
                          .arg(partName(label))
                          .arg(wide)
                          .arg(room.width());
        }
        const int high = label.heightForWidth(label.width());
        if (high > label.height()) {
            faults << QStringLiteral("%1 needs %2 pixels of height, has %3")
                          .arg(partName(label))
                          .arg(high)
                          .arg(label.height());
        }
        return;
    }
    // With a buddy, '&' marks the mnemonic and does not show.
    const QString shown = label.buddy() != nullptr ? ShownButtonText(label.text()) : label.text();
    const int need = longestLineWidth(label.fontMetrics(), shown);
    if (need > room.width()) {
        faults << QStringLiteral("%1 needs %2 pixels, has %3")
                      .arg(partName(label))
                      .arg(need)
                      .arg(room.width());
    }
}

inline void buttonFaults(const QAbstractButton& button, QStringList& faults) {
    if (button.text().isEmpty()) {
        return;
    }
    int need = 0;
    int room = button.width();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        // The text between the bevel's edges.
        QStyleOptionButton option;
        option.initFrom(push);
        const int frame = push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, push);
        need = longestLineWidth(push->fontMetrics(), ShownButtonText(push->text()));
        if (!push->icon().isNull()) {
            need += push->iconSize().width();
        }
        room -= 2 * frame;
    } else {
        // A check box or radio button: its mark, the gap and the text.
        need = button.sizeHint().width();
    }
    if (need > room) {
        faults << QStringLiteral("%1 needs %2 pixels, has %3")
                      .arg(partName(button))
                      .arg(need)
                      .arg(room);
    }
}

// A tab bar narrower than its tabs want squeezes their texts or hides tabs behind arrows.
inline void tabFaults(const QTabBar& tabs, QStringList& faults) {
    if (tabs.sizeHint().width() > tabs.width()) {
        faults << QStringLiteral("%1: the tabs need %2 pixels, have %3")
                      .arg(partName(tabs))
                      .arg(tabs.sizeHint().width())
                      .arg(tabs.width());
    }
}

// Parts that show text or take input; frames, bevels and panes behind them are left out.
inline bool isForegroundPart(const QWidget& part) {
    if (const auto* label = qobject_cast<const QLabel*>(&part)) {
        return !label->text().isEmpty() || !label->pixmap().isNull();
    }
    return qobject_cast<const QAbstractButton*>(&part) != nullptr ||
           qobject_cast<const QLineEdit*>(&part) != nullptr ||
           qobject_cast<const QComboBox*>(&part) != nullptr ||
           qobject_cast<const QTabBar*>(&part) != nullptr ||
           part.inherits("veltrane::UpDownSpinner");
}

// Where a part shows in its parent. A plain label shows only its text, where its alignment
// puts it: the rest of its place is the window's background.
inline QRect shownPlace(const QWidget& part) {
    const auto* label = qobject_cast<const QLabel*>(&part);
    if (label == nullptr || !label->pixmap().isNull() || label->wordWrap() ||
        label->textFormat() == Qt::RichText) {
        return part.geometry();
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QString shown =
        label->buddy() != nullptr ? ShownButtonText(label->text()) : label->text();
    const QRect room = label->contentsRect();
    const QSize text(
        std::min(room.width(), longestLineWidth(metrics, shown)),
        std::min(room.height(), metrics.height() * static_cast<int>(shown.count(u'\n') + 1)));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room)
        .translated(label->pos());
}

inline void overlapFaults(const QWidget& parent, QStringList& faults) {
    QList<const QWidget*> parts;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(&parent) && !isQtInner(*child) &&
            isForegroundPart(*child)) {
            parts << child;
        }
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            const QRect a = shownPlace(*parts[i]);
            const QRect b = shownPlace(*parts[j]);
            if (a.intersects(b)) {
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(partName(*parts[i]), partName(*parts[j]));
            }
        }
    }
}

// A part that shows text lies inside its parent, unless the parent scrolls it.
inline void insideFaults(const QWidget& part, QStringList& faults) {
    const QWidget* parent = part.parentWidget();
    if (parent == nullptr || part.isWindow() || isQtInner(*parent)) {
        return;
    }
    if (!parent->rect().contains(part.geometry())) {
        faults << QStringLiteral("%1 lies outside its parent").arg(partName(part));
    }
}

inline QStringList LayoutFaults(const QWidget& window) {
    QStringList faults;
    QList<const QWidget*> all{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) && child->window() == &window) {
            all << child;
        }
    }
    for (const QWidget* part : all) {
        if (const auto* label = qobject_cast<const QLabel*>(part)) {
            labelFaults(*label, faults);
            insideFaults(*label, faults);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
            buttonFaults(*button, faults);
            insideFaults(*button, faults);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(part)) {
            tabFaults(*tabs, faults);
        }
        overlapFaults(*part, faults);
    }
    if (const auto* bar = window.findChild<QMenuBar*>(); bar != nullptr && bar->isVisible()) {
        for (QAction* item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            if (item->isVisible() && (place.isEmpty() || !bar->rect().contains(place))) {
                faults << QStringLiteral("menu \"%1\" does not show on the menu bar")
                              .arg(item->text());
            }
        }
    }
    return faults;
}

// Saves a picture of the window into the folder VELTRANE_LAYOUT_SHOTS names, when it does,
// for a developer to look at.
inline void SaveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("VELTRANE_LAYOUT_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace veltrane::test
