// A scripted game through the Qt window on the offscreen platform, for a leak check at
// exit: built with the sanitizers, LeakSanitizer reports whatever the game leaves behind
// when the program ends from Game > Exit. Plays words by letters and by Check, changes
// the accent modes, starts a new game and resets, then exits; returns 1 if the window
// does not show what the game should.

#include "support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace testing_app;

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "leak check script: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    ScratchDir dir;
    dir.write("L_n.txt", "Banane\nK\xC3\xA4se\nHaus\n\xC3\x84rger\n");
    auto app = startGame();
    quorble::TQuorbleForm& f = app->form();
    f.WordFolders.clear();
    auto* start = widget<QPushButton>(*app, f.ButtonStart);
    auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
    auto* word = widget<QLineEdit>(*app, f.WordToGuess);

    QTimer::singleShot(0, &app->mainWindow(), [&] {
        chooseMenu(*app, {"Settings", "Accents/umlauts", "Transform"});
        click(start);
        // The first word by letters: every character of the word in turn.
        for (QChar c : QString::fromStdString(f.CurrentWord))
            type(QString(c));
        expect(f.WordToGuess.Font.Style == quorble::fsBold, "word solved by letters");
        chooseMenu(*app, {"Settings", "Accents/umlauts", "Disable"});
        click(start);
        // The second by a wrong answer, then the right one.
        click(solve);
        word->selectAll();
        type("xyz");
        click(solve);
        click(solve);
        word->selectAll();
        type(QString::fromStdString(f.CurrentWord));
        click(solve);
        expect(start->isEnabled(), "word solved by Check");
        chooseMenu(*app, {"Settings", "Accents/umlauts", "Enable"});
        chooseMenu(*app, {"Game", "New"});
        click(start);
        type("a");
        chooseMenu(*app, {"Game", "Reset"});
        expect(start->text() == QStringLiteral("Start"), "reset to a new game");
        click(start);
        chooseMenu(*app, {"Game", "Exit"});
    });
    const int code = app->exec();
    expect(code == 0, "the program ends with 0 from Game > Exit");
    app.reset();
    return failures == 0 ? 0 : 1;
}
