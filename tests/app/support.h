#pragma once

#include "application.h"
#include "mainwindow.h"
#include "moveoutcome.h"
#include "qtry.h"
#include "scratchdir.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace testing_app {

using quorble::ui::Application;

// An outcome as the game reaches it, the word field showing `shown` over `word`.
quorble::MoveOutcome outcomeOver(quorble::MoveOutcome::Kind kind, const char* letter,
                                 const char* word, const char* shown);

// Starts the game as the program does and waits until its window is active.
std::unique_ptr<Application> startGame();

// The widget of a control, cast to its Qt class.
template <typename W> W* widget(Application& app, const quorble::Control& control) {
    return qobject_cast<W*>(app.mainWindow().widgetFor(control));
}

// A key pressed and released on the widget that has the focus, as a keyboard does.
void key(Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Each character typed in turn (letters, digits, blank).
void type(const QString& text);
// Empties the focused field as a player would: End, then Backspace for each character.
void clearField();
// A mouse click in the middle of a widget.
void click(QWidget* widget);
// Clicks a menu bar's or a menu's item as a player does: the pointer moves onto it first.
void clickItem(QMenuBar& bar, QAction* item);
void clickItem(QMenu& menu, QAction* item);
// Opens the menus along `path` by clicking them ("Game", "Reset") and clicks the last item.
void chooseMenu(Application& app, const QStringList& path);

// Names of the handlers run, in order, recorded by wrapping the model's hooks.
class Calls {
public:
    void wrap(std::function<void()>& hook, std::string name);
    std::vector<std::string> take();

private:
    std::vector<std::string> calls_;
};

// Answers each error dialog shown while it lives as a player does, with real keys on the
// real box: Tab until the button named has the focus, then Space. Keeps what each showed.
class ErrorAnswers {
public:
    struct Shown {
        QString caption, text, detail;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton, escapeButton;
        bool plain = false; // every label of the box shows its text as plain text
    };
    explicit ErrorAnswers(QString press = QStringLiteral("Continue"));
    ~ErrorAnswers();
    ErrorAnswers(const ErrorAnswers&) = delete;
    ErrorAnswers& operator=(const ErrorAnswers&) = delete;
    const std::vector<Shown>& shown() const { return shown_; }

private:
    void answer();

    QString press_;
    std::vector<Shown> shown_;
    std::unique_ptr<QTimer> watch_;
    std::unique_ptr<QObject> shownWatch_;
    QPointer<QMessageBox> answered_;
};

// The one scratch folder for word files that every test uses.
using ::ScratchDir;

} // namespace testing_app

// Compares vectors of names with a readable message.
#define COMPARE_CALLS(actual, ...) QCOMPARE(QStringList(fromStd(actual)), QStringList(__VA_ARGS__))

inline QStringList fromStd(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v)
        out << QString::fromStdString(s);
    return out;
}
