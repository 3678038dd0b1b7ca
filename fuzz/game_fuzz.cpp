// Whole games: arbitrary sequences of player actions through the window model over a
// small set of word files, with a failure caught and shown as the error dialog would
// (the handler ends, the game carries on). After every action the controls and the game
// state must still agree.

#include "accents.h"
#include "errors.h"
#include "letters.h"
#include "modelkeyboard.h"
#include "quorbleform.h"
#include "stage.h"

#include "check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

using namespace quorble;

namespace {

void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// The word files, one set for the whole run. Each language has its own trouble: a byte-
// order mark, mixed line ends, accents, hyphens, three- and four-byte characters, broken
// UTF-8, a byte 26, more than 1000 lines, a missing file, a folder in a file's place.
void writeWordFiles() {
    writeFile("L_n.txt", "\xEF\xBB\xBFHaus\r\nMaus\rK\xC3\xA4se\n\n\xC3\x84rger\nEi\n"
                         "arc-en-ciel\nl\xE2\x80\x99"
                         "eau\nTante\n \nHaus\n");
    writeFile("L_v.txt", "goen\r\nsinn\r\r\n\xC3\xABs\xC3\xA9");
    writeFile("L_a.txt", "sch\xC3\xA9in\nO\x1A"
                         "after\n");
    std::string many;
    for (int i = 0; i < 1005; ++i)
        many += std::string(1 + i % 3, static_cast<char>('a' + i % 26)) + "\n";
    writeFile("E_n.txt", many); // E_v.txt is missing
    writeFile("E_a.txt", "big\n");
    writeFile("F_n.txt", "\xC3\xA9t\xC3\xA9\n\xC3\xA7"
                         "a\n"); // accented words only
    std::filesystem::create_directory("F_v.txt");
    writeFile("F_a.txt", "");
    writeFile("G_n.txt", "\xC3\x96\n");
    writeFile("G_v.txt", std::string("\xF0\x9F\x98\x80x\n\xC3\n\x80\x80\nab\0c\ne\xE2\x80", 19));
    // G_a.txt is written by the player's actions below and removed before each run.
}

// The stage of play the window is in, which must be one of the permitted ones.
Stage stage(const TQuorbleForm& f) {
    const std::optional<Stage> now = stageOf(f);
    if (!now) {
        bool optionsAlike = true;
        for (const Control* option : f.optionControls())
            optionsAlike = optionsAlike && option->Enabled == f.Language1.Enabled.get();
        std::fprintf(stderr, "start %s/%d solve %s/%d options %d (alike %d) guessing %d\n",
                     f.ButtonStart.Caption.get().c_str(), f.ButtonStart.Enabled.get(),
                     f.ButtonSolve.Caption.get().c_str(), f.ButtonSolve.Enabled.get(),
                     f.Language1.Enabled.get(), optionsAlike, f.GuessingActive);
        check(false, "the window is in a permitted stage of play");
    }
    return *now;
}

std::size_t acceptableEntries(const TQuorbleForm& f) {
    std::size_t n = 0;
    for (std::size_t i = 1; i <= f.WordCount; ++i)
        if (!f.WordList[i].empty() &&
            (!f.AccentsDisable.Checked || passesDisableTest(f.WordList[i])))
            ++n;
    return n;
}

void checkMask(const TQuorbleForm& f) {
    const std::string& word = f.CurrentWord;
    const std::string& mask = f.MaskedWord;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < word.size() && j < mask.size()) {
        std::string_view w = charAt(word, i);
        std::string_view m = charAt(mask, j);
        if (m == "-")
            check(!isShownAsIs(w) || w == "-", "only letters are hidden");
        else
            check(asciiFold(m) == asciiFold(w), "a shown character is the word's own");
        i += w.size();
        j += m.size();
    }
    check(i == word.size() && j == mask.size(), "mask and word have as many characters");
}

void checkLetters(const std::string& list) {
    std::set<std::string_view> seen;
    for (std::size_t p = 0; p < list.size();) {
        std::string_view entry = charAt(list, p);
        check(entry.size() == charWidth(static_cast<unsigned char>(entry.front())),
              "a listed entry is a whole character");
        check(p + entry.size() < list.size() && list[p + entry.size()] == ' ',
              "each entry is followed by a blank");
        check(seen.insert(entry).second, "each character is listed once");
        p += entry.size() + 1;
    }
}

