#include "announcer.h"

#include "accessibleroles.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

namespace quorble::ui {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {}
#else
Announcer::Announcer(QWidget& window) : QObject(&window) {
    auto* region = new QWidget(&window);
    region->setObjectName(QStringLiteral("Announcements"));
    region->setGeometry(0, 0, 0, 0);
    setAccessibleRole(*region, QAccessible::StatusBar);
    notice_ = new QWidget(region);
    notice_->setObjectName(QStringLiteral("Announcement"));
    notice_->setGeometry(0, 0, 0, 0);
    setAccessibleRole(*notice_, QAccessible::Notification);
    notice_->hide();
    region->show();
}
#endif

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, [this] { sayPending(); });
    pending_ << text;
}

void Announcer::sayPending() {
    const QString text = pending_.join(QStringLiteral(". "));
    pending_.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window_, text);
    QAccessible::updateAccessibility(&event);
#else
    // Each showing is one announcement, whether or not a screen reader listens (the cost is
    // nil); of no size, it is never seen. Orca reads the notification only while it still
    // shows when it comes to the event, which after a focus move of its own to present can
    // be a while: it is hidden when the next one comes, or soon after.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
    QTimer::singleShot(std::chrono::seconds(3), notice_, [notice = notice_, text] {
        if (notice->accessibleName() == text)
            notice->hide();
    });
#endif
}

} // namespace quorble::ui
