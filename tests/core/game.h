#pragma once

#include "modelkeyboard.h"
#include "quorbleform.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

// A fresh game in a folder of its own, with the noun file of the default language.
class GameTest : public testing::Test {
protected:
    GameTest() {
        form.FormCreate();
        form.Randomize(12345);
    }
    void nouns(const std::string& lines) { dir.write("L_n.txt", lines); }
    void start(const std::string& lines) {
        nouns(lines);
        click(form, form.ButtonStart);
    }
    // Draws until `word` is the current one: the table holds nothing else worth drawing.
    std::string shown() const { return form.WordToGuess.Text; }

    ScratchDir dir;
    quorble::TQuorbleForm form;
};
