/*
 * Answers accessibility queries for widgets that need a role or text access of their own. A
 * factory registered with Qt builds the interface objects, while the public functions only
 * register it or leave dynamic properties on a widget. The interface objects read those properties
 * and the widget's state at each query, so later changes show without a new object. Text fields
 * share one template class, and what differs between single-line and multi-line widgets sits in
 * two specialisations.
 */
#include "accessibleroles.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWidget>

namespace quorble::ui {

namespace {

constexpr const char* RoleProperty = "quorbleAccessibleRole";

QAccessible::Role roleOf(const QObject& object, QAccessible::Role otherwise) {
    const QVariant role = object.property(RoleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : otherwise;
}

// A widget's role as last given, whenever it was first asked for.
template <typename Base> class Roled : public Base {
public:
    // The base gets the role at construction, but role() looks at the property first, so role_
    // counts only while the widget has no such property.
    Roled(QWidget* widget, QAccessible::Role role) : Base(widget, role), role_(role) {}
    QAccessible::Role role() const override { return roleOf(*Base::object(), role_); }

private:
    QAccessible::Role role_;
};

// What the accessible text object needs of a kind of text widget.
template <typename W> struct TextOf;

constexpr const char* ReadingProperty = "quorbleReading";
constexpr const char* ReadingOfProperty = "quorbleReadingOf";

template <> struct TextOf<QLineEdit> {
    static QString text(const QLineEdit& w) {
        // Kept only for the text it was made for, so a reading can never outlive it.
        const QString shown = w.text();
        const QVariant reading = w.property(ReadingProperty);
        // The lengths must match because caret, selection and character offsets are taken from the
        // shown text: for 5 shown characters a reading of 5 is used, while one of 6 is ignored and
        // the shown text returned.
        if (reading.isValid() && w.property(ReadingOfProperty).toString() == shown &&
            reading.toString().size() == shown.size())
            return reading.toString();
        return shown;
    }
    static int cursor(const QLineEdit& w) { return w.cursorPosition(); }
    static void setCursor(QLineEdit& w, int position) { w.setCursorPosition(position); }
    static bool selection(const QLineEdit& w, int& start, int& end) {
        if (!w.hasSelectedText())
            return false;
        start = w.selectionStart();
        end = start + w.selectionLength();
        return true;
    }
    // Qt takes a start and a length here, while the accessibility interface gives an end: 2 to 5
    // becomes start 2, length 3.
    static void select(QLineEdit& w, int start, int end) { w.setSelection(start, end - start); }
    static void deselect(QLineEdit& w) { w.deselect(); }
    static bool multiLine() { return false; }
    static QRect characterRect(const QLineEdit& w, int offset) {
        // A field of one line: the text starts where its alignment puts it.
        const QString text = w.text();
        // The position after the last character has no character, so it gives an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(w.font());
        const QRect box = w.contentsRect().marginsRemoved(w.textMargins());
        const int width = metrics.horizontalAdvance(text);
        const int left =
            (w.alignment() & Qt::AlignRight) ? box.right() - width - 1 : box.left() + 2;
        // The width of the text before the offset gives the character's left edge; at offset 0
        // that is the start of the text.
        const int x = left + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, box.top() + (box.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(w.mapToGlobal(local.topLeft()), local.size());
    }
    static int offsetAt(QLineEdit& w, const QPoint& global) {
        return w.cursorPositionAt(w.mapFromGlobal(global));
    }
};

template <> struct TextOf<QPlainTextEdit> {
    static QString text(const QPlainTextEdit& w) { return w.toPlainText(); }
    static int cursor(const QPlainTextEdit& w) { return w.textCursor().position(); }
    static void setCursor(QPlainTextEdit& w, int position) {
        // textCursor() returns a copy, so the move reaches the widget only through setTextCursor.
        // The same holds for select and deselect below.
        QTextCursor c = w.textCursor();
        c.setPosition(position);
        w.setTextCursor(c);
    }
    static bool selection(const QPlainTextEdit& w, int& start, int& end) {
        const QTextCursor c = w.textCursor();
        if (!c.hasSelection())
            return false;
        start = c.selectionStart();
        end = c.selectionEnd();
        return true;
    }
    static void select(QPlainTextEdit& w, int start, int end) {
        QTextCursor c = w.textCursor();
        // The first call moves anchor and position together, dropping any old selection; the
        // second leaves the anchor at start and moves only the position.
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        w.setTextCursor(c);
    }
    static void deselect(QPlainTextEdit& w) {
        QTextCursor c = w.textCursor();
        c.clearSelection();
        w.setTextCursor(c);
    }
    static bool multiLine() { return true; }
    static QRect characterRect(const QPlainTextEdit& w, int offset) {
        // A separate cursor on the document measures the place without moving the player's caret.
        QTextCursor c(w.document());
        c.setPosition(offset);
        const QRect at = w.cursorRect(c);
        const QString text = w.toPlainText();
        // At the end of the text there is no character to measure, so the rectangle has width 0
        // but keeps the caret's height.
        const int width =
            offset < text.size() ? QFontMetrics(w.font()).horizontalAdvance(text.at(offset)) : 0;
        return QRect(w.viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height()));
    }
    static int offsetAt(QPlainTextEdit& w, const QPoint& global) {
        return w.cursorForPosition(w.viewport()->mapFromGlobal(global)).position();
    }
};

// A text field that says what it is: read-only and not editable where the player cannot
// type into it. Its text is read, never written, through it: what the player types goes
// through the keyboard like anything else the game is told.
template <typename W>
class TextFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextFieldAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    // Qt finds the text functions only through this cast. The static_cast matters: the text
    // interface is the second base, so its address differs from that of the object, and a void
    // pointer could not correct it later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Only the value is the field's content, which for a line edit may be the reading set by
    // showReading; name, description and the rest come from Qt.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Text::text(field());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field().isReadOnly();
        s.editable = !s.readOnly;
        s.multiLine = Text::multiLine();
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        int from = 0;
        int to = 0;
        // These widgets have one selection at most, so an index other than 0, or no selection,
        // leaves both ends at 0.
        if (index == 0 && Text::selection(field(), from, to)) {
            *start = from;
            *end = to;
        }
    }
    int selectionCount() const override {
        int from = 0;
        int to = 0;
        return Text::selection(field(), from, to) ? 1 : 0;
    }
    // With room for only one selection, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            Text::deselect(field());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            Text::select(field(), start, end);
    }
    int cursorPosition() const override { return Text::cursor(field()); }
    void setCursorPosition(int position) override { Text::setCursor(field(), position); }
    QString text(int start, int end) const override {
        // The end is exclusive: 1 to 3 of "abcd" gives "bc".
        return Text::text(field()).mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Text::text(field()).size()); }
    QRect characterRect(int offset) const override { return Text::characterRect(field(), offset); }
    int offsetAtPoint(const QPoint& point) const override { return Text::offsetAt(field(), point); }
    void scrollToSubstring(int start, int) override {
        // Shown by moving the caret there, as the player would.
        Text::setCursor(field(), start);
    }
    // The whole text is reported as a single run without attributes, whatever offset is asked
    // about.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    using Text = TextOf<W>;
    // The cast holds because accessibleFor builds this class only after qobject_cast has confirmed
    // the widget's type.
    W& field() const { return *static_cast<W*>(widget()); }
};

