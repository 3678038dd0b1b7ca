/*
 * Plays scripted keyboard, mouse and menu input on a TQuorbleForm and compares the handlers that
 * ran, the final focus and chosen property values with what a table of cases expects. The step
 * builders and table() only make plain values; the form is first touched when play() runs a case's
 * setup and then hands its steps to run(), which turns them into Driver calls. The Driver's log is
 * the state they share: recordHandlers() wraps the form's handlers so that they write their names
 * there, and error entries are expected in the same list, so the order of the two is checked as
 * well. The setup has to come before the wrapping, because a handler assigned later would replace
 * its wrapper and go unlogged.
 */
#include "inputrules.h"

#include "errors.h"
#include "helpform.h"

#include <stdexcept>

using namespace quorble;

namespace inputrules {

// The builders fill a Step in the order kind, key, text, answer. down and up are separate so that
// a case can put other input between them, such as a focus move while the key is held.
Step down(Key key) {
    return {Step::KeyDown, key, {}, Answer::None};
}
Step up(Key key) {
    return {Step::KeyUp, key, {}, Answer::None};
}
Step repeat(Key key) {
    return {Step::Repeat, key, {}, Answer::None};
}
// One step for a key going down and coming up with nothing in between; run() makes the two Driver
// calls.
Step press(Key key) {
    return {Step::Press, key, {}, Answer::None};
}
// Steps that carry a text have no use for a key, so Key::Space is only a filler here and in the
// mouse and menu builders; run() never reads it for these kinds. The character is UTF-8 and may be
// several bytes long, as "\xC3\xA9" is in the table.
Step type(std::string character) {
    return {Step::Type, Key::Space, std::move(character), Answer::None};
}
// The control is kept by name and looked up when the step runs, so a misspelt name shows up while
// playing, as an exception from control(), and not while the table is built.
Step mouseDown(std::string control) {
    return {Step::MouseDown, Key::Space, std::move(control), Answer::None};
}
Step mouseUp(std::string control) {
    return {Step::MouseUp, Key::Space, std::move(control), Answer::None};
}
Step click(std::string control) {
    return {Step::Click, Key::Space, std::move(control), Answer::None};
}
Step menu(std::string item) {
    return {Step::Menu, Key::Space, std::move(item), Answer::None};
}
// Takes the step by value and returns the changed copy, so it can wrap any builder:
// answered(press(Key::Enter), Answer::Escape) is a press whose error dialog is answered with
// Escape. play() arms the answer before the step and calls dialogDone() after it.
Step answered(Step step, Answer answer) {
    step.answer = answer;
    return step;
}

namespace {

using Calls = std::vector<std::string>;

// Expected log entries for error dialogs. They are compared as whole strings, so the wording,
// quotes included, has to match the message exactly. This one belongs to a length field that is
// left empty when its editing is done.
const std::string InvalidEmpty = "error: \"\" is an invalid integer";
const std::string FileNotFound = "error: File not found";

// The word field open for an answer, as after Solve, with the focus in it.
void answerOpen(TQuorbleForm& f) {
    // A read-only field ignores typing, so it has to be opened first. The text is emptied so that
    // what a case finds there at the end comes from its own steps.
    f.WordToGuess.ReadOnly = false;
    f.WordToGuess.Text = "";
    f.WordToGuess.SetFocus();
}

// The options locked, as while a word is played.
void optionsLocked(TQuorbleForm& f) {
    // Goes through the form's own list of options, so the cases lock whatever the form counts as
    // one and need no list of their own.
    for (quorble::Control* option : f.optionControls())
        option->Enabled = false;
}

// Solve enabled and focused, as while a word is guessed; its handler does nothing here.
void solveFocused(TQuorbleForm& f) {
    // Enabled is set before SetFocus because a disabled button takes no focus. Clearing OnClick
    // does not hide the click from the log: recordHandlers() runs after the setup and wraps the
    // empty handler too, so "ButtonSolveClick" is still written.
    optionsLocked(f);
    f.ButtonSolve.OnClick = nullptr;
    f.ButtonSolve.Enabled = true;
    f.ButtonSolve.SetFocus();
}

// Typed digits are added to the text already there, so the field is emptied first and "5" then
// reads as 5. Form.MinLength does not follow the text by this or by typing; it changes when
// editing is done, which is why the two-digit case ends with the text "12" and a MinLength of 0.
void minimumEmpty(TQuorbleForm& f) {
    f.WordLengthMin.Text = "";
}

// Each case gives its group, name, setup, steps, expected calls, expected focus, expected state,
// whether keys are logged, and a preview handler. Fields left out at the end mean no state to
// check, no key entries and no preview. For example, enter_released_is_editing_done empties
// Minimum, clicks it, types "5" and presses Enter; the log must then be exactly
// WordLengthMinEditingDone, the focus on WordLengthMin and Form.MinLength "5". The calls must
// match in order and number, so a handler that runs unexpectedly fails a case even if nobody
// thought of it.
std::vector<Case> table() {
    return {
        // ------------------------------------------------ check boxes
        {"check_box",
         "click_flips_the_mark",
         nullptr,
         {click("WordClass2")},
         {"WordClass2Change"},
         "WordClass2",
         {{"WordClass2.Checked", "true"}, {"Form.UseVerbs", "true"}}},
        {"check_box",
         "space_flips_it_enter_and_escape_do_not",
         nullptr,
         {click("WordClass1"), press(Key::Space), press(Key::Enter), press(Key::Escape),
          press(Key::Space)},
         {"WordClass1Change", "WordClass1Change", "WordClass1Change"},
         "WordClass1",
         {{"WordClass1.Checked", "false"}, {"Form.UseNouns", "false"}}},
        {"check_box",
         "disabled_takes_no_click",
         [](TQuorbleForm& f) { f.WordClass2.Enabled = false; },
         {click("WordClass2")},
         {},
         "ButtonStart",
         {{"WordClass2.Checked", "false"}}},
        // ------------------------------------------------ radio buttons
        {"radio_button",
         "click_runs_the_losing_button_first",
         nullptr,
         {click("Language1")},
         {"Language4Change", "Language1Change"},
         "Language1",
         {{"Language1.Checked", "true"},
          {"Language4.Checked", "false"},
          {"Form.GameLanguage", "E"},
          {"Language1.TabStop", "true"},
          {"Language4.TabStop", "false"}}},
        {"radio_button",
         "click_on_the_checked_one_runs_nothing",
         nullptr,
         {click("Language1"), click("Language1")},
         {"Language4Change", "Language1Change"},
         "Language1",
         {{"Language1.Checked", "true"}}},
        {"radio_button",
         "focus_alone_does_not_check_space_does",
         [](TQuorbleForm& f) { f.Language2.SetFocus(); },
         {press(Key::Enter), press(Key::Space)},
         {"Language4Change", "Language2Change"},
         "Language2",
         {{"Language2.Checked", "true"}, {"Form.GameLanguage", "F"}}},
        {"radio_button",
         "mouse_down_focuses_and_a_release_elsewhere_does_nothing",
         nullptr,
         {mouseDown("Language2"), mouseUp("Language3")},
         {},
         "Language2",
         {{"Language2.Checked", "false"}, {"Language3.Checked", "false"}}},
        // ------------------------------------------------ edits
        {"edit",
         "length_takes_two_digits_and_nothing_else",
         minimumEmpty,
         {click("WordLengthMin"), type("1"), type("a"), type(" "), type("2"), type("3")},
         {},
         "WordLengthMin",
         {{"WordLengthMin.Text", "12"}, {"Form.MinLength", "0"}}},
        {"edit",
         "backspace_empties_the_field",
         [](TQuorbleForm& f) {
             // Two characters meet three Backspaces: "12" becomes "1", then "", and the third
             // press checks that an empty field stays empty.
             f.WordLengthMax.Text = "12";
             f.WordLengthMax.SetFocus();
         },
         {press(Key::Backspace), press(Key::Backspace), press(Key::Backspace)},
         {},
         "WordLengthMax",
         {{"WordLengthMax.Text", ""}}},
        {"edit",
         "enter_released_is_editing_done",
         minimumEmpty,
         {click("WordLengthMin"), type("5"), press(Key::Enter)},
         {"WordLengthMinEditingDone"},
         "WordLengthMin",
         {{"Form.MinLength", "5"}}},
        {"edit",
         "editing_done_runs_before_the_click_that_moves_the_focus",
         minimumEmpty,
         {click("WordLengthMin"), type("5"), answered(click("ButtonStart"), Answer::Enter)},
         {"WordLengthMinEditingDone", "ButtonStartClick", FileNotFound},
         "ButtonStart",
         {{"Form.MinLength", "5"}, {"ButtonStart.Caption", "Start"}}},
        {"edit",
         "tab_leaving_the_field_is_editing_done",
         minimumEmpty,
         {click("WordLengthMin"), type("3"), press(Key::Tab)},
         {"WordLengthMinEditingDone"},
         "WordLengthMax",
         {{"Form.MinLength", "3"}}},
        {"edit",
         "a_menu_command_is_no_editing_done_leaving_later_is",
         [](TQuorbleForm& f) { f.WordLengthMax.Text = ""; },
         {click("WordLengthMax"), type("7"), menu("GameReset"), press(Key::Tab)},
         {"GameResetClick", "WordLengthMaxEditingDone"},
         "ButtonStart",
         {{"WordLengthMax.Text", "0"}, {"Form.MaxLength", "0"}}},
        {"edit",
         "read_only_ignores_typing_and_editing_keys",
         [](TQuorbleForm& f) {
             // ReadOnly is not set here: the case relies on the field being read-only before any
             // game has started.
             f.WordToGuess.Text = "abc";
             f.WordToGuess.SetFocus();
         },
         {type("x"), press(Key::Backspace), press(Key::Enter)},
         {},
         "WordToGuess",
         {{"WordToGuess.Text", "abc"}}},
        // ------------------------------------------------ the error dialog
        // Its press answers the dialog; its release must not reach the field as editing done.
        {"error_dialog",
         "enter_continues_once",
         minimumEmpty,
         {click("WordLengthMin"), answered(press(Key::Enter), Answer::Enter)},
         {"WordLengthMinEditingDone", InvalidEmpty},
         "WordLengthMin",
         {{"Form.MinLength", "0"}, {"WordLengthMin.Text", ""}}},
        {"error_dialog",
         "escape_continues_once",
         minimumEmpty,
         {click("WordLengthMin"), answered(press(Key::Enter), Answer::Escape)},
         {"WordLengthMinEditingDone", InvalidEmpty},
         "WordLengthMin",
         {{"Form.MinLength", "0"}}},
        {"error_dialog",
         "space_continues_once",
         minimumEmpty,
         {click("WordLengthMin"), answered(press(Key::Enter), Answer::Space)},
         {"WordLengthMinEditingDone", InvalidEmpty},
         "WordLengthMin",
         {{"Form.MinLength", "0"}}},
        // Tab has moved the focus to Start before the dialog: Enter's release lands there.
        {"error_dialog",
         "tab_out_of_an_empty_field_then_enter_on_the_dialog",
         [](TQuorbleForm& f) { f.WordLengthMax.Text = ""; },
         {click("WordLengthMax"), answered(press(Key::Tab), Answer::Enter)},
         {"WordLengthMaxEditingDone", InvalidEmpty},
         "ButtonStart",
         {{"Form.MaxLength", "0"}, {"ButtonStart.Caption", "Start"}}},
        {"error_dialog",
         "the_game_carries_on_after_it",
         minimumEmpty,
         {click("WordLengthMin"), answered(press(Key::Enter), Answer::Enter), type("4"),
          press(Key::Enter)},
         {"WordLengthMinEditingDone", InvalidEmpty, "WordLengthMinEditingDone"},
         "WordLengthMin",
         {{"Form.MinLength", "4"}}},
        {"error_dialog",
         "a_failed_click_keeps_what_it_changed",
         nullptr,
         {answered(click("ButtonStart"), Answer::Enter)},
         {"ButtonStartClick", FileNotFound},
         "ButtonStart",
         {{"ButtonStart.Caption", "Start"}, {"WordToGuess.ReadOnly", "true"}}},
        {"error_dialog",
         "end_the_program",
         minimumEmpty,
         {click("WordLengthMin"), answered(press(Key::Enter), Answer::EndProgram)},
         {"WordLengthMinEditingDone", InvalidEmpty},
         "WordLengthMin",
         {{"Program.Ended", "true"}}},
        // ------------------------------------------------ typed characters
        {"typed_character",
         "preview_sees_each_key_first_and_decides_what_the_field_gets",
         answerOpen,
         {type("a"), type("X"), type("Q"), type("W"), type("\xC3\xA9"), type("7")},
         {"key:a", "key:X", "key:Q", "key:W", "key:\xC3\xA9", "key:7"},
         "WordToGuess",
         {{"WordToGuess.Text", "axv\xC3\xA9"}},
         true,
         [](std::string& key) {
             // Traced through the six typed characters: "a" passes, "X" becomes "x", "Q" is
             // cleared and types nothing, "W" becomes "vw" of which "v" arrives, the accented
             // letter passes whole although it is two bytes, and "7" is cleared. That leaves
             // "axv\xC3\xA9". The log still shows the keys as typed, since play() writes them
             // before it calls this handler.
             if (key == "X")
                 key = "x";
             else if (key == "Q" || key == "7")
                 key.clear();
             else if (key == "W")
                 key = "vw"; // only the first character reaches the field
         }},
        {"typed_character",
         "editing_keys_and_blank_reach_the_preview_tab_does_not",
         answerOpen,
         {type("h"), press(Key::Space), type("i"), press(Key::Backspace), press(Key::Escape),
          press(Key::Tab)},
         {"key:h", "key: ", "key:i", "key:\b", "key:\x1b"},
         "ButtonStart",
         {{"WordToGuess.Text", "h "}},
         true},
        {"typed_character",
         "with_no_control_focused_the_preview_still_sees_it",
         [](TQuorbleForm& f) { f.focus(nullptr); },
         {type("k")},
         {"key:k"},
         "",
         {},
         true},
        // ------------------------------------------------ push buttons
        {"push_button",
         "space_and_enter_released_click_the_focused_button",
         solveFocused,
         {type("k"), press(Key::Space), press(Key::Enter), press(Key::Backspace),
          press(Key::Escape)},
         {"key:k", "key: ", "ButtonSolveClick", "key:\r", "ButtonSolveClick", "key:\b", "key:\x1b"},
         "ButtonSolve",
         {},
         true},
        {"push_button",
         "a_release_on_a_control_that_missed_the_press_does_nothing",
         solveFocused,
         {down(Key::Space), mouseDown("ButtonStart"), up(Key::Space), mouseUp("ButtonSolve"),
          down(Key::Enter), press(Key::Tab), up(Key::Enter)},
         {},
         "ButtonSolve"},
        // The press is forgotten when the focus leaves, even if it comes back before the
        // release.
        {"push_button",
         "a_release_after_the_focus_went_and_came_back_does_nothing",
         solveFocused,
         {down(Key::Space), down(Key::Enter), press(Key::Tab), press(Key::Tab), up(Key::Space),
          up(Key::Enter)},
         {},
         "ButtonSolve"},
        // The repeats of a held key only type; the release clicks once.
        {"push_button",
         "a_held_key_clicks_once_on_its_release",
         solveFocused,
         {down(Key::Space), repeat(Key::Space), repeat(Key::Space), up(Key::Space),
          down(Key::Enter), repeat(Key::Enter), up(Key::Enter)},
         {"key: ", "key: ", "key: ", "ButtonSolveClick", "key:\r", "key:\r", "ButtonSolveClick"},
         "ButtonSolve",
         {},
         true},
        // Held in a field while a click moves the focus: its repeats reach the button, which
        // never saw the key go down.
        {"push_button",
         "a_key_held_from_a_field_onto_a_button_clicks_nothing",
         [](TQuorbleForm& f) {
             // The order matters: solveFocused() ends with the focus on Solve, so the field has to
             // take it afterwards, or Enter would go down on the button itself. The one
             // ButtonSolveClick expected comes from the mouse; the repeats and the release of
             // Enter must add no second one.
             solveFocused(f);
             f.WordLengthMin.SetFocus();
         },
         {down(Key::Enter), click("ButtonSolve"), repeat(Key::Enter), repeat(Key::Enter),
          up(Key::Enter)},
         {"WordLengthMinEditingDone", "ButtonSolveClick"},
         "ButtonSolve"},
        {"push_button",
         "enter_on_a_box_or_a_field_clicks_no_button",
         [](TQuorbleForm& f) {
             // With no handler behind it, a wrong click on Start would only add ButtonStartClick
             // to the log, which is expected to be empty, and would not also try to start a game
             // and open an error dialog.
             f.ButtonStart.OnClick = nullptr;
             f.WordClass1.SetFocus();
         },
         {press(Key::Enter), click("WordToGuess"), press(Key::Enter), press(Key::Escape)},
         {},
         "WordToGuess"},
        {"push_button",
         "a_disabled_button_takes_neither_focus_nor_click",
         nullptr,
         {click("ButtonSolve")},
         {},
         "ButtonStart"},
        // ------------------------------------------------ tab order
        // Between games every option is in reach, in reading order: the language group at
        // its checked button, the word classes, Minimum, Maximum, then Start.
        {"tab_order",
         "between_games_tab_comes_to_the_checked_language_first",
         nullptr,
         {press(Key::Tab)},
         {},
         "Language4"},
        {"tab_order",
         "between_games_tab_goes_through_every_option_in_reading_order",
         nullptr,
         {press(Key::Tab), press(Key::Tab), press(Key::Tab), press(Key::Tab), press(Key::Tab),
          press(Key::Tab)},
         {"WordLengthMinEditingDone"},
         "WordLengthMax",
         {{"WordLengthMax.Text", "0"}}},
        {"tab_order",
         "between_games_tab_comes_round_to_start",
         nullptr,
         {press(Key::Tab), press(Key::Tab), press(Key::Tab), press(Key::Tab), press(Key::Tab),
          press(Key::Tab), press(Key::Tab)},
         {"WordLengthMinEditingDone", "WordLengthMaxEditingDone"},
         "ButtonStart"},
        {"tab_order",
         "between_games_shift_tab_goes_back_through_the_options",
         nullptr,
         {press(Key::ShiftTab), press(Key::ShiftTab), press(Key::ShiftTab)},
         {"WordLengthMaxEditingDone", "WordLengthMinEditingDone"},
         "WordClass3"},
        {"tab_order",
         "the_group_stop_follows_the_check",
         nullptr,
         {click("Language2"), press(Key::Tab), press(Key::ShiftTab), press(Key::ShiftTab)},
         {"Language4Change", "Language2Change"},
         "ButtonStart"},
        // While a word is played the options are locked: Tab goes round the two buttons.
        {"tab_order",
         "during_a_game_tab_goes_round_the_buttons_in_order",
         [](TQuorbleForm& f) {
             // Only Start and Solve are left as stops. From Start, three Tabs go to Solve, Start
             // and Solve, so the case sees both the step between the buttons and the way round
             // past the locked options.
             optionsLocked(f);
             f.ButtonSolve.Enabled = true;
         },
         {press(Key::Tab), press(Key::Tab), press(Key::Tab)},
         {},
         "ButtonSolve"},
        {"tab_order",
         "during_a_game_shift_tab_passes_the_locked_options",
         [](TQuorbleForm& f) {
             // A single Shift+Tab from Start has to go backwards over all the locked options and
             // come out at Solve.
             optionsLocked(f);
             f.ButtonSolve.Enabled = true;
         },
         {press(Key::ShiftTab)},
         {},
         "ButtonSolve"},
        {"tab_order",
         "a_hidden_button_is_passed_over",
         [](TQuorbleForm& f) {
             // Solve is enabled as well as hidden, so that being hidden is the only reason to pass
             // it over. With the options locked too, Start is the one stop left and Tab comes back
             // to it.
             optionsLocked(f);
             f.ButtonSolve.Enabled = true;
             f.ButtonSolve.Visible = false;
         },
         {press(Key::Tab)},
         {},
         "ButtonStart"},
        // ------------------------------------------------ F5
        // It asks where the game stands: no character, no attempt, no focus move.
        {"standing_key",
         "f5_types_nothing_into_the_field",
         answerOpen,
         {type("a"), press(Key::F5)},
         {"key:a"},
         "WordToGuess",
         {{"WordToGuess.Text", "a"}},
         true},
        {"standing_key",
         "f5_on_a_button_clicks_nothing",
         solveFocused,
         {press(Key::F5)},
         {},
         "ButtonSolve",
         {{"Attempts.Text", ""}},
         true},
        // ------------------------------------------------ the help window
        // Opened by Help > Help, it has the keyboard, with the focus on Close.
        {"help_window",
         "space_held_down_on_close_closes_nothing_yet",
         nullptr,
         {menu("HelpHelp"), down(Key::Space)},
         {"HelpHelpClick"},
         "Help.ButtonClose",
         {{"Help.Visible", "true"}}},
        {"help_window",
         "space_on_close_closes_it_and_the_main_window_has_the_keyboard_again",
         nullptr,
         {menu("HelpHelp"), press(Key::Space)},
         {"HelpHelpClick", "ButtonCloseClick"},
         "ButtonStart",
         {{"Help.Visible", "false"}}},
        {"help_window",
         "enter_on_close_closes_it",
         nullptr,
         {menu("HelpHelp"), press(Key::Enter)},
         {"HelpHelpClick", "ButtonCloseClick"},
         "ButtonStart",
         {{"Help.Visible", "false"}}},
        {"help_window",
         "a_mouse_release_elsewhere_on_close_does_nothing",
         nullptr,
         {menu("HelpHelp"), mouseDown("Help.ButtonClose"), mouseUp("Help.HelpText")},
         {"HelpHelpClick"},
         "Help.ButtonClose",
         {{"Help.Visible", "true"}}},
        {"help_window",
         "a_click_on_close_closes_it",
         nullptr,
         {menu("HelpHelp"), click("Help.ButtonClose")},
         {"HelpHelpClick", "ButtonCloseClick"},
         "ButtonStart",
         {{"Help.Visible", "false"}}},
        // A click focuses the text for selecting; Space and Enter there close nothing, and
        // Tab leaves it for Close and never comes back.
        {"help_window",
         "the_text_takes_a_click_and_no_tab",
         nullptr,
         {menu("HelpHelp"), click("Help.HelpText"), press(Key::Space), press(Key::Enter),
          press(Key::Tab), press(Key::Tab), press(Key::ShiftTab)},
         {"HelpHelpClick"},
         "Help.ButtonClose",
         {{"Help.Visible", "true"}}},
        // Escape clicks Close as it goes down, from wherever the focus is in the window;
        // its release comes up in the main window and does nothing there.
        {"help_window",
         "escape_closes_it_as_close_does",
         nullptr,
         {menu("HelpHelp"), press(Key::Escape)},
         {"HelpHelpClick", "ButtonCloseClick"},
         "ButtonStart",
         {{"Help.Visible", "false"}}},
        {"help_window",
         "escape_in_the_text_closes_it_too",
         nullptr,
         {menu("HelpHelp"), click("Help.HelpText"), down(Key::Escape)},
         {"HelpHelpClick", "ButtonCloseClick"},
         "ButtonStart",
         {{"Help.Visible", "false"}}},
        // Closed by Escape, hidden only: Help > Help brings it back with Close focused.
        {"help_window",
         "escape_then_help_opens_it_again",
         nullptr,
         {menu("HelpHelp"), press(Key::Escape), menu("HelpHelp")},
         {"HelpHelpClick", "ButtonCloseClick", "HelpHelpClick"},
         "Help.ButtonClose",
         {{"Help.Visible", "true"}}},
        // The main window has no cancel button: Escape closes nothing and is typed.
        {"help_window",
         "escape_in_the_main_window_is_only_typed",
         nullptr,
         {menu("HelpHelp"), click("Help.ButtonClose"), press(Key::Escape)},
         {"HelpHelpClick", "ButtonCloseClick", "key:\x1b"},
         "ButtonStart",
         {{"Help.Visible", "false"}},
         true},
        // The scroll keys scroll the text and leave the focus on Close, closing nothing; in
        // the text, clicked for selecting, they are the text's own.
        {"help_window",
         "the_scroll_keys_keep_the_focus_on_close",
         nullptr,
         {menu("HelpHelp"), press(Key::PageDown), press(Key::Down), press(Key::End), press(Key::Up),
          press(Key::PageUp), press(Key::Home), press(Key::Left), press(Key::Right)},
         {"HelpHelpClick", "scroll:PageDown", "scroll:Down", "scroll:End", "scroll:Up",
          "scroll:PageUp", "scroll:Home", "scroll:Left", "scroll:Right"},
         "Help.ButtonClose",
         {{"Help.Visible", "true"}}},
        {"help_window",
         "the_scroll_keys_in_the_text_stay_there",
         nullptr,
         {menu("HelpHelp"), click("Help.HelpText"), press(Key::PageDown), press(Key::End),
          press(Key::Home)},
         {"HelpHelpClick"},
         "Help.HelpText",
         {{"Help.Visible", "true"}}},
        // ------------------------------------------------ menus
        {"menu",
         "a_command_runs_once_and_leaves_its_mark",
         nullptr,
         {menu("GameNew"), menu("SettingsFirst")},
         {"GameNewClick", "SettingsFirstClick"},
         "ButtonStart",
         {{"GameNew.Checked", "false"}, {"SettingsFirst.Checked", "true"}}},
        // Qt flips a checkable item's mark by itself; the mark stays the game's, also while
        // the dialog of a failed command is open.
        {"menu",
         "a_failed_command_leaves_the_mark_as_it_was",
         [](TQuorbleForm& f) {
             // Replaces the form's own handler before recordHandlers() wraps it. The wrapper
             // writes the name before it calls the handler, so SettingsFirstClick is logged
             // although the handler throws, and the error entry follows it. As the handler that
             // would set the mark never runs, the mark has to read false afterwards.
             f.SettingsFirst.OnClick = [] { throw GameError("Settings failed"); };
         },
         {answered(menu("SettingsFirst"), Answer::Enter)},
         {"SettingsFirstClick", "error: Settings failed"},
         "ButtonStart",
         {{"SettingsFirst.Checked", "false"}}},
        {"menu",
         "hiding_the_letters_leaves_their_label",
         nullptr,
         {menu("SettingsLetters")},
         {"SettingsLettersClick"},
         "ButtonStart",
         {{"SettingsLetters.Checked", "false"},
          {"Letters.Visible", "false"},
          {"Label7.Visible", "true"}}},
        {"menu",
         "the_accent_items_are_exclusive_by_their_handlers",
         nullptr,
         {menu("AccentsTransform"), menu("AccentsTransform")},
         {"AccentsTransformClick", "AccentsTransformClick"},
         "ButtonStart",
         {{"AccentsTransform.Checked", "true"}, {"AccentsEnable.Checked", "false"}}},
    };
}

// These spellings are what the table's state entries use for boolean properties; read() compares
// nothing itself and only returns the text.
std::string text(bool b) {
    return b ? "true" : "false";
}

// Gives the names the table uses after "scroll:". Any other key becomes "?", so an unexpected key
// in the help text's scrolling shows as "scroll:?" in the log and fails the case.
std::string scrollName(Key key) {
    switch (key) {
    case Key::Left:
        return "Left";
    case Key::Right:
        return "Right";
    case Key::Up:
        return "Up";
    case Key::Down:
        return "Down";
    case Key::PageUp:
        return "PageUp";
    case Key::PageDown:
        return "PageDown";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    default:
        return "?";
    }
}

// Records every handler of the window, by name, as it runs, and the help text's scrolling
// by a key that another control had.
void recordHandlers(TQuorbleForm& f, std::vector<std::string>& log, Hooks& hooks) {
    // Puts a logging function in place of a handler. The capture inner = hook copies the old
    // handler before the assignment overwrites it; capturing hook by reference would make the
    // wrapper call itself without end. The log is held by reference, so it must live as long as
    // the form can still run its handlers.
    auto wrap = [&log](std::function<void()>& hook, std::string name) {
        hook = [&log, inner = hook, name = std::move(name)] {
            // Written before the handler runs, so that one which throws is still recorded and the
            // entries stand in the order in which the handlers began.
            log.push_back(name);
            // An empty std::function throws when called, and some setups clear a handler on
            // purpose.
            if (inner)
                inner();
        };
    };
    // The casts give all elements of the braced list one type, which the loop needs to deduce it:
    // the language buttons are of a type derived from CheckBox, the word classes are CheckBox
    // itself.
    for (CheckBox* box :
         {static_cast<CheckBox*>(&f.Language1), static_cast<CheckBox*>(&f.Language2),
          static_cast<CheckBox*>(&f.Language3), static_cast<CheckBox*>(&f.Language4), &f.WordClass1,
          &f.WordClass2, &f.WordClass3})
        wrap(box->OnChange, box->Name + "Change");
    wrap(f.WordLengthMin.OnEditingDone, "WordLengthMinEditingDone");
    wrap(f.WordLengthMax.OnEditingDone, "WordLengthMaxEditingDone");
    wrap(f.ButtonStart.OnClick, "ButtonStartClick");
    wrap(f.ButtonSolve.OnClick, "ButtonSolveClick");
    // Only the commands listed here are logged. A case that chooses another item gets no entry for
    // it until the item is added.
    for (MenuItem* item : {&f.GameNew, &f.GameReset, &f.SettingsLetters, &f.SettingsFirst,
                           &f.AccentsEnable, &f.AccentsDisable, &f.AccentsTransform, &f.HelpHelp})
        wrap(item->OnClick, item->Name + "Click");
    // Looked at once, before the first step: a help window that did not exist yet at this point
    // would have neither its Close button nor its scrolling logged.
    if (f.HelpForm) {
        wrap(f.HelpForm->ButtonClose.OnClick, "ButtonCloseClick");
        // The hook that add() returns is kept in the caller's list, so it outlasts this function.
        // It refers to the log and to the text control, which both have to outlive it, and it
        // reads Scrolled when it is called, to name the key of that very request.
        Memo& text = f.HelpForm->HelpText;
        hooks.push_back(text.ScrollRequested.add(
            [&log, &text] { log.push_back("scroll:" + scrollName(text.Scrolled)); }));
    }
}

// Turns one step into Driver calls. Controls and menu items are looked up by name at this moment;
// an unknown name throws std::invalid_argument. The lookup does not ask whether a control is
// enabled or visible, so a click on a disabled button is still sent and the case can check that it
// has no effect.
void run(Driver& d, const Step& step) {
    TQuorbleForm& f = d.form();
    switch (step.kind) {
    case Step::KeyDown:
        d.keyDown(step.key);
        break;
    case Step::KeyUp:
        d.keyUp(step.key);
        break;
    case Step::Repeat:
        d.keyRepeat(step.key);
        break;
    case Step::Press:
        d.keyDown(step.key);
        d.keyUp(step.key);
        break;
    case Step::Type:
        d.type(step.text);
        break;
    case Step::MouseDown:
        d.mouseDown(control(f, step.text));
        break;
    case Step::MouseUp:
        d.mouseUp(control(f, step.text));
        break;
    // Press and release go to the same control. A case that needs them on different controls uses
    // the separate mouse steps, as the one that presses on Language2 and releases on Language3.
    case Step::Click:
        d.mouseDown(control(f, step.text));
        d.mouseUp(control(f, step.text));
        break;
    case Step::Menu:
        d.choose(menuItem(f, step.text));
        break;
    }
}

// Formats a log for a failure message: two entries a and b give {"a", "b"}, and an empty log gives
// {}. A size above 1 means that something already follows the opening brace, so a comma is due; an
// empty entry counts too, because its quotes are added. Control characters in key entries are
// copied as they are.
std::string join(const std::vector<std::string>& v) {
    std::string out = "{";
    for (const std::string& s : v)
        out += (out.size() > 1 ? ", \"" : "\"") + s + "\"";
    return out + "}";
}

} // namespace

// Built once, at the first call, and kept until the program ends, so references to the cases stay
// valid. That first call must come after the string constants above are initialised, since table()
// copies them; a static initialiser in another source file could be too early.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = table();
    return all;
}

