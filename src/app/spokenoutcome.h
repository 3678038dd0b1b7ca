#pragma once

#include "moveoutcome.h"

#include <QString>

#include <cstddef>

namespace quorble::ui {

// What a screen reader says of an outcome of the game, in the player's words. Every spoken
// text of the game is made here, from English source strings open to translation.
QString spokenOutcome(const MoveOutcome& outcome);

// How many letters the word still hides, as the spoken outcome and the word field's
// description both say it.
QString spokenHiddenLetters(std::size_t hidden);

// A typed character as it is spoken: itself, or the name of a key that types no letter.
QString spokenCharacter(const std::string& utf8);

} // namespace quorble::ui
