#pragma once

#include <QAccessible>

class QWidget;

namespace quorble::ui {

// Gives a plain widget the role a screen reader must know it by (a notification, a status
// bar, a document), where Qt gives every plain widget the same one. Takes effect for widgets
// whose accessible object does not exist yet, so before they are first shown.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// Makes the text fields' accessible objects this program's own (before the first is asked
// for): Qt 6.4 calls a read-only line edit editable as well, and a screen reader then
// offers to edit the fields the game writes.
void useOwnTextFieldAccess();

// A text field's text as a screen reader is to read it while the field shows `shown`, the
// same length character for character; once the field shows anything else, its own text.
void showReading(QWidget& field, const QString& shown, const QString& reading);

} // namespace quorble::ui
