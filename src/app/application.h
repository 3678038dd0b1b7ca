#pragma once

#include "guard.h"
#include "helpform.h"
#include "quorbleform.h"

#include <exception>
#include <memory>

namespace quorble::ui {

class HelpWindow;
class MainWindow;

// The program's life on Qt: start-up (the main window built from its model, FormCreate,
// the help window's model), the error dialog for every failure the game does not handle,
// and the end. Needs a QApplication.
//
// The help window's model is attached to the game as `HelpForm`; a Qt window for it binds
// to `helpForm()` (its `Visible` and `OnActivate`) and is owned here, beside the main window.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop and returns the program's exit code; returns 0 at once when the
    // player has already ended the program from the error dialog during start-up.
    int exec();

    TQuorbleForm& form() { return form_; }
    THelpForm& helpForm() { return *helpForm_; }
    MainWindow& mainWindow() { return *window_; }
    HelpWindow& helpWindow() { return *helpWindow_; }
    GameGuard& guard() { return guard_; }
    // Whether the player chose to end the program in the error dialog.
    bool ending() const { return ending_; }

private:
    void report(std::exception_ptr failure);

    TQuorbleForm form_;
    std::unique_ptr<THelpForm> helpForm_;
    GameGuard guard_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<HelpWindow> helpWindow_;
    bool ending_ = false;
};

} // namespace quorble::ui
