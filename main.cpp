#include "application.h"
#include "style.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    quorble::ui::applyStyle();
    quorble::ui::Application game;
    return game.exec();
}