// Asked for each class of an object from the most derived up; answering at once keeps
// Qt's own interface of a base class from being chosen instead.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // Text fields are tested before the role property, so they get text access even when no role
    // was set; EditableText is then their role.
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new Roled<TextFieldAccessible<QLineEdit>>(edit, QAccessible::EditableText);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(object))
        return new Roled<TextFieldAccessible<QPlainTextEdit>>(memo, QAccessible::EditableText);
    // Returning null leaves a widget without a role of ours to Qt's own interface.
    if (!object->property(RoleProperty).isValid())
        return nullptr;
    return new Roled<QAccessibleWidget>(static_cast<QWidget*>(object), QAccessible::Client);
}

void installFactory() {
    // The static's initialiser runs once, so the factory is registered a single time however many
    // widgets ask for it.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    installFactory();
    // Stored as an int, which roleOf turns back into the enum; an interface object made by this
    // factory picks up a new value at its next query.
    widget.setProperty(RoleProperty, static_cast<int>(role));
}

void useOwnTextFieldAccess() {
    installFactory();
}

// The field itself is not changed. The reading is kept together with the text it stands for, and
// TextOf<QLineEdit> uses it only while the field still shows that text, so no call is needed to
// clear it when the text changes.
void showReading(QWidget& field, const QString& shown, const QString& reading) {
    field.setProperty(ReadingOfProperty, shown);
    field.setProperty(ReadingProperty, reading);
}

} // namespace quorble::ui
