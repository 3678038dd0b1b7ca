/*
 * Sets up Qt, style and translations, then runs the game.
 */
#include "application.h"
#include "style.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    quorble::ui::applyStyle();
    quorble::ui::installDesktopTranslations();
    // Declared after qt, so it is destroyed while Qt still exists.
    quorble::ui::Application game;
    return game.exec();
}
