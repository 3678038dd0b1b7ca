#pragma once

#include "quorbleform.h"

#include <array>
#include <optional>

namespace quorble {

// The stage the current word is in. The game keeps it in the window, as the player sees it:
// the two buttons' captions and enabled states, the option controls and whether a typed
// character is a guess. Each stage allows exactly one combination of them; a window in no
// stage is a fault.
enum class Stage { Waiting, WordOpen, AnswerTyped, WordSolved };

struct StageLook {
    Stage stage;
    const char* name;
    const char* startCaption;
    bool startEnabled;
    const char* solveCaption;
    bool solveEnabled;
    bool optionsEnabled;
    bool guessing;
};

// Every permitted stage with how the window looks in it. "No words found!" and "All words
// done!" are shown in the look of Waiting and of Word solved.
inline constexpr std::array<StageLook, 4> Stages{{
    {Stage::Waiting, "waiting", "Start", true, "Solve", false, true, false},
    {Stage::WordOpen, "word open", "Next", false, "Solve", true, false, true},
    {Stage::AnswerTyped, "answer typed", "Next", false, "Check", true, false, false},
    {Stage::WordSolved, "word solved", "Next", true, "Solve", false, false, false},
}};

// The stage the window is in; nothing when it fits none, the option controls not all
// enabled alike included.
inline std::optional<Stage> stageOf(const TQuorbleForm& f) {
    const auto options = f.optionControls();
    const bool optionsOn = options.front()->Enabled;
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

// The stage's name, or "none".
inline const char* stageName(std::optional<Stage> stage) {
    for (const StageLook& look : Stages)
        if (stage == look.stage)
            return look.name;
    return "none";
}

} // namespace quorble
