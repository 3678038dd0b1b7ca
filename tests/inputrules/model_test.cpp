// The input rules played on the window model alone, with no screen. A failure the game
// does not handle ends the input, as the error dialog would show it; the dialog's answer is
// played as the keyboard gives it: a key whose press went to the dialog comes up in the
// window.

#include "inputrules.h"

#include "errors.h"
#include "helpform.h"
#include "modelkeyboard.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace inputrules;
using quorble::GameError;

namespace {

class ModelDriver : public Driver {
public:
    ModelDriver() {
        form_.FormCreate();
        form_.HelpForm = &help_;
    }
    quorble::TQuorbleForm& form() override { return form_; }
    // The keys go to the window that has the keyboard, the mouse to the control's window.
    void keyDown(Key key) override {
        shown([&] { holdKey(keyboardOwner(form_), key); });
    }
    void keyUp(Key key) override {
        shown([&] { keyboardOwner(form_).keyUp(key); });
    }
    void keyRepeat(Key key) override {
        shown([&] { typeChar(keyboardOwner(form_), charOf(key)); });
    }
    void type(const std::string& character) override {
        shown([&] { typeChar(keyboardOwner(form_), character); });
    }
    void mouseDown(quorble::Control& control) override {
        shown([&] { ownerOf(control).mouseDown(control); });
    }
    void mouseUp(quorble::Control& control) override {
        shown([&] { ownerOf(control).mouseUp(control); });
    }
    void choose(quorble::MenuItem& item) override {
        shown([&] { form_.chooseMenu(item); });
    }
    void answerNextDialog(Answer answer) override {
        answer_ = answer;
        dialogs_ = 0;
    }
    void dialogDone() override {
        const Answer answer = std::exchange(answer_, Answer::None);
        if (dialogs_ == 0)
            return;
        switch (answer) {
        case Answer::Enter: // went down in the dialog, comes up in the window
            keyUp(Key::Enter);
            break;
        case Answer::Escape:
            keyUp(Key::Escape);
            break;
        case Answer::EndProgram:
            ended_ = true;
            break;
        case Answer::Space: // down and up in the dialog
        case Answer::None:
            break;
        }
    }
    bool ended() const override { return ended_; }

private:
    quorble::Form& ownerOf(const quorble::Control& control) {
        const auto& help = help_.controls();
        if (std::find(help.begin(), help.end(), &control) != help.end())
            return help_;
        return form_;
    }
    template <typename F> void shown(F&& input) {
        try {
            input();
        } catch (const GameError& e) {
            log.push_back(std::string("error: ") + e.what());
            ++dialogs_;
        }
    }

    ScratchDir dir_; // no word file: Start fails with "File not found"
    quorble::THelpForm help_;
    quorble::TQuorbleForm form_;
    Answer answer_ = Answer::None;
    int dialogs_ = 0;
    bool ended_ = false;
};

class InputRules : public testing::TestWithParam<Case> {};

} // namespace

namespace inputrules {
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.group << "/" << c.name;
}
} // namespace inputrules

namespace {

TEST_P(InputRules, HoldOnTheModel) {
    ModelDriver driver;
    const std::vector<std::string> wrong = play(driver, GetParam());
    for (const std::string& w : wrong)
        ADD_FAILURE() << w;
}

std::string caseName(const testing::TestParamInfo<Case>& c) {
    return std::string(c.param.group) + "_" + c.param.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, InputRules, testing::ValuesIn(cases()), caseName);
