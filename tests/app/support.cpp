/*
 * Starts the game and plays it through Qt's simulated keys and mouse, and builds the outcomes that
 * tests compare wordings for. Keys go to whichever widget has the focus, so startGame waits for
 * the main window to be active before a test types. Menu choices go from chooseMenu through
 * clickItem to pointAndClick, which holds each click back until the pointer's move has been
 * noticed. ErrorAnswers works from the event loop, by a timer and an event filter, so it can
 * answer a message box while the box's own loop holds up the test.
 */
#include "support.h"

#include "letters.h"
#include "wordplaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace testing_app {

// The counts and places are worked out from the word and its shown form together, so a hyphen
// belonging to the word is not taken for a hidden letter: "arc-en-ciel" shown as "a----------" has
// 9 letters, 8 of them hidden.
quorble::MoveOutcome outcomeOver(quorble::MoveOutcome::Kind kind, const char* letter,
                                 const char* word, const char* shown) {
    quorble::MoveOutcome o;
    o.kind = kind;
    o.letter = letter;
    o.letters = quorble::LetterCount(word);
    o.hidden = quorble::maskedLetterCount(word, shown);
    o.places = quorble::wordPlaces(word, shown);
    // For other kinds the word stays unset, although the caller passed one.
    if (kind == quorble::MoveOutcome::Kind::Right)
        o.word = word;
    return o;
}

std::unique_ptr<Application> startGame() {
    auto app = std::make_unique<Application>();
    app->mainWindow().activateWindow();
    // A window that stays inactive gives a warning and the game is still returned; key() then may
    // find no focus to send to.
    if (!QTest::qWaitForWindowActive(&app->mainWindow()))
        qWarning("the main window did not become active");
    return app;
}

// Without a focused widget the press goes to the active window, so one of the two must exist.
void key(Qt::Key k, const QString& text, Qt::KeyboardModifiers mods) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::sendKeyEvent(QTest::Press, target, k, text, mods);
    // The press may have moved the focus; the release goes where the keyboard now is.
    if (QWidget* now = QApplication::focusWidget())
        target = now;
    QTest::sendKeyEvent(QTest::Release, target, k, text, mods);
}

void type(const QString& text) {
    for (QChar c : text) {
        // Qt's codes for the Latin letters are those of the capitals: "a" and "A" both send Key_A,
        // and differ in their text and in Shift.
        const auto code = static_cast<Qt::Key>(c.toUpper().unicode());
        const Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        key(code, QString(c), mods);
    }
}

void clearField() {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field) {
        qWarning("no field has the focus");
        return;
    }
    key(Qt::Key_End);
    // The length is read once, before the first Backspace, so the loop ends even if the field
    // refuses a deletion. An empty field gets End alone.
    for (qsizetype n = field->text().size(); n > 0; --n)
        key(Qt::Key_Backspace, "\x08");
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

namespace {

// Whether the window system has told of the pointer at `at` of `widget`: the mouse move its
// window gets from the platform (QTest's own mouse events go to the widget instead).
class PointerWatch : public QObject {
public:
    PointerWatch(QWidget& widget, QPoint at)
        : window_(widget.window()->windowHandle()), at_(widget.mapToGlobal(at)) {
        // A widget whose window has no native handle yet is never reported as reached, and the
        // wait for it runs to its limit.
        if (window_)
            window_->installEventFilter(this);
    }
    bool arrived() const { return arrived_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Both positions are global and in whole pixels, so the move to the neighbouring point
        // does not count as arrival.
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == at_)
            arrived_ = true;
        // False lets the window handle the move as usual; the menu needs it too.
        return false;
    }

private:
    QPointer<QWindow> window_;
    QPoint at_;
    bool arrived_ = false;
};

// Qt 6.8's menus take no click before the pointer has moved since they opened. A real window
// system (Windows) tells of the move a while after the pointer is put there, so the click
// waits for it, as a player's follows the pointer; and a pointer put into a window from
// outside it is no move there, so it comes from beside the point.
void pointAndClick(QWidget& widget, QPoint at) {
    // The watch is set before the pointer moves, or an arrival told at once would be missed.
    const PointerWatch watch(widget, at);
    QTest::mouseMove(&widget, at - QPoint(1, 0));
    QTest::mouseMove(&widget, at);
    if (!QTest::qWaitFor([&watch] { return watch.arrived(); }, 2000))
        qWarning("the window system told of no pointer move to %d,%d of a %s", at.x(), at.y(),
                 widget.metaObject()->className());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

} // namespace