// Finds a control by the name a case uses. A name that starts with HelpPrefix is looked up in the
// help window without the prefix, so "Help.ButtonClose" becomes ButtonClose there; any other name
// belongs to the main window. If the help window does not exist, owner is null and the search ends
// in the exception below.
Control& control(TQuorbleForm& form, const std::string& name) {
    const bool help = name.starts_with(HelpPrefix);
    const Form* owner = help ? static_cast<const Form*>(form.HelpForm) : &form;
    const std::string own = help ? name.substr(HelpPrefix.size()) : name;
    if (owner)
        for (Control* c : owner->controls())
            if (c->Name == own)
                return *c;
    // Reports the name with its prefix, as the case wrote it.
    throw std::invalid_argument("no control " + name);
}

// The window whose focus counts. The help window is only hidden when it closes and its object
// remains, so both tests are needed: the pointer for a window not there, Visible for one that was
// closed.
Form& keyboardOwner(TQuorbleForm& form) {
    if (form.HelpForm && form.HelpForm->Visible)
        return *form.HelpForm;
    return form;
}

// Searches the menu depth first and returns the first item of that name, testing an item before
// those below it, so submenu commands need no path. The search is a std::function because the
// lambda has to call itself through a variable whose type is already known. Throws
// std::invalid_argument if no item matches.
MenuItem& menuItem(TQuorbleForm& form, const std::string& name) {
    std::function<MenuItem*(const std::vector<MenuItem*>&)> find =
        [&](const std::vector<MenuItem*>& items) -> MenuItem* {
        for (MenuItem* item : items) {
            if (item->Name == name)
                return item;
            if (MenuItem* inner = find(item->Items))
                return inner;
        }
        return nullptr;
    };
    if (MenuItem* item = find(form.MainMenu1))
        return *item;
    throw std::invalid_argument("no menu item " + name);
}

