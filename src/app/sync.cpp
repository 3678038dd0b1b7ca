#include "sync.h"

#include "buttons.h"
#include "plaintext.h"
#include "translation.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace quorble::ui {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The game's colours on a palette. clForm and clDefault come from the application's
// palette, so a field in clForm blends with the window and clDefault looks like any edit.
void showColours(QLineEdit& widget, TColor background, TColor foreground) {
    const QPalette app = QApplication::palette();
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(
            group, QPalette::Base,
            app.color(group, background == clForm ? QPalette::Window : QPalette::Base));
        QColor ink = app.color(group, QPalette::Text);
        if (group != QPalette::Disabled) {
            if (foreground == clRed)
                ink = QColor(255, 0, 0);
            else if (foreground == clFuchsia)
                ink = QColor(255, 0, 255);
        }
        palette.setColor(group, QPalette::Text, ink);
    }
    widget.setPalette(palette);
}

// Labels and the captions of check boxes and radio buttons size themselves to their text:
// never smaller than designed, wider when the text needs it, so nothing is cut off.
void fitToText(QWidget& widget, const Control& control) {
    const QSize hint = widget.sizeHint();
    widget.resize(std::max(control.Design.Width, hint.width()),
                  std::max(control.Design.Height, hint.height()));
}

} // namespace

QString plainCaption(const std::string& caption) {
    return translated(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void showGeometry(QWidget& widget, const Control& control, QPoint origin) {
    const Layout& d = control.Design;
    widget.setGeometry(d.Left - origin.x(), d.Top - origin.y(), d.Width, d.Height);
}

void showFont(QWidget& widget, const Control& control, bool bold) {
    QFont font = QApplication::font();
    if (control.Design.FontHeight > 0)
        font.setPixelSize(control.Design.FontHeight);
    font.setBold(bold);
    if (font != widget.font())
        widget.setFont(font);
}

void showCommon(QWidget& widget, const Control& control) {
    widget.setEnabled(control.Enabled);
    // Hiding a child of a window not yet shown only marks it; showing it unmarks it.
    widget.setHidden(!control.Visible);
}

void showFocusPolicy(QWidget& widget, const Control& control) {
    Qt::FocusPolicy policy = Qt::NoFocus;
    if (control.Design.TabOrder >= 0)
        policy = control.TabStop ? Qt::StrongFocus : Qt::ClickFocus;
    if (widget.focusPolicy() != policy)
        widget.setFocusPolicy(policy);
}

void showLabel(QLabel& widget, const Label& label) {
    showPlain(widget, translated(label.Caption));
    fitToText(widget, label);
}

void showButton(PushButton& widget, const Button& button) {
    widget.setText(plainCaption(button.Caption));
}

void showCheckBox(CheckBoxWidget& widget, const CheckBox& box) {
    widget.setText(plainCaption(box.Caption));
    widget.setChecked(box.Checked);
    fitToText(widget, box);
}

void showRadioButton(RadioButtonWidget& widget, const RadioButton& radio) {
    widget.setText(plainCaption(radio.Caption));
    widget.showChecked(radio.Checked);
    fitToText(widget, radio);
}

void showEdit(QLineEdit& widget, const Edit& edit) {
    // The model keeps its English: only what the field shows is translated, and only a
    // message of the game's own, never a word or what the player typed.
    const QString content = edit.Message ? translated(edit.Text) : text(edit.Text);
    if (widget.text() != content) // keeps the cursor where the player left it
        widget.setText(content);
    widget.setReadOnly(edit.ReadOnly);
    showColours(widget, edit.Color, edit.Font.Color);
    showFont(widget, edit, edit.Design.FontBold || edit.Font.Style == fsBold);
}

void showMemo(QPlainTextEdit& widget, const Memo& memo) {
    // A memo holds the program's own text (the help), shown in the window's language.
    const QString content = memo.Message.empty() ? translated(memo.Text) : translated(memo.Message);
    if (widget.toPlainText() != content) // keeps the scroll position the player left
        widget.setPlainText(content);
}

void showMenuItem(QAction& action, const MenuItem& item) {
    action.setText(plainCaption(item.Caption));
    action.setEnabled(item.Enabled);
    if (action.isCheckable())
        action.setChecked(item.Checked);
}

} // namespace quorble::ui
