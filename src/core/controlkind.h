#pragma once

#include "controls.h"

#include <type_traits>

namespace quorble {

// The one place that tells the kinds of control apart: `f` gets the control as its own
// kind, the most derived first (a radio button is also a check box). Returns false for a
// control of no kind listed here. Works on a const control too, handing on const kinds.
template <typename C, typename F>
requires std::is_base_of_v<Control, std::remove_const_t<C>>
bool withKind(C& control, F&& f) {
    auto as = [&control]<typename K>(K*) {
        return dynamic_cast<std::conditional_t<std::is_const_v<C>, const K, K>*>(&control);
    };
    if (auto* radio = as(static_cast<RadioButton*>(nullptr)))
        f(*radio);
    else if (auto* box = as(static_cast<CheckBox*>(nullptr)))
        f(*box);
    else if (auto* button = as(static_cast<Button*>(nullptr)))
        f(*button);
    else if (auto* edit = as(static_cast<Edit*>(nullptr)))
        f(*edit);
    else if (auto* memo = as(static_cast<Memo*>(nullptr)))
        f(*memo);
    else if (auto* label = as(static_cast<Label*>(nullptr)))
        f(*label);
    else
        return false;
    return true;
}

} // namespace quorble
