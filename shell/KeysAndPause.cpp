// Keyboard play, the pause and what the main window tells screen readers.

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "MainWindow.h"

namespace veltrane {

namespace {

struct CursorStep {
    CursorKey key;
    bool toEdge;
};

// Arrows and h j k l move one block, with Ctrl to the edge; Home, End, Page Up and Page Down
// go to an edge.
std::optional<CursorStep> cursorStepFor(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_H:
            return CursorStep{CursorKey::Left, ctrl};
        case Qt::Key_Right:
        case Qt::Key_L:
            return CursorStep{CursorKey::Right, ctrl};
        case Qt::Key_Up:
        case Qt::Key_K:
            return CursorStep{CursorKey::Up, ctrl};
        case Qt::Key_Down:
        case Qt::Key_J:
            return CursorStep{CursorKey::Down, ctrl};
        case Qt::Key_Home:
            return CursorStep{CursorKey::FirstColumn, false};
        case Qt::Key_End:
            return CursorStep{CursorKey::LastColumn, false};
        case Qt::Key_PageUp:
            return CursorStep{CursorKey::FirstRow, false};
        case Qt::Key_PageDown:
            return CursorStep{CursorKey::LastRow, false};
        default:
            return std::nullopt;
    }
}

std::optional<ActionKey> actionFor(int key) {
    switch (key) {
        case Qt::Key_Space:
            return ActionKey::Open;
        case Qt::Key_F:
            return ActionKey::CycleMark;
        case Qt::Key_D:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ActionKey::OpenAround;
        default:
            return std::nullopt;
    }
}

}  // namespace

void MainWindow::addPauseItems() {
    pauseItem_ = toolsMenu_->addAction(tr("&Pause"));
    pauseItem_->setCheckable(true);
    pauseItem_->setShortcut(QKeySequence(Qt::Key_P));
    connect(pauseItem_, &QAction::triggered, this, [this] { pauseItemChosen(); });
    pauseOnFocusLossItem_ = toolsMenu_->addAction(tr("Pause when the window loses focus"));
    pauseOnFocusLossItem_->setCheckable(true);
    pauseOnFocusLossItem_->setChecked(true);
    connect(pauseOnFocusLossItem_, &QAction::triggered, this,
            [this] { pauseOnFocusLossItemChosen(); });
    // Only a game whose clock runs can be paused; the item says so when the menu opens.
    connect(toolsMenu_, &QMenu::aboutToShow, this,
            [this] { pauseItem_->setEnabled(session_.isPaused() || session_.canPause()); });
}

void MainWindow::pauseItemChosen() {
    if (session_.isPaused()) {
        resumeGame();
    } else {
        pauseGame();
    }
    pauseItem_->setChecked(session_.isPaused());  // a game that cannot pause leaves it clear
}

// Like marksItem_, the item only shows the setting, and a change is written at once.
void MainWindow::pauseOnFocusLossItemChosen() {
    settings_.PauseOnFocusLoss = !settings_.PauseOnFocusLoss;
    pauseOnFocusLossItem_->setChecked(settings_.PauseOnFocusLoss);
    writeStore();
}

void MainWindow::pauseGame() {
    if (!session_.canPause()) {
        return;
    }
    gestures_.cancel();  // a block held pressed must not stay pressed, or open, after
    hideHint();          // the field it points at is hidden
    session_.pause();
    followGameClock();
}

void MainWindow::resumeGame() {
    session_.resume();
    followGameClock();
}

// Another program took the focus. The game's own dialogs and help window do not count: the
// clock keeps running under them as it always has.
void MainWindow::applicationFocusChanged(bool active) {
    if (!active && settings_.PauseOnFocusLoss) {
        pauseGame();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && settings_.PauseOnFocusLoss) {
        pauseGame();
    }
}

void MainWindow::showPaused(bool paused) {
    fieldView_->setPaused(paused);
    pauseItem_->setChecked(paused);
}

// The buttons of the resuming click are counted here rather than read from the events,
// which do not always agree on which buttons are still held.
bool MainWindow::keepClickFromPausedField(QEvent::Type type, const QMouseEvent& mouse) {
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (type == QEvent::MouseButtonPress) {
        resumedByPress_ = false;
    }
    const bool resumes = session_.isPaused() && press;
    const bool secondPressOfResumingClick =
        type == QEvent::MouseButtonDblClick && resumedByPress_ && resumingButtons_ == 0;
    if (resumes || secondPressOfResumingClick) {
        resumeGame();
        resumingButtons_ |= mouse.button();
        resumedByPress_ = true;
        return true;
    }
    if (resumingButtons_ == 0) {
        return session_.isPaused();  // a move or a release on the hidden field
    }
    if (press) {
        resumingButtons_ |= mouse.button();  // another button joins the resuming click
    } else if (type == QEvent::MouseButtonRelease) {
        resumingButtons_ &= ~mouse.button();
    }
    return true;
}

void MainWindow::applyKeyboardMove(const Move& move) {
    afterMoves(session_.finish(gestureRecorder_.keyboardMove(move)));
}

void MainWindow::showKeyboardCursor() {
    if (cursor_.visible()) {
        fieldView_->showKeyboardCursor(cursor_.column(), cursor_.row());
        if (centralWidget() == fieldScroller_) {
            fieldScroller_->bringIntoView(fieldView_->blockRect(cursor_.column(), cursor_.row()));
        }
    } else {
        fieldView_->hideKeyboardCursor();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // P arrives here when the menu item's shortcut is off (the item disabled).
    if (session_.isPaused()) {
        if (key == Qt::Key_P || key == Qt::Key_Escape) {
            pauseItemChosen();
        }
        return;  // the field is hidden: nothing else acts on it
    }
    if (key == Qt::Key_P && modifiers == Qt::NoModifier) {
        pauseItemChosen();
        return;
    }
    if (key == Qt::Key_Escape && hideHint()) {
        return;
    }
    if (accessibilityKeyPressed(key, event->modifiers())) {
        return;
    }
    if (const std::optional<CursorStep> step = cursorStepFor(key, modifiers)) {
        cursor_.move(step->key, step->toEdge, session_.field());
        showKeyboardCursor();
        return;
    }
    const std::optional<ActionKey> action =
        modifiers == Qt::NoModifier ? actionFor(key) : std::nullopt;
    if (!action) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const std::optional<Move> move = cursor_.act(*action, session_.field(), settings_.QueMarks);
    showKeyboardCursor();
    if (move) {
        applyKeyboardMove(*move);
    }
}

// Qt has no announcement of its own on this platform: the outcome becomes the description of
// the window and of the field (which a screen reader reads out when it changes on the object
// it follows), and the window raises an alert.
void MainWindow::announceOutcome(const QString& text) {
    setAccessibleDescription(text);
    fieldView_->fieldArea()->setAccessibleDescription(text);
    if (AccessibilityListening()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        NotifyAccessibility(alert);
    }
}

void MainWindow::clearOutcome() {
    if (!accessibleDescription().isEmpty()) {
        setAccessibleDescription(QString());
        fieldView_->fieldArea()->setAccessibleDescription(QString());
    }
}

}  // namespace veltrane
