// The input rules played on the real Qt window, by real key and mouse events, with the real
// error dialog answered by real keys. After each case the widgets must show what the model
// holds: texts, check marks, what is enabled and visible, and where the focus is.

#include "inputrules.h"

#include "support.h"

#include "helpwindow.h"
#include "style.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace inputrules;
using namespace testing_app;

namespace {

struct QtKey {
    Qt::Key code;
    QString text;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

QtKey qtKey(Key key) {
    switch (key) {
    case Key::Space:
        return {Qt::Key_Space, QStringLiteral(" ")};
    case Key::Enter:
        return {Qt::Key_Return, QStringLiteral("\r")};
    case Key::Backspace:
        return {Qt::Key_Backspace, QStringLiteral("\b")};
    case Key::Escape:
        return {Qt::Key_Escape, QStringLiteral("\x1b")};
    case Key::Tab:
        return {Qt::Key_Tab, QStringLiteral("\t")};
    case Key::ShiftTab:
        return {Qt::Key_Backtab, {}, Qt::ShiftModifier};
    case Key::F5:
        return {Qt::Key_F5, {}};
    case Key::Left:
        return {Qt::Key_Left, {}};
    case Key::Right:
        return {Qt::Key_Right, {}};
    case Key::Up:
        return {Qt::Key_Up, {}};
    case Key::Down:
        return {Qt::Key_Down, {}};
    case Key::PageUp:
        return {Qt::Key_PageUp, {}};
    case Key::PageDown:
        return {Qt::Key_PageDown, {}};
    case Key::Home:
        return {Qt::Key_Home, {}};
    case Key::End:
        return {Qt::Key_End, {}};
    }
    return {Qt::Key_unknown, {}};
}

void send(QTest::KeyAction action, QWidget* target, const QtKey& k) {
    QTest::sendKeyEvent(action, target, k.code, k.text, k.mods);
}

class WindowDriver : public Driver {
public:
    WindowDriver() : app_(startGame()) {
        app_->form().WordFolders.clear(); // only the scratch folder: Start finds no file
        answering_.setInterval(5);
        QObject::connect(&answering_, &QTimer::timeout, [this] { answerDialog(); });
    }
    quorble::TQuorbleForm& form() override { return app_->form(); }
    void keyDown(Key key) override {
        send(QTest::Press, keyboard(), qtKey(key));
        helpGone(); // Escape closes it as it goes down
    }
    void keyUp(Key key) override {
        send(QTest::Release, keyboard(), qtKey(key));
        helpGone();
    }
    // A press with no release before it and not marked as a repeat, as X delivers the
    // repeats of a held key to the program.
    void keyRepeat(Key key) override { send(QTest::Press, keyboard(), qtKey(key)); }
    void type(const std::string& character) override {
        const QString c = QString::fromStdString(character);
        const auto code = static_cast<Qt::Key>(c.toUpper().front().unicode());
        const QtKey k{code, c, c.front().isUpper() ? Qt::ShiftModifier : Qt::NoModifier};
        QWidget* target = keyboard();
        send(QTest::Press, target, k);
        send(QTest::Release, keyboard(), k);
    }
    void mouseDown(quorble::Control& control) override {
        QTest::mousePress(widget(control), Qt::LeftButton);
    }
    void mouseUp(quorble::Control& control) override {
        QTest::mouseRelease(widget(control), Qt::LeftButton);
        helpGone();
    }
    // Clicks the menus open along the way to `item`, then clicks it.
    void choose(quorble::MenuItem& item) override {
        std::vector<const quorble::MenuItem*> path;
        findPath(form().MainMenu1, item, path);
        QMenuBar* bar = app_->mainWindow().menuBar();
        QAction* top = app_->mainWindow().actionFor(*path.front());
        clickItem(*bar, top);
        QMenu* menu = app_->mainWindow().menuFor(*path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
                qWarning("a menu did not open");
            QAction* action = app_->mainWindow().actionFor(*path[i]);
            clickItem(*menu, action);
            if (QMenu* sub = app_->mainWindow().menuFor(*path[i]))
                menu = sub;
        }
        // A window the command opened takes the keyboard once it is active.
        if (app_->helpWindow().isVisible() &&
            !QTest::qWaitForWindowActive(&app_->helpWindow(), 1000))
            qWarning("the help window did not become active");
    }
    void answerNextDialog(Answer answer) override {
        answer_ = answer;
        dialogs_ = 0;
        answering_.start();
        endInLoop_ = answer == Answer::EndProgram;
    }
    void dialogDone() override {
        if (!app_->ending()) {
            // The main window is active again, as a window manager makes it once a modal
            // dialog has closed.
            app_->mainWindow().activateWindow();
            if (!QTest::qWaitForWindowActive(&app_->mainWindow(), 1000))
                qWarning("the main window did not become active again");
        }
        // The key that answered the dialog comes up where the keyboard is now.
        if (pendingRelease_)
            send(QTest::Release, keyboard(), *std::exchange(pendingRelease_, std::nullopt));
        answering_.stop();
        answer_ = Answer::None;
        endInLoop_ = false;
    }
    bool ended() const override { return app_->ending() && exitCode_ == 0; }

    // An input that may end the program runs inside the program's event loop, which must
    // then come back with exit code 0.
    void input(const std::function<void()>& run) override {
        if (!endInLoop_) {
            run();
            return;
        }
        QTimer::singleShot(0, [&run] { run(); });
        QTimer never;
        never.callOnTimeout([] { QCoreApplication::exit(99); });
        never.start(10000);
        exitCode_ = app_->exec();
    }