void checkGame(const TQuorbleForm& f, bool countStale) {
    const Stage row = stage(f);
    check(f.MinLength >= 0 && f.MinLength <= 99 && f.MaxLength >= 0 && f.MaxLength <= 99,
          "lengths from 0 to 99");
    check(f.WordCount <= WordListSize, "WordCount within the table");
    check(f.UseNouns == f.WordClass1.Checked.get() && f.UseVerbs == f.WordClass2.Checked.get() &&
              f.UseAdjectives == f.WordClass3.Checked.get(),
          "class flags follow their boxes");
    int modes = f.AccentsEnable.Checked + f.AccentsDisable.Checked + f.AccentsTransform.Checked;
    check(modes == 1, "exactly one accent mode");
    int languages = 0;
    for (const RadioButton* b : f.Languages.buttons)
        languages += b->Checked;
    check(languages == 1, "exactly one language checked");
    static const char codes[] = {'E', 'F', 'G', 'L'};
    for (std::size_t k = 0; k < 4; ++k)
        if (f.Languages.buttons[k]->Checked)
            check(f.GameLanguage == codes[k], "the language follows its button");
    check(f.Letters.Visible == f.SettingsLetters.Checked.get(),
          "letters field follows its setting");

    // A failed load keeps the old counts over entries it has partly overwritten, and Reset
    // puts the accent mode back without a recount; the next Start reloads before any draw,
    // so only then may the count be off.
    if (!countStale || row != Stage::Waiting)
        check(f.WordsLeft == acceptableEntries(f), "WordsLeft counts the entries a draw accepts");

    checkMask(f);
    checkLetters(f.Letters.Text);
    if (row == Stage::WordOpen) {
        check(f.WordToGuess.Text == f.MaskedWord, "the field shows the mask");
        check(f.WordToGuess.ReadOnly, "the field is read-only while guessing");
        check(f.Attempts.Text == std::to_string(f.AttemptCount), "attempts shown");
    }
}

// Characters worth typing at the words above, so that games get somewhere.
const char* const Useful[] = {"a",
                              "e",
                              "s",
                              "h",
                              "u",
                              "n",
                              "i",
                              "l",
                              "o",
                              "r",
                              "c",
                              "g",
                              "t",
                              "m",
                              "k",
                              "E",
                              "H",
                              "\xC3\xA4",
                              "\xC3\xA9",
                              "\xC3\x84",
                              "\xC3\xAB",
                              "\xC3\x96",
                              "\xE2\x80\x99",
                              "-",
                              " ",
                              "x",
                              "b"};