void clickItem(QMenuBar& bar, QAction* item) {
    pointAndClick(bar, bar.actionGeometry(item).center());
}

void clickItem(QMenu& menu, QAction* item) {
    pointAndClick(menu, menu.actionGeometry(item).center());
}

namespace {

// The text must match exactly, including any ampersand that marks a shortcut; of equal texts the
// first wins.
QAction* find(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// The path must not be empty. {"Help", "About"} clicks Help in the bar, then About in the menu it
// opened.
void chooseMenu(Application& app, const QStringList& path) {
    QMenuBar* bar = app.mainWindow().menuBar();
    QAction* top = find(bar->actions(), path.front());
    if (!top || !top->menu()) {
        qWarning("no menu %s", qPrintable(path.front()));
        return;
    }
    clickItem(*bar, top);
    QMenu* menu = top->menu();
    for (qsizetype i = 1; i < path.size(); ++i) {
        QAction* item = find(menu->actions(), path[i]);
        if (!item) {
            qWarning("no menu item %s", qPrintable(path[i]));
            // The menu opened so far is closed, so that it does not catch the input that follows.
            menu->hide();
            return;
        }
        clickItem(*menu, item);
        // An item with a submenu makes that the place where the next name is looked up.
        if (item->menu())
            menu = item->menu();
    }
}

void Calls::wrap(std::function<void()>& hook, std::string name) {
    // The old hook is copied into the new one before being replaced. The name is noted first, so
    // calls made inside the hook are listed after it. The hook keeps a pointer to this object,
    // which must outlive its calls.
    hook = [this, inner = hook, name = std::move(name)] {
        calls_.push_back(name);
        if (inner)
            inner();
    };
}

std::vector<std::string> Calls::take() {
    // Leaves the list empty, so the next take reports just the calls made since.
    return std::exchange(calls_, {});
}

namespace {

// Calls `shown` as soon as the event loop runs after a message box is shown.
class ShownWatch : public QObject {
public:
    explicit ShownWatch(std::function<void()> shown) : shown_(std::move(shown)) {
        qApp->installEventFilter(this);
    }
    ~ShownWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter runs before the box has handled its own Show event, so the call is queued
        // instead of made here.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            QMetaObject::invokeMethod(this, shown_, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> shown_;
};

} // namespace

ErrorAnswers::ErrorAnswers(QString press)
    : press_(std::move(press)), watch_(std::make_unique<QTimer>()),
      shownWatch_(std::make_unique<ShownWatch>([this] { answer(); })) {
    // The timer and the show watch may both report one box; answer() ignores the second report.
    watch_->setInterval(5);
    QObject::connect(watch_.get(), &QTimer::timeout, [this] { answer(); });
    watch_->start();
}

ErrorAnswers::~ErrorAnswers() = default;

void ErrorAnswers::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered_)
        return;
    // Noted before any key is sent, since a key can run code that leads back here for the same
    // box.
    answered_ = box;
    Shown s{box->windowTitle(), box->text(), box->informativeText(), box->icon(), {}, {}, {}};
    for (QAbstractButton* b : box->buttons())
        s.buttons << b->text();
    if (box->defaultButton())
        s.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        s.escapeButton = box->escapeButton()->text();
    // One label of another text format is enough to make this false.
    s.plain = true;
    for (const QLabel* label : box->findChildren<QLabel*>())
        s.plain = s.plain && label->textFormat() == Qt::PlainText;
    shown_.push_back(s);

    auto focused = [box] { return qobject_cast<QAbstractButton*>(box->focusWidget()); };
    auto tap = [box](Qt::Key k, const QString& text) {
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::sendKeyEvent(QTest::Press, target, k, text, Qt::NoModifier);
        // Escape can close the box on the press, leaving nothing to release the key on; Space
        // clicks a button on its release, so there the release matters.
        if (box->isVisible())
            QTest::sendKeyEvent(QTest::Release, target, k, text, Qt::NoModifier);
    };
    // A box without the wanted button gets Escape, so that it does not hold up the test.
    if (!s.buttons.contains(press_)) {
        tap(Qt::Key_Escape, QStringLiteral("\x1b"));
        return;
    }
    // With the focus on the first of three buttons and the third wanted, two Tabs are sent. The
    // number of buttons limits the Tabs, so a focus that never arrives cannot loop forever.
    for (qsizetype n = 0; n < s.buttons.size() && !(focused() && focused()->text() == press_); ++n)
        tap(Qt::Key_Tab, QStringLiteral("\t"));
    tap(Qt::Key_Space, QStringLiteral(" "));
}

} // namespace testing_app
