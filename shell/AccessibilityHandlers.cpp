// Quick play by ear and by sight: the keys that tell what is around the cursor and how the
// game stands, the jumps, what each move did, and Tools > Accessibility and Tools > Tiles.

#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <QStringList>
#include <array>
#include <utility>

#include "MainWindow.h"

namespace veltrane {

namespace {

// Radio items in a submenu of their own, each with its object name; the one for `current`
// carries the mark.
template <typename Value, std::size_t N>
void addRadioItems(QMenu* menu, QObject* owner,
                   const std::array<std::pair<Value, QAction*>, N>& items, Value current,
                   const std::array<const char*, N>& names) {
    // An action group is exclusive by default: checking one item clears the others, so later code
    // only has to check the chosen one.
    auto* group = new QActionGroup(owner);
    for (std::size_t i = 0; i < N; ++i) {
        QAction* item = items[i].second;
        item->setObjectName(QLatin1String(names[i]));
        item->setCheckable(true);
        item->setChecked(items[i].first == current);
        group->addAction(item);
        menu->addAction(item);
    }
}

// A question mark settles nothing, so such a block still counts as covered in the totals.
bool undecided(const Playfield& field, std::int32_t x, std::int32_t y) {
    return field.State[x][y] == bsCovered || field.State[x][y] == bsQuestion;
}

// A game over with a mine gone off is lost; otherwise it was won.
bool exploded(const Playfield& field) {
    // MaxX and MaxY are the last valid indices, hence <= in the loops over the field.
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            if (field.Content[x][y] == bcExploded) {
                return true;
            }
        }
    }
    return false;
}

// Said by the S key and announced when the game is won, in the same words.
QString wonSentence(std::int32_t seconds) {
    return seconds == 1 ? MainWindow::tr("Game won in 1 second")
                        : MainWindow::tr("Game won in %n seconds", nullptr, seconds);
}

}  // namespace

// Fills positionItems_ and tileItems_ in the order of the arrays here. showAccessibilitySettings()
// finds an item by the number of its enum value, so these arrays must keep the order of the enums.
void MainWindow::addAccessibilityItems() {
    QMenu* accessibility = toolsMenu_->addMenu(tr("&Accessibility"));
    accessibility->menuAction()->setObjectName(QStringLiteral("Accessibility"));
    const std::array<std::pair<BlockPosition, QAction*>, 3> positions{{
        {BlockPosition::Before, new QAction(tr("Row and column &before the block"), this)},
        {BlockPosition::After, new QAction(tr("Row and column &after the block"), this)},
        {BlockPosition::None, new QAction(tr("&No row and column"), this)},
    }};
    addRadioItems(accessibility, this, positions, settings_.AccessibilityPosition,
                  {"PositionBefore", "PositionAfter", "PositionNone"});
    for (const auto& [position, item] : positions) {
        positionItems_.push_back(item);
        // The lambda takes a copy of the value, because position refers into an array that is gone
        // when this function returns.
        connect(item, &QAction::triggered, this,
                [this, value = position] { accessibilityPositionChosen(value); });
    }

    QMenu* tiles = toolsMenu_->addMenu(tr("&Tiles"));
    tiles->menuAction()->setObjectName(QStringLiteral("Tiles"));
    const std::array<std::pair<TileLook, QAction*>, 2> looks{{
        {TileLook::Classic, new QAction(tr("&Classic"), this)},
        {TileLook::HighContrast, new QAction(tr("&High contrast"), this)},
    }};
    addRadioItems(tiles, this, looks, settings_.Tiles, {"ClassicTiles", "HighContrastTiles"});
    for (const auto& [look, item] : looks) {
        tileItems_.push_back(item);
        connect(item, &QAction::triggered, this, [this, value = look] { tilesChosen(value); });
    }
}

// The items show the settings read from the store; the field's names and tiles follow them.
void MainWindow::showAccessibilitySettings() {
    // setChecked() does not emit triggered, so showing the settings does not run the handlers that
    // write the store. at() throws for a setting that has no item.
    positionItems_.at(static_cast<std::size_t>(settings_.AccessibilityPosition))->setChecked(true);
    tileItems_.at(static_cast<std::size_t>(settings_.Tiles))->setChecked(true);
    fieldView_->fieldArea()->setBlockPosition(settings_.AccessibilityPosition);
    tiles_.LoadTileImages(settings_.Tiles);
}

void MainWindow::accessibilityPositionChosen(BlockPosition position) {
    settings_.AccessibilityPosition = position;
    fieldView_->fieldArea()->setBlockPosition(position);
    writeStore();
}

void MainWindow::tilesChosen(TileLook look) {
    settings_.Tiles = look;
    // The new images are loaded before the redraw, so that the field is drawn with them.
    tiles_.LoadTileImages(look);
    fieldView_->FieldRedraw();
    writeStore();
}