// Returns a property as text for a state entry, given as owner and property: "WordLengthMin.Text"
// splits into WordLengthMin and Text at the first dot. Of the help window only "Help.Visible" can
// be read, and only if that window exists. Without a dot, find returns npos and npos + 1 wraps to
// 0, so both halves hold the whole text. What cannot be read throws and does not return an empty
// string, which a case might have expected.
std::string read(const TQuorbleForm& form, const std::string& what, bool ended) {
    const std::size_t dot = what.find('.');
    const std::string owner = what.substr(0, dot);
    const std::string property = what.substr(dot + 1);
    // Needed only because menuItem() takes a form that is not const; nothing is changed through
    // it.
    auto& f = const_cast<TQuorbleForm&>(form);
    if (owner == "Program" && property == "Ended")
        return text(ended);
    if (owner == "Help" && property == "Visible" && form.HelpForm)
        return text(form.HelpForm->Visible);
    if (owner == "Form") {
        if (property == "MinLength")
            return std::to_string(form.MinLength);
        if (property == "MaxLength")
            return std::to_string(form.MaxLength);
        // Makes a string of the one character, such as "E"; std::to_string would give its number.
        if (property == "GameLanguage")
            return std::string(1, form.GameLanguage);
        if (property == "UseNouns")
            return text(form.UseNouns);
        if (property == "UseVerbs")
            return text(form.UseVerbs);
    }
    // Only the main window's controls are searched. A property that does not fit the control's
    // type, such as Text of a button, matches no branch and falls through to the end.
    for (Control* c : form.controls()) {
        if (c->Name != owner)
            continue;
        if (property == "Enabled")
            return text(c->Enabled);
        if (property == "Visible")
            return text(c->Visible);
        if (property == "TabStop")
            return text(c->TabStop);
        // The language buttons come this way too, since they derive from CheckBox.
        if (auto* box = dynamic_cast<const CheckBox*>(c); box && property == "Checked")
            return text(box->Checked);
        if (auto* edit = dynamic_cast<const Edit*>(c)) {
            if (property == "Text")
                return edit->Text;
            if (property == "ReadOnly")
                return text(edit->ReadOnly);
        }
        if (auto* button = dynamic_cast<const Button*>(c); button && property == "Caption")
            return button->Caption;
    }
    // Reached when no control of that name has a Checked property, so the owner should be a menu
    // item, as in "GameNew.Checked". If it is not, menuItem() throws with its own message.
    if (property == "Checked")
        return text(menuItem(f, owner).Checked);
    throw std::invalid_argument("cannot read " + what);
}

