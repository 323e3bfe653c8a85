/*
 * Turns Qt's text input dialog into a wrapped box for one board id, sized from the longest id a
 * custom field can have. The OK button and the Return key both end in done(), which closes the
 * dialog on acceptance only if the trimmed text passes the check; a refusal shows its message and
 * hands the focus back to the box.
 */
#include "BoardIdDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/record/BoardId.h"
#include "engine/rules/CustomSize.h"

namespace veltrane {

namespace {

// Characters per line of the box: a whole id of the largest field then takes seven lines.
constexpr int LineLength = 64;

}  // namespace

int BoardIdDialog::longestIdLength() {
    // Only the mine count's digits vary for a given size, and a full field has the most.
    MineLayout full = MineLayout::empty(CustomMaxSide, CustomMaxSide);
    std::fill(full.mines.begin(), full.mines.end(), std::uint8_t{1});
    // One block stays free, so the mine count is the number of blocks less one.
    full.mines.front() = 0;
    return static_cast<int>(BoardIdOf(full).size());
}

BoardIdDialog::BoardIdDialog(Check check, QWidget* parent)
    : QInputDialog(parent), check_(std::move(check)) {
    setObjectName(QStringLiteral("BoardIdDialog"));
    setWindowTitle(tr("Play board id"));
    setLabelText(tr("Board id:"));
    setInputMode(QInputDialog::TextInput);
    setOption(QInputDialog::UsePlainTextEditForTextInput);
    // The box is looked up after the option is set, since that option is what makes the input
    // dialog use a plain text box.
    if (auto* box = findChild<QPlainTextEdit*>()) {
        box->setObjectName(QStringLiteral("BoardIdBox"));
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAnywhere);
        box->setTabChangesFocus(true);
        box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const QFontMetrics metrics(box->font());
        // Rounds up, so a partly filled last line still counts: 65 characters give (65 + 63) / 64
        // = 2 lines.
        const int lines = (longestIdLength() + LineLength - 1) / LineLength;
        const int margins =
            2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin()));
        box->setMinimumSize(metrics.horizontalAdvance(QString(LineLength + 1, QLatin1Char('M'))) +
                                margins + box->verticalScrollBar()->sizeHint().width(),
                            metrics.lineSpacing() * lines + margins);
        box->installEventFilter(this);
    }
}

// Return and Enter press OK, as in a one-line box; an id never holds a line break.
bool BoardIdDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // accept() goes through done(), so the key gets the same check as the button;
            // returning true keeps the line break out of the box.
            accept();
            return true;
        }
    }
    return QInputDialog::eventFilter(watched, event);
}

void BoardIdDialog::done(int result) {
    // Cancelling skips the check, so a bad id never keeps the player in the dialog.
    if (result == QDialog::Accepted) {
        // Only this copy is trimmed; textValue() still holds the text as typed.
        const QString id = textValue().trimmed();
        const QString problem = id.isEmpty() ? emptyIdMessage() : check_(id);
        if (!problem.isEmpty()) {
            refuse(problem);
            // Leaving before the base class's done() is what keeps the dialog open.
            return;
        }
    }
    QInputDialog::done(result);
}

QString BoardIdDialog::emptyIdMessage() {
    return tr("Type or paste a board id.");
}

void BoardIdDialog::refuse(const QString& message) {
    QMessageBox::warning(this, QApplication::applicationName(), message);
    if (auto* box = findChild<QPlainTextEdit*>()) {
        box->selectAll();
        box->setFocus();
    }
}

}  // namespace veltrane