std::string typedChar(FuzzedDataProvider& in) {
    const auto kind = in.ConsumeIntegral<std::uint8_t>();
    if (kind < 128)
        return Useful[kind % (sizeof Useful / sizeof *Useful)];
    std::string c = in.ConsumeBytesAsString(1 + kind % 3);
    return c.empty() ? std::string("a") : c;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = scratchFolder("game");
    check(chdir(dir.c_str()) == 0, "scratch folder entered");
    writeWordFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove("G_a.txt");
    FuzzedDataProvider in(data, size);
    TQuorbleForm form;
    form.FormCreate();
    form.Randomize(in.ConsumeIntegral<std::uint32_t>());
    bool countStale = false;
    // Whether the action pressed Start or Next, which may have loaded the word files.
    bool startPressed = false;
    form.ButtonStart.OnClick = [&startPressed, inner = form.ButtonStart.OnClick] {
        startPressed = true;
        inner();
    };
    // QUORBLE_FUZZ_TRACE=1 prints each action and the state after it, to replay a finding.
    static const bool trace = std::getenv("QUORBLE_FUZZ_TRACE") != nullptr;
    checkGame(form, countStale);

    Control* const anywhere[] = {&form.Language1,   &form.Language2,     &form.Language3,
                                 &form.Language4,   &form.WordClass1,    &form.WordClass2,
                                 &form.WordClass3,  &form.WordLengthMin, &form.WordLengthMax,
                                 &form.WordToGuess, &form.Attempts,      &form.Letters,
                                 &form.ButtonStart, &form.ButtonSolve};
    MenuItem* const menu[] = {&form.GameNew,         &form.GameReset,     &form.SettingsLetters,
                              &form.SettingsFirst,   &form.AccentsEnable, &form.AccentsDisable,
                              &form.AccentsTransform};
    const Key keys[] = {Key::Space,  Key::Enter, Key::Backspace,
                        Key::Escape, Key::Tab,   Key::ShiftTab};

    while (in.remaining_bytes() > 0) {
        const auto action = in.ConsumeIntegral<std::uint8_t>();
        const auto arg = in.ConsumeIntegral<std::uint8_t>();
        startPressed = false;
        try {
            switch (action % 10) {
            case 0: { // the mouse on a control: an option, a field, a button
                Control& target = *anywhere[arg % 14];
                const int half = arg / 14 % 4; // mostly whole clicks; a press or release alone
                if (half != 2)
                    form.mouseDown(target);
                if (half != 1)
                    form.mouseUp(target);
                break;
            }
            case 1:
            case 2: // type a character, as a guess or into the focused control
                typeChar(form, typedChar(in));
                break;
            case 3: { // a key on the focused control; Space and Enter press a button
                const Key key = keys[arg % 6];
                const int half = arg / 6 % 4; // mostly whole presses; going down or up alone
                if (half != 2)
                    holdKey(form, key);
                if (half != 1)
                    form.keyUp(key);
                break;
            }
            case 4: { // a menu item
                MenuItem& item = *menu[arg % 7];
                const bool modeChange = arg % 7 >= 4 && !item.Checked;
                form.chooseMenu(item);
                if (arg % 7 == 1)
                    countStale = true; // Reset puts back the accent mode without a recount
                else if (modeChange)
                    countStale = false; // a new accent mode recounts over the table
                break;
            }
            case 5: { // paste into a length field and leave it
                Edit& field = arg & 1 ? form.WordLengthMax : form.WordLengthMin;
                click(form, field);
                if (field.Enabled)
                    field.Text = in.ConsumeRandomLengthString(3);
                pressKey(form, Key::Enter);
                break;
            }
            case 6: // an answer pasted into the word field while it takes one
                if (!form.WordToGuess.ReadOnly) {
                    std::string answer =
                        arg & 1 ? form.CurrentWord : in.ConsumeRandomLengthString(12);
                    if (arg & 2)
                        for (char& ch : answer)
                            if (ch >= 'a' && ch <= 'z')
                                ch = static_cast<char>(ch - 32);
                    form.WordToGuess.Text = answer;
                }
                break;
            case 7: // a hidden character of the word typed, so that words get solved
                if (!form.CurrentWord.empty()) {
                    std::size_t p = 0;
                    for (std::size_t k = arg % 16; k > 0 && p < form.CurrentWord.size(); --k)
                        p += charAt(form.CurrentWord, p).size();
                    if (p < form.CurrentWord.size())
                        typeChar(form, std::string(charAt(form.CurrentWord, p)));
                }
                break;
            case 8: // the player edits a word file between games
                writeFile("G_a.txt", in.ConsumeRandomLengthString(40));
                break;
            case 9: // press Start or Next, the most common move
                click(form, form.ButtonStart);
                break;
            }
            if (startPressed)
                countStale = false;
        } catch (const GameError& e) {
            const std::string message = e.what();
            if (trace)
                std::fprintf(stderr, "error: %s\n", message.c_str());
            check(!message.empty(), "an error has a message");
            const bool lengthRefused = message.find("invalid integer") != std::string::npos ||
                                       message.find("not a word length") != std::string::npos;
            if (startPressed && !lengthRefused)
                countStale = true;
        }
        if (trace)
            std::fprintf(stderr,
                         "action %d arg %d: %s/%s %s WordCount %d WordsLeft %d "
                         "acceptable %zu stale %d current \"%s\"\n",
                         action % 10, arg, form.ButtonStart.Caption.get().c_str(),
                         form.ButtonSolve.Caption.get().c_str(),
                         form.WordToGuess.Text.get().c_str(), form.WordCount, form.WordsLeft,
                         acceptableEntries(form), countStale, form.CurrentWord.c_str());
        checkGame(form, countStale);
    }
    return 0;
}
