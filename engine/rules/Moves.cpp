#include "engine/rules/Game.h"

namespace veltrane {

// A left release opens what it shows pressed, and a question mark, which never shows
// pressed; over anything else it opens nothing.
Move Game::resolveRelease(const Move& release) const {
    const std::int32_t x = release.x;
    const std::int32_t y = release.y;
    bool opens = false;
    if (field_.inField(x, y)) {
        const std::int32_t state = field_.State[x][y];
        opens = state == bsQuestion || (release.pressedLook && state == bsCovered);
    }
    Move resolved = opens ? Move::open(x, y) : Move::openNothing(x, y);
    resolved.chordPart = release.chordPart;
    return resolved;
}

MoveResult Game::apply(const Move& move) {
    if (paused_ && move.kind != MoveKind::NewGame) {
        return {};
    }
    changed_ = false;
    result_ = {};
    Move applied = move;
    if (move.kind == MoveKind::ButtonRelease) {
        startClockAt(move.x, move.y);
        return result_;
    }
    if (move.kind == MoveKind::Release) {
        startClockAt(move.x, move.y);
        applied = resolveRelease(move);
    }
    if (applied.kind == MoveKind::NewGame) {
        changeLevel(applied.size);
        InitGame();
        changed_ = true;
    } else if (!field_.GameOver) {
        switch (applied.kind) {
            case MoveKind::Open:
                open(applied.x, applied.y);
                break;
            case MoveKind::OpenNothing:
                openNothing(applied.x, applied.y);
                break;
            case MoveKind::CycleMark:
                cycleMark(applied.x, applied.y, applied.questionMarks);
                break;
            case MoveKind::OpenAround:
                openAround(applied.x, applied.y);
                break;
            case MoveKind::NewGame:
            case MoveKind::Release:
            case MoveKind::ButtonRelease:
                break;
        }
    }
    result_.changed = changed_;
    if (observer_ != nullptr) {
        observer_->moveApplied({applied, elapsedMs(), changed_});
    }
    return result_;
}

void Game::endFirstClick() {
    changed_ = changed_ || field_.FirstClick;
    field_.FirstClick = false;
}

// The first opening of a game is safe: a mine there means the whole field is dealt anew with
// this block kept free, and the field is redrawn so that no mark of the old deal stays on
// screen over a block that is covered again.
void Game::open(std::int32_t x, std::int32_t y) {
    if (!field_.inField(x, y)) {
        openNothing(x, y);
        return;
    }
    const std::int32_t state = field_.State[x][y];
    if (state == bsCovered || state == bsQuestion) {
        if (dealAtFirstOpening_ && dealer_ != nullptr) {
            dealAtFirstOpening_ = false;
            const std::optional<MineLayout> board = dealer_->dealForFirstOpening(level(), x, y);
            if (board && board->width == field_.MaxX + 1 && board->height == field_.MaxY + 1) {
                placeLayout(*board);
                view_.redrawField();
                result_.redealt = true;
            }
            // The search for the board may have taken seconds; play starts once it is dealt.
            restartClock();
        }
        if (field_.Content[x][y] == bcMine) {
            if (field_.FirstClick) {
                InitPlayfield(x, y);
                view_.redrawField();
                result_.redealt = true;
            } else {
                ExplodeBlock(x, y);
            }
        }
        ClearArea(x, y);
    }
    GameOverCheck();
    endFirstClick();
}

void Game::openNothing(std::int32_t x, std::int32_t y) {
    if (field_.inField(x, y)) {
        GameOverCheck();
    }
    endFirstClick();
}

void Game::cycleMark(std::int32_t x, std::int32_t y, bool questionMarks) {
    if (!field_.inField(x, y)) {
        return;
    }
    switch (field_.State[x][y]) {
        case bsCovered:
            DrawState(x, y, bsFlagged);
            break;
        case bsFlagged:
            DrawState(x, y, questionMarks ? bsQuestion : bsCovered);
            break;
        case bsQuestion:
            DrawState(x, y, bsCovered);
            break;
        default:  // open blocks take no mark
            break;
    }
    GameOverCheck();
}

// A misplaced flag means an unflagged mine is among the blocks opened: each one explodes.
void Game::openAround(std::int32_t cx, std::int32_t cy) {
    std::int32_t flags = 0;
    for (const auto [x, y] : squareAround(cx, cy)) {
        flags += field_.State[x][y] == bsFlagged ? 1 : 0;
    }
    if (field_.inField(cx, cy) && field_.Content[cx][cy] == flags &&
        field_.State[cx][cy] == bsOpen && flags >= 1) {
        for (const auto [x, y] : squareAround(cx, cy)) {
            if (field_.State[x][y] == bsFlagged) {
                continue;
            }
            if (field_.Content[x][y] == bcMine) {
                ExplodeBlock(x, y);
            }
            ClearArea(x, y);
        }
    }
    GameOverCheck();
}

}  // namespace veltrane