    std::vector<std::string> shownDifferently() override {
        std::vector<std::string> wrong = std::exchange(duringDialog_, {});
        for (const std::string& w : widgetsDiffer())
            wrong.push_back(w);
        const quorble::Control* focused = keyboardOwner(form()).focused();
        if (!app_->ending() &&
            QApplication::focusWidget() != (focused ? widget(*focused) : nullptr))
            wrong.push_back("the window's focus is elsewhere than the model's");
        return wrong;
    }

private:
    // Where the widgets, the help window and the menu marks differ from the model.
    std::vector<std::string> widgetsDiffer() {
        std::vector<std::string> wrong;
        auto differs = [&wrong](const std::string& control, const char* what) {
            wrong.push_back(control + ": the window shows another " + what);
        };
        std::vector<quorble::Control*> all = form().controls();
        for (quorble::Control* c : app_->helpForm().controls())
            all.push_back(c);
        for (quorble::Control* c : all) {
            QWidget* w = widget(*c);
            if (w->isEnabled() != c->Enabled.get())
                differs(c->Name, "enabled state");
            if (w->isHidden() == c->Visible.get())
                differs(c->Name, "visibility");
            if (auto* box = dynamic_cast<quorble::CheckBox*>(c))
                if (qobject_cast<QAbstractButton*>(w)->isChecked() != box->Checked.get())
                    differs(c->Name, "check mark");
            if (auto* edit = dynamic_cast<quorble::Edit*>(c))
                if (qobject_cast<QLineEdit*>(w)->text().toStdString() != edit->Text.get())
                    differs(c->Name, "text");
        }
        if (app_->helpWindow().isVisible() != app_->helpForm().Visible.get())
            differs("HelpForm", "visibility");
        std::function<void(const std::vector<quorble::MenuItem*>&)> menus =
            [&](const std::vector<quorble::MenuItem*>& items) {
                for (quorble::MenuItem* item : items) {
                    QAction* action = app_->mainWindow().actionFor(*item);
                    if (action && action->isCheckable() &&
                        action->isChecked() != item->Checked.get())
                        differs(item->Name, "check mark");
                    menus(item->Items);
                }
            };
        menus(form().MainMenu1);
        return wrong;
    }

    QWidget* widget(const quorble::Control& control) const {
        if (QWidget* w = app_->mainWindow().widgetFor(control))
            return w;
        return app_->helpWindow().widgetFor(control);
    }
    // The help window has just been closed: the main window is active again, as a window
    // manager makes it.
    void helpGone() {
        if (app_->helpWindow().isVisible() || QApplication::activeWindow() || app_->ending())
            return;
        app_->mainWindow().activateWindow();
        if (!QTest::qWaitForWindowActive(&app_->mainWindow(), 1000))
            qWarning("the main window did not become active again");
    }
    QWidget* keyboard() const {
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        if (QWidget* active = QApplication::activeWindow())
            return active;
        return &app_->mainWindow();
    }
    static bool findPath(const std::vector<quorble::MenuItem*>& items,
                         const quorble::MenuItem& target,
                         std::vector<const quorble::MenuItem*>& path) {
        for (const quorble::MenuItem* item : items) {
            path.push_back(item);
            if (item == &target || findPath(item->Items, target, path))
                return true;
            path.pop_back();
        }
        return false;
    }

    // Answers the error dialog once it is up, with the keys the case gives.
    void answerDialog() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_)
            return;
        answered_ = box;
        log.push_back("error: " + box->text().toStdString());
        // The window behind the dialog shows the model too, menu marks included.
        for (const std::string& w : widgetsDiffer())
            duringDialog_.push_back("while the error dialog is open, " + w);
        if (++dialogs_ > 3) { // a dialog that keeps coming back: leave it with the mouse
            QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
            return;
        }
        QWidget* keys = box->focusWidget() ? box->focusWidget() : box;
        auto tap = [&](const QtKey& k) {
            send(QTest::Press, keys, k);
            if (box->isVisible())
                send(QTest::Release, keys, k);
            else
                pendingRelease_ = k; // the dialog went on the press
            keys = box->focusWidget() ? box->focusWidget() : box;
        };
        switch (answer_) {
        case Answer::Enter:
            tap(qtKey(Key::Enter));
            break;
        case Answer::Escape:
            tap(qtKey(Key::Escape));
            break;
        case Answer::Space:
            tap(qtKey(Key::Space));
            break;
        case Answer::EndProgram: // Tab to "End the program", then Space
            tap(qtKey(Key::Tab));
            tap(qtKey(Key::Space));
            break;
        case Answer::None:
            break;
        }
    }

    ScratchDir dir_;
    std::unique_ptr<Application> app_;
    QTimer answering_;
    Answer answer_ = Answer::None;
    QPointer<QMessageBox> answered_;
    std::optional<QtKey> pendingRelease_;
    std::vector<std::string> duringDialog_;
    int dialogs_ = 0;
    bool endInLoop_ = false;
    int exitCode_ = -1;
};

} // namespace

class InputRulesOnTheWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorble::ui::applyStyle(); }

    void table_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i) {
            const Case& c = cases()[i];
            QTest::newRow((std::string(c.group) + "_" + c.name).c_str()) << int(i);
        }
    }
    void table() {
        QFETCH(int, index);
        const Case& c = cases()[static_cast<std::size_t>(index)];
        WindowDriver driver;
        const std::vector<std::string> wrong = play(driver, c);
        std::string all;
        for (const std::string& w : wrong)
            all += "\n  " + w;
        QVERIFY2(wrong.empty(), all.c_str());
    }
};

QTEST_MAIN(InputRulesOnTheWindow)
#include "window_test.moc"
