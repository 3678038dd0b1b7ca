#pragma once

namespace quorble::ui {

// The Fusion style with its own palette, so the window looks and colours the same on
// every desktop. Call after creating the QApplication and before any window.
void applyStyle();

} // namespace quorble::ui
