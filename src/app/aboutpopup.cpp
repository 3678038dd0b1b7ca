#include "aboutpopup.h"

#include "accessibleroles.h"
#include "controls.h"
#include "guard.h"
#include "plaintext.h"
#include "screenfit.h"
#include "translation.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

namespace quorble::ui {

namespace {

// The model keeps colours as 0xBBGGRR.
QColor fromBgr(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

constexpr int Margin = 10;
constexpr int CloseSize = 18;

} // namespace

AboutPopup::AboutPopup(PopupNotifier& model, GameGuard& guard, QWidget* parent)
    // A tool-tip window has no frame and no taskbar entry, stays on top and is never
    // activated, on X11 (bypassing the window manager) and on the offscreen platform alike.
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      model_(model), guard_(guard), title_(new QLabel(this)), text_(new QLabel(this)),
      closeButton_(new QToolButton(this)) {
    setObjectName(QStringLiteral("AboutNotifier"));
    // Showing it must not take the activation from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Width, Height);
    // A screen reader says a notification as it appears: its name, then its text.
    setAccessibleRole(*this, QAccessible::Notification);
    setAccessibleName(QString::fromStdString(model_.Title));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fromBgr(model_.Color));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    QFont bold = font();
    bold.setBold(true);
    title_->setFont(bold);
    showPlain(*title_, translated(model_.Title));
    title_->setGeometry(Margin, Margin, Width - 2 * Margin - CloseSize, CloseSize);

    showPlain(*text_, translated(model_.Text));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int textTop = Margin + CloseSize + 6;
    text_->setGeometry(Margin, textTop, Width - 2 * Margin, Height - textTop - Margin);

    closeButton_->setObjectName(QStringLiteral("AboutClose"));
    closeButton_->setText(QStringLiteral("\u00D7"));
    closeButton_->setToolTip(translated(QT_TRANSLATE_NOOP("Quorble", "Close")));
    closeButton_->setAccessibleName(closeButton_->toolTip()); // not the sign drawn
    closeButton_->setAutoRaise(true);
    closeButton_->setFocusPolicy(Qt::NoFocus);
    closeButton_->setGeometry(Width - CloseSize - 4, 4, CloseSize, CloseSize);
    connect(closeButton_, &QToolButton::clicked, this,
            [this] { guard_.run([this] { model_.Visible = false; }); });

    changed_ = model_.Changed.add([this] { showModelVisibility(); });
    showModelVisibility();
}

AboutPopup::~AboutPopup() = default;

QPoint AboutPopup::place() const {
    // Where the platform places the windows itself (Wayland), a program knows nothing of
    // the screen's corners, and a popup goes where it is asked relative to its window
    // only: the screen's top-left corner would be the main window's, over its menu bar and
    // the options. There it sits over the main window's bottom right corner instead,
    // inside the window, so on the screen wherever the window is.
    if (QWidget* window = parentWidget();
        window && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return window->mapToGlobal(QPoint(window->width() - Width, window->height() - Height));
    // The top-left corner of the screen, whatever the main window's place, unless the main
    // window, moved up to fit a small or scaled screen, has its menu bar there.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    const QRect designed(area.topLeft(), QSize(Width, Height));
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || !window->isVisible())
        return designed.topLeft();
    const QMenuBar* bar = window->menuBar();
    return clearOfMenuBar(designed, QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()),
                          window->frameGeometry(), area)
        .topLeft();
}

void AboutPopup::showModelVisibility() {
    if (model_.Visible) {
        move(place());
        show();
    } else {
        hide();
    }
}

} // namespace quorble::ui