// Plays one case and returns every mismatch as a line of text; an empty result means that it
// passed. The form should be a fresh one: the wrappers are never taken off, so a second case on
// the same form would log each handler twice and start from the state the first one left.
std::vector<std::string> play(Driver& d, const Case& c) {
    TQuorbleForm& f = d.form();
    f.ButtonStart.SetFocus(); // every case starts with the focus on Start
    if (c.setup)
        c.setup(f);
    // Drops what the first focus move and the setup may have logged, so that the expected calls
    // describe the steps alone.
    d.log.clear();
    recordHandlers(f, d.log, d.hooks);
    // This replaces the form's own key handler and does not call it, so in these cases typed
    // letters are not treated as guesses. A case that asks for neither key entries nor a preview
    // keeps the handler the form has.
    if (c.logKeys || c.preview)
        f.OnUTF8KeyPress = [&d, logKeys = c.logKeys, preview = c.preview](std::string& key) {
            // Logged before the preview may change or clear the key, so the entry shows what was
            // typed.
            if (logKeys)
                d.log.push_back("key:" + key);
            if (preview)
                preview(key);
        };
    for (const Step& step : c.steps) {
        // The answer has to be in place before the input, because the dialog opens while the step
        // is being carried out.
        if (step.answer != Answer::None)
            d.answerNextDialog(step.answer);
        d.input([&d, &step] { run(d, step); });
        if (step.answer != Answer::None)
            d.dialogDone();
    }

    std::vector<std::string> wrong;
    // Compares the whole list, so a missing, extra or swapped entry fails. The checks below still
    // run after a mismatch, and one report shows all that differs.
    if (d.log != c.calls)
        wrong.push_back("calls " + join(d.log) + ", expected " + join(c.calls));
    // Builds the focus name the way control() reads it: "ButtonStart" in the main window,
    // "Help.ButtonClose" while the help window is visible. With nothing focused it is empty, which
    // is what a case with an empty focus expects.
    const Form& keys = keyboardOwner(f);
    const Control* focused = keys.focused();
    const std::string focus =
        focused ? (&keys == &f ? "" : std::string(HelpPrefix)) + focused->Name : "";
    if (focus != c.focus)
        wrong.push_back("focus on \"" + focus + "\", expected \"" + c.focus + "\"");
    // Read once, after the last step, so values that change on the way are not seen. A misspelt
    // entry makes read() throw, which ends the case without a list of mismatches.
    for (const auto& [what, expected] : c.state) {
        const std::string got = read(f, what, d.ended());
        if (got != expected)
            wrong.push_back(what + " is \"" + got + "\", expected \"" + expected + "\"");
    }
    // The Driver's own findings count as failures of the case, even when calls, focus and state
    // all match.
    for (const std::string& shown : d.shownDifferently())
        wrong.push_back(shown);
    return wrong;
}

} // namespace inputrules
