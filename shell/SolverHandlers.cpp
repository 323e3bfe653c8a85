// The main window's help from the solver: the hint (F3) and the chance of a mine on every
// covered block, both drawn over the field by the SolverOverlay. Either one makes the game in
// play assisted, which keeps it out of the ten-best tables.

#include <QMenu>
#include <algorithm>

#include "MainWindow.h"
#include "engine/record/GameRecord.h"
#include "engine/solver/HintText.h"
#include "engine/solver/ShownPosition.h"

namespace veltrane {

namespace {

bool anyNumberShown(const HintPosition& position) {
    return std::any_of(position.seen.shown.begin(), position.seen.shown.end(),
                       [](std::int8_t shown) { return shown != SolverPosition::Covered; });
}

bool samePosition(const HintPosition& a, const HintPosition& b) {
    return a.seen.width == b.seen.width && a.seen.shown == b.seen.shown && a.flagged == b.flagged;
}

SolverOverlay::Mark markOf(HintKind kind) {
    switch (kind) {
        case HintKind::Safe:
            return SolverOverlay::Mark::Safe;
        case HintKind::Mine:
        case HintKind::WrongFlag:
            return SolverOverlay::Mark::Mine;
        default:
            return SolverOverlay::Mark::Guess;
    }
}

// The chances of the field in play while the item is checked; none on a finished game, whose
// field shows what the blocks held.
void followChances(const SolverAid& aid, const Playfield& field) {
    if (!aid.showChancesItem->isChecked() || field.GameOver) {
        aid.overlay->hideChances();
        return;
    }
    aid.overlay->showChances(AnalysePosition(PositionShown(field).seen));
}

}  // namespace

void MainWindow::addSolverItems() {
    solverAid_.overlay = new SolverOverlay(fieldView_);
    solverAid_.hintItem = toolsMenu_->addAction(tr("H&int"));
    solverAid_.hintItem->setObjectName(QStringLiteral("Hint"));
    solverAid_.hintItem->setShortcut(QKeySequence(Qt::Key_F3));
    connect(solverAid_.hintItem, &QAction::triggered, this, [this] { hintItemChosen(); });
    solverAid_.showChancesItem = toolsMenu_->addAction(tr("Show &chances"));
    solverAid_.showChancesItem->setObjectName(QStringLiteral("ShowChances"));
    solverAid_.showChancesItem->setCheckable(true);
    connect(solverAid_.showChancesItem, &QAction::triggered, this,
            [this] { showChancesItemChosen(); });
    toolsMenu_->addSeparator();
}

void MainWindow::hintItemChosen() {
    if (session_.isPaused()) {
        return;  // the field is hidden
    }
    const Playfield& field = session_.field();
    HintPosition position = PositionShown(field);
    if (solverAid_.hint && samePosition(position, solverAid_.hintPosition)) {
        // The second press: the hint's move, as the keys would make it at its block.
        const Hint hint = *solverAid_.hint;
        const std::int32_t x = hint.block % (field.MaxX + 1);
        const std::int32_t y = hint.block / (field.MaxX + 1);
        const auto state = field.State[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        switch (hint.kind) {
            case HintKind::Safe:
                applyKeyboardMove(Move::release(x, y));
                break;
            case HintKind::Mine:
                if (state == bsQuestion) {
                    applyKeyboardMove(Move::cycleMark(x, y, settings_.QueMarks));
                }
                applyKeyboardMove(Move::cycleMark(x, y, settings_.QueMarks));
                break;
            case HintKind::WrongFlag:
                // Straight back to covered: a question mark there would claim something too.
                applyKeyboardMove(Move::cycleMark(x, y, false));
                break;
            default:
                break;  // a guess is the player's to make
        }
        return;
    }
    hideHint();
    QString sentence;
    if (field.GameOver) {
        sentence = QString::fromStdString(HintAfterTheGame());
    } else if (!anyNumberShown(position)) {
        sentence = QString::fromStdString(HintBeforeFirstOpening());
    } else {
        const Hint hint = FindHint(position, AnalysePosition(position.seen));
        sentence = QString::fromStdString(HintSentence(hint, position));
        if (hint.block >= 0) {
            session_.assist(AssistedByHint);
            showGameInPlayMode();
            solverAid_.hint = hint;
            solverAid_.hintPosition = std::move(position);
            solverAid_.overlay->showHint(hint.block, markOf(hint.kind), hint.numbers, sentence);
            if (centralWidget() == fieldScroller_) {
                fieldScroller_->bringIntoView(fieldView_->blockRect(hint.block % (field.MaxX + 1),
                                                                    hint.block / (field.MaxX + 1)));
            }
            announceOutcome(sentence);
            return;
        }
    }
    solverAid_.overlay->showHint(-1, SolverOverlay::Mark::Guess, {}, sentence);
    announceOutcome(sentence);
}

bool MainWindow::hideHint() {
    solverAid_.hint.reset();
    const QString sentence = solverAid_.overlay->balloon()->text();
    if (!solverAid_.overlay->hideHint()) {
        return false;
    }
    if (accessibleDescription() == sentence) {
        clearOutcome();  // no longer news
    }
    return true;
}

void MainWindow::showChancesItemChosen() {
    if (solverAid_.showChancesItem->isChecked() && !session_.field().GameOver) {
        session_.assist(AssistedByChances);
        showGameInPlayMode();
    }
    followChances(solverAid_, session_.field());
}

void MainWindow::followSolver(bool newGame) {
    hideHint();
    if (newGame) {
        solverAid_.showChancesItem->setChecked(false);  // each game is classic until asked
    }
    followChances(solverAid_, session_.field());
}

}  // namespace veltrane
