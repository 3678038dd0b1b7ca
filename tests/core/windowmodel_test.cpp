#include "modelkeyboard.h"
#include "quorbleform.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace quorble;

namespace {

// What the window model does when code sets its properties. What the player's input does
// is the input-rule table's, played on this model and on the real window alike.
// A fresh main window after start-up, with every option handler recorded as it runs.
class WindowModelTest : public testing::Test {
protected:
    WindowModelTest() {
        form.FormCreate();
        for (CheckBox* box :
             {static_cast<CheckBox*>(&form.Language1), static_cast<CheckBox*>(&form.Language2),
              static_cast<CheckBox*>(&form.Language3), static_cast<CheckBox*>(&form.Language4),
              &form.WordClass1, &form.WordClass2, &form.WordClass3})
            record(box->OnChange, box->Name + "Change");
        record(form.WordLengthMin.OnEditingDone, "WordLengthMinEditingDone");
        record(form.WordLengthMax.OnEditingDone, "WordLengthMaxEditingDone");
        record(form.ButtonStart.OnClick, "ButtonStartClick");
        record(form.ButtonSolve.OnClick, "ButtonSolveClick");
    }
    void record(std::function<void()>& event, std::string name) {
        event = [this, name, inner = event] {
            log.push_back(name);
            if (inner)
                inner();
        };
    }
    std::vector<std::string> tabStops() const {
        std::vector<std::string> names;
        for (Control* c : form.controls())
            if (c->TabStop && c->canFocus())
                names.push_back(c->Name);
        return names;
    }

