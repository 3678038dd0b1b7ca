#pragma once

namespace quorble::ui {

// The Fusion style, so the controls keep their designed sizes on every desktop, with the
// desktop's own colours. Call after creating the QApplication and before any window.
void applyStyle();

} // namespace quorble::ui
