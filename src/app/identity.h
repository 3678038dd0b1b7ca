#pragma once

namespace quorble::ui {

// The program's desktop identity: the application icon (every size the icon theme ships,
// built into the program) for all its windows, and the desktop file name, so that the
// window manager matches the windows to the menu entry. Call once the QApplication exists.
void applyIdentity();

} // namespace quorble::ui
