#include "mainwindow.h"

#include "aboutpopup.h"
#include "accessibility.h"
#include "accessibleroles.h"
#include "binder.h"
#include "gamevoice.h"
#include "guard.h"
#include "screenfit.h"
#include "sync.h"
#include "translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace quorble::ui {

MainWindow::MainWindow(TQuorbleForm& form, GameGuard& guard)
    : form_(form), guard_(guard), scroller_(new QScrollArea(this)) {
    setWindowTitle(translated(form_.Caption));
    // The client area keeps its designed size; where the screen is smaller than the window,
    // it scrolls, so that every control can still be reached.
    auto* client = new QWidget;
    client->setFixedSize(form_.ClientWidth, form_.ClientHeight);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus); // a click between the controls moves no focus
    scroller_->viewport()->setBackgroundRole(QPalette::Window);
    scroller_->setWidget(client);
    setCentralWidget(scroller_);
    for (MenuItem* item : form_.MainMenu1)
        buildMenu(*item, nullptr);
    buildControls(*client);
    new AboutPopup(form_.AboutNotifier, guard_, this);
    new GameVoice(*this, form_);
    hooks_.push_back(form_.FocusChanged.add([this] { showFocused(); }));

    // The client area below the menu bar has the designed size; the frame sits where designed.
    resize(form_.ClientWidth, form_.ClientHeight + menuBar()->sizeHint().height());
    move(form_.Left, form_.Top);
}

// The binder goes first, with its hooks, while the widgets it watches are still there.
MainWindow::~MainWindow() = default;

QWidget* MainWindow::widgetFor(const Control& control) const {
    return binder_->widgetFor(control);
}

QAction* MainWindow::actionFor(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menuFor(const MenuItem& item) const {
    auto it = menus_.find(&item);
    return it == menus_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- building

void MainWindow::buildControls(QWidget& client) {
    // Qt keeps auto-exclusive radio buttons exclusive per parent: the group gets its own.
    QRect groupArea;
    for (const RadioButton* radio : form_.Languages.buttons) {
        const Layout& d = radio->Design;
        groupArea |= QRect(d.Left, d.Top, d.Width, d.Height);
    }
    auto* radioParent = new QWidget(&client);
    radioParent->setGeometry(groupArea);
    binder_ = std::make_unique<FormBinder>(
        *this, client, form_, guard_,
        [this, radioParent](const Control& control) -> QWidget* {
            for (const RadioButton* radio : form_.Languages.buttons)
                if (radio == &control)
                    return radioParent;
            return nullptr;
        },
        [this](const Control& control, QWidget& widget) {
            showSpokenName(widget, spokenName(form_, control));
            showWordDescription();
        });

    // A screen reader names the language buttons' group and each field after its label.
    radioParent->setAccessibleName(spokenName(form_, form_.Label1));
    for (Edit* field : {&form_.WordLengthMin, &form_.WordLengthMax, &form_.WordToGuess,
                        &form_.Attempts, &form_.Letters})
        if (const Label* label = labelOf(form_, *field))
            static_cast<QLabel*>(widgetFor(*label))->setBuddy(widgetFor(*field));
    showWordDescription();
    // What a length field takes, so that a player who only hears knows what to type before
    // the invalid-number dialog says it.
    for (Edit* length : {&form_.WordLengthMin, &form_.WordLengthMax})
        showDescription(*widgetFor(*length), lengthFieldDescription());
    // Captions may have grown to fit their text.
    radioParent->resize(
        radioParent->childrenRect().united(QRect(QPoint(), groupArea.size())).size());
}

void MainWindow::buildMenu(MenuItem& item, QMenu* parent) {
    if (!item.Items.empty()) {
        QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        menus_[&item] = menu;
        actions_[&item] = menu->menuAction();
        for (MenuItem* child : item.Items)
            buildMenu(*child, menu);
    } else {
        QAction* action = parent ? parent->addAction(QString()) : menuBar()->addAction(QString());
        // Only a setting can carry a check mark (the mark itself is the model's); a command
        // shows none, not even an empty box.
        action->setCheckable(form_.carriesMark(item));
        connect(action, &QAction::triggered, this, [this, &item] { chosen(item); });
        actions_[&item] = action;
    }
    hooks_.push_back(item.Changed.add([this, &item] { showMenu(item); }));
    showMenu(item);
}

// ---------------------------------------------------------------- model to widgets

void MainWindow::showWordDescription() {
    // The count hangs on more than the field's text (an answer being typed tells nothing),
    // so it is looked at again after every change. The word field itself may not be built
    // yet.
    if (QWidget* word = binder_ ? widgetFor(form_.WordToGuess) : nullptr) {
        showDescription(*word, wordDescription(form_));
        showReading(*word, QString::fromStdString(form_.WordToGuess.Text),
                    QString::fromStdString(form_.wordFieldReading()));
    }
}

void MainWindow::showMenu(const MenuItem& item) {
    if (QAction* action = actionFor(item))
        showMenuItem(*action, item);
}

void MainWindow::showFocused() {
    // All of the control, not only a field's cursor as ensureWidgetVisible would.
    if (const Control* control = form_.focused())
        if (QWidget* widget = widgetFor(*control)) {
            const QRect at(widget->mapTo(scroller_->widget(), QPoint()), widget->size());
            scroller_->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 1,
                                     at.height() / 2 + 1);
        }
}

// ---------------------------------------------------------------- player to model

void MainWindow::chosen(MenuItem& item) {
    showMenu(item); // Qt has flipped the mark by itself; only the game sets it
    binder_->fromPlayer([this, &item] { form_.chooseMenu(item); });
    showMenu(item);
}

// ---------------------------------------------------------------- the window

void MainWindow::placeOnScreen() {
    fitToScreen(*this, QPoint(form_.Left, form_.Top),
                QSize(form_.ClientWidth, form_.ClientHeight + menuBar()->sizeHint().height()),
                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_));
    showFocused();
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        placeOnScreen();
        // Until the window manager has framed the window its frame is a guess: fit it once
        // more when it is first on screen.
        windowHandle()->installEventFilter(this);
    }
    QMainWindow::showEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        placeOnScreen();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void MainWindow::releaseButtons() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setDown(false);
}

} // namespace quorble::ui
