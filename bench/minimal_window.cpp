// The start-up baseline: the least a Qt Widgets program does to show a window, one empty
// window and the event loop. bench/startup measures the game against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(451, 506); // the game's window size, so both map the same area
    window.show();
    return app.exec();
}
