#pragma once

#include <QAction>
#include <optional>

#include "engine/solver/Hint.h"
#include "view/SolverOverlay.h"

namespace veltrane {

// The main window's help from the solver: its two Tools items, the overlay that draws it,
// and the hint shown with the position it was found for, so that the second press of F3 acts
// on it only while the field still shows that position.
struct SolverAid {
    QAction* hintItem = nullptr;
    QAction* showChancesItem = nullptr;
    SolverOverlay* overlay = nullptr;
    std::optional<Hint> hint;  // none while no hint, or only a sentence, shows
    HintPosition hintPosition;
};

}  // namespace veltrane