    TQuorbleForm form;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(WindowModelTest, StartsWithTheDefaults) {
    EXPECT_EQ(form.Caption, "Quorble \"Guess the word\"");
    EXPECT_EQ(form.ClientWidth, 451);
    EXPECT_EQ(form.ClientHeight, 506);
    EXPECT_TRUE(form.Language4.Checked);
    EXPECT_FALSE(form.Language1.Checked || form.Language2.Checked || form.Language3.Checked);
    EXPECT_TRUE(form.WordClass1.Checked);
    EXPECT_FALSE(form.WordClass2.Checked || form.WordClass3.Checked);
    EXPECT_EQ(form.WordLengthMin.Text, "0");
    EXPECT_EQ(form.WordLengthMax.Text, "0");
    EXPECT_TRUE(form.SettingsLetters.Checked && form.AccentsEnable.Checked);
    EXPECT_FALSE(form.SettingsFirst.Checked || form.AccentsDisable.Checked ||
                 form.AccentsTransform.Checked);
    EXPECT_EQ(form.WordToGuess.Text, "");
    EXPECT_EQ(form.Attempts.Text, "");
    EXPECT_EQ(form.Letters.Text, "");
    EXPECT_TRUE(form.ButtonStart.Enabled);
    EXPECT_FALSE(form.ButtonSolve.Enabled);
    // Every option in reading order, the language group at its checked button; Solve is a
    // tab stop but disabled.
    EXPECT_EQ(tabStops(), (Log{"Language4", "WordClass1", "WordClass2", "WordClass3",
                               "WordLengthMin", "WordLengthMax", "ButtonStart"}));
    EXPECT_TRUE(form.ButtonSolve.TabStop);
}

TEST_F(WindowModelTest, WhileAWordIsPlayedOnlyTheButtonsAreTabStops) {
    ScratchDir dir;
    dir.write("L_n.txt", "mango\n");
    click(form, form.ButtonStart);
    form.ButtonStart.Enabled = true;
    EXPECT_EQ(tabStops(), (Log{"ButtonStart", "ButtonSolve"}));
}

TEST_F(WindowModelTest, StartUpFiresNoChange) {
    TQuorbleForm fresh;
    int changes = 0;
    for (CheckBox* box :
         {static_cast<CheckBox*>(&fresh.Language4), &fresh.WordClass1, &fresh.WordClass2})
        box->OnChange = [&changes] { ++changes; };
    fresh.FormCreate();
    EXPECT_EQ(changes, 0);
}

TEST_F(WindowModelTest, ARadioAssignmentRunsBothHandlersBeforeItReturns) {
    form.Language2.Checked = true;
    log.clear();
    bool seenTabStop = false;
    form.Language4.OnChange = [&, inner = form.Language4.OnChange] {
        seenTabStop = form.Language4.TabStop; // set to the new check just before the handler
        inner();
    };
    form.Language4.Checked = true;
    EXPECT_EQ(log, (Log{"Language2Change", "Language4Change"}));
    EXPECT_TRUE(seenTabStop);
    EXPECT_TRUE(form.Language4.TabStop); // the group's one stop moves with its check
    EXPECT_FALSE(form.Language2.TabStop);
    EXPECT_FALSE(form.Language2.Checked);
    EXPECT_EQ(form.GameLanguage, 'L');
}

TEST_F(WindowModelTest, ACheckBoxFiresOnlyOnARealChange) {
    form.WordClass2.Checked = false;
    EXPECT_TRUE(log.empty());
    form.WordClass2.Checked = true;
    EXPECT_EQ(log, Log{"WordClass2Change"});
    EXPECT_TRUE(form.UseVerbs);
}

TEST_F(WindowModelTest, LosingFocusToAnInactiveWindowIsNoEditingDone) {
    form.WordLengthMin.SetFocus();
    form.Active = false;
    form.focus(nullptr);
    EXPECT_TRUE(log.empty());
    form.Active = true;
    form.WordLengthMin.SetFocus();
    form.ButtonStart.SetFocus(); // moving it from code counts like any loss of focus
    EXPECT_EQ(log, Log{"WordLengthMinEditingDone"});
}

TEST_F(WindowModelTest, PropertyChangesTellTheFrontEndButFireNoEvent) {
    int repaints = 0;
    const Hook hook = form.WordToGuess.Changed.add([&repaints] { ++repaints; });
    form.WordToGuess.Text = "abc";
    form.WordToGuess.Text = "abc";
    form.WordToGuess.Font.Style = fsBold;
    form.WordToGuess.Color = clDefault;
    EXPECT_EQ(repaints, 3);
    EXPECT_TRUE(log.empty());
}

// A listener may unhook itself while it is being called, alone or among others: its call
// runs to the end with everything it holds, and it is not called again.
TEST_F(WindowModelTest, AListenerMayUnhookItselfWhileCalled) {
    for (int others : {0, 1}) {
        SCOPED_TRACE(others ? "among others" : "alone");
        std::vector<Hook> before;
        for (int i = 0; i < others; ++i)
            before.push_back(form.Attempts.Changed.add([] {}));
        auto held = std::make_shared<int>(0); // the listener's own: it goes with the listener
        std::optional<Hook> self;
        std::vector<bool> heldAfterUnhooking;
        self = form.Attempts.Changed.add([held, &self, &heldAfterUnhooking] {
            const std::weak_ptr<int> mine = held; // the listener itself is not touched after
            std::vector<bool>& out = heldAfterUnhooking;
            self.reset();
            out.push_back(!mine.expired());
        });
        held.reset();
        form.Attempts.Text = "1";
        form.Attempts.Text = "2";
        EXPECT_EQ(heldAfterUnhooking, std::vector<bool>{true});
    }
}

TEST_F(WindowModelTest, EveryListenerHearsAChangeUntilItsHookGoes) {
    std::vector<std::string> heard;
    std::optional<Hook> first = form.WordToGuess.Changed.add([&] { heard.push_back("first"); });
    Hook second = form.WordToGuess.Changed.add([&] {
        heard.push_back("second");
        first.reset(); // a listener may unhook another on the way
    });
    form.WordToGuess.Text = "a";
    form.WordToGuess.Text = "b";
    EXPECT_EQ(heard, (Log{"first", "second", "second"}));
    {
        Hook gone = form.WordToGuess.Changed.add([&] { heard.push_back("gone"); });
    }
    form.WordToGuess.Text = "c";
    EXPECT_EQ(heard.back(), "second");
    EXPECT_EQ(heard.size(), 4u);
    auto outlived = std::make_unique<TQuorbleForm>(); // a hook may outlive what it hears
    Hook late = outlived->Attempts.Changed.add([&] { heard.push_back("late"); });
    outlived.reset();
    late.reset();
    EXPECT_EQ(heard.size(), 4u);
}
