#include "accessibleroles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quorble::ui {

namespace {

constexpr const char* RoleProperty = "quorbleAccessibleRole";

// Asked for each class of an object from the most derived up; answering at once keeps
// Qt's own interface of a base class from being chosen instead.
QAccessibleInterface* withRole(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    (void)installed;
    widget.setProperty(RoleProperty, static_cast<int>(role));
}

} // namespace quorble::ui