// Returns true when the key was used here, also when a jump found nothing and only a message was
// given. False leaves the key to the caller.
bool MainWindow::accessibilityKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Only Shift and the keypad flag may be held. Ctrl+A or Alt+N, for example, is turned away
    // here and does not act as the plain letter.
    if ((modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
        return false;
    }
    const Playfield& field = session_.field();
    switch (key) {
        case Qt::Key_A:
            cursor_.show(field);
            showKeyboardCursor();
            // The column and row are read after show(), so the text describes the block where the
            // cursor now stands.
            announce(SurroundingsText(*fieldView_, cursor_.column(), cursor_.row(),
                                      settings_.AccessibilityPosition));
            return true;
        case Qt::Key_S:
            announce(gameStateText());
            return true;
        case Qt::Key_N:
        case Qt::Key_C: {
            // Shift is handed on to the jump; with A and S it is accepted but changes nothing.
            const bool found = cursor_.jump(
                key == Qt::Key_N ? JumpTarget::Number : JumpTarget::Covered, shift, field);
            showKeyboardCursor();  // a block found is announced as any cursor move is
            if (!found) {
                announce(key == Qt::Key_N ? tr("No number with covered blocks around")
                                          : tr("No covered block"));
            }
            return true;
        }
        default:
            return false;
    }
}

QString MainWindow::gameStateText() const {
    const Playfield& field = session_.field();
    if (field.GameOver) {
        if (exploded(field)) {
            return field.PlaySeconds == 1
                       ? tr("Game lost after 1 second")
                       : tr("Game lost after %n seconds", nullptr, field.PlaySeconds);
        }
        return wonSentence(field.PlaySeconds);
    }
    int flagged = 0;
    int covered = 0;
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            flagged += field.State[x][y] == bsFlagged ? 1 : 0;
            covered += undecided(field, x, y) ? 1 : 0;
        }
    }
    const int minesLeft = field.MineCount - flagged;
    const QString mines =
        minesLeft == 1 ? tr("1 mine left") : tr("%n mines left", nullptr, minesLeft);
    const QString blocks =
        covered == 1 ? tr("1 covered block") : tr("%n covered blocks", nullptr, covered);
    if (!session_.game().clockRunning()) {
        //: %1 the mines left, %2 the covered blocks
        return tr("Not started: %1, %2").arg(mines, blocks);
    }
    const QString seconds =
        field.PlaySeconds == 1 ? tr("1 second") : tr("%n seconds", nullptr, field.PlaySeconds);
    //: %1 the mines left, %2 the seconds played, %3 the covered blocks
    return tr("%1, %2, %3").arg(mines, seconds, blocks);
}

// What the move did, from the blocks it changed: the blocks it opened, or the mark it
// changed. The field as it now stands is kept for the next move.
QString MainWindow::takeMoveEffect() {
    // Compares the field with announcedState_, the copy taken at the last call or by
    // forgetMoveEffects(), so the result covers everything changed since then, not just one block.
    const Playfield& field = session_.field();
    int opened = 0;
    int marked = 0;
    std::int32_t markedState = bsCovered;
    std::int32_t unmarkedState = bsCovered;
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const std::int32_t before = announcedState_[x][y];
            const std::int32_t now = field.State[x][y];
            if (before == now) {
                continue;
            }
            if (now == bsOpen) {
                ++opened;
            } else {
                // Any change to a state other than open counts as a mark, including a return to
                // covered. The two states kept belong to the last such block, which is enough
                // since they are used only when there was exactly one.
                ++marked;
                markedState = now;
                unmarkedState = before;
            }
        }
    }
    // Updated before any return, or the next move would report these changes again.
    announcedState_ = field.State;
    // Opened blocks come first: a move that opens 5 blocks and changes a mark says only "Opened 5
    // blocks".
    if (opened > 0) {
        return opened == 1 ? tr("Opened 1 block") : tr("Opened %n blocks", nullptr, opened);
    }
    // With no mark changed, or several at once, no single phrase fits, and the empty text tells
    // the caller to stay silent.
    if (marked != 1) {
        return {};
    }
    switch (markedState) {
        case bsFlagged:
            return tr("Flagged");
        case bsQuestion:
            return tr("Question mark");
        default:
            // A block back to covered does not show which mark it lost, so its earlier state
            // decides.
            return unmarkedState == bsFlagged ? tr("Flag removed") : tr("Question mark removed");
    }
}

// Takes the field as it stands for the new starting point without a word, so that changes up to
// now are not announced as part of the next move.
void MainWindow::forgetMoveEffects() {
    announcedState_ = session_.field().State;
}

void MainWindow::announceMoveEffect(const SessionResult& result) {
    const QString effect = takeMoveEffect();
    if (result.move.lost) {
        announceOutcome(tr("Game lost"));
    } else if (result.move.won) {
        announceOutcome(wonSentence(session_.field().PlaySeconds));
    } else if (!effect.isEmpty()) {
        announce(effect);
    }
}

// Said the way the outcome of a game is, but without the alert: the description changes on
// the field, which has the focus, and a screen reader reads it out.
void MainWindow::announce(const QString& text) {
    // The text is in place before the event goes out, so a reader that asks for the description on
    // hearing it gets the new one.
    setAccessibleDescription(text);
    fieldView_->fieldArea()->setAccessibleDescription(text);
    if (AccessibilityListening()) {
        QAccessibleEvent changed(fieldView_->fieldArea(), QAccessible::DescriptionChanged);
        NotifyAccessibility(changed);
    }
}

}  // namespace veltrane
