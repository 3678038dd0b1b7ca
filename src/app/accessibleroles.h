#pragma once

#include <QAccessible>

class QWidget;

namespace quorble::ui {

// Gives a plain widget the role a screen reader must know it by (a notification, a status
// bar), where Qt gives every plain widget the same one. Takes effect for widgets whose
// accessible object does not exist yet, so before they are first shown.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace quorble::ui
