#pragma once

#include <string>
#include <vector>

namespace quorble::ui {

// The folders searched for a word file after the current directory, in this order.
// On Linux: the user's own ($XDG_DATA_HOME/quorble/words), so a list kept there replaces the
// shipped one wherever the game is started; words/ beside the program (the build tree);
// the data folder of the prefix the program is installed in (<program>/../share/quorble/words),
// so any prefix works without knowing it at build time; each of $XDG_DATA_DIRS with
// /quorble/words. On Windows: %LOCALAPPDATA%\quorble\words, words\ beside the program (the
// installed lists) and the program's folder itself. Each folder is named once, as a clean
// absolute path in the file-name encoding (UTF-8 with backslashes on Windows, as the core's
// file opening takes it). Needs a QCoreApplication.
std::vector<std::string> wordFolders();

} // namespace quorble::ui
