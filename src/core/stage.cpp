/*
 * Matches the window's present look (the options, both buttons and GuessingActive) against the
 * rows of Stages, and names a stage from the same table.
 */
#include "stage.h"

#include "quorbleform.h"

namespace quorble {

std::optional<Stage> stageOf(const TQuorbleForm& f) {
    const auto options = f.optionControls();
    const bool optionsOn = options.front()->Enabled;
    // Options partly enabled and partly locked fit no row, so a mixed state gives nullopt before
    // the table is searched.
    for (const Control* option : options)
        if (option->Enabled != optionsOn)
            return std::nullopt;
    for (const StageLook& look : Stages)
        if (f.ButtonStart.Caption == look.startCaption &&
            f.ButtonStart.Enabled == look.startEnabled &&
            f.ButtonSolve.Caption == look.solveCaption &&
            f.ButtonSolve.Enabled == look.solveEnabled && optionsOn == look.optionsEnabled &&
            f.GuessingActive == look.guessing)
            return look.stage;
    return std::nullopt;
}

const char* stageName(std::optional<Stage> stage) {
    for (const StageLook& look : Stages)
        if (stage == look.stage)
            return look.name;
    return "none";
}

} // namespace quorble
