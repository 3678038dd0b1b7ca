#pragma once

#include "controls.h"

#include <QPoint>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace quorble::ui {

class CheckBoxWidget;
class PushButton;
class RadioButtonWidget;

// Model to widget: each function shows a control's current state on its widget. They
// only set widget properties; the caller keeps the widget's signals away from the game.

// A caption in the window's language. Qt reads '&' as a mnemonic marker; the game's
// captions have no accelerators.
QString plainCaption(const std::string& caption);

void showGeometry(QWidget& widget, const Control& control, QPoint origin);
void showFont(QWidget& widget, const Control& control, bool bold);
void showCommon(QWidget& widget, const Control& control);
void showLabel(QLabel& widget, const Label& label);
void showButton(PushButton& widget, const Button& button);
void showCheckBox(CheckBoxWidget& widget, const CheckBox& box);
void showRadioButton(RadioButtonWidget& widget, const RadioButton& radio);
void showEdit(QLineEdit& widget, const Edit& edit);
void showMemo(QPlainTextEdit& widget, const Memo& memo);
void showMenuItem(QAction& action, const MenuItem& item);

// Tab stops carry Qt's tab-focus mark (Tab itself is the model's, Form::tab); any control
// that can take the focus takes it on a click.
void showFocusPolicy(QWidget& widget, const Control& control);

} // namespace quorble::ui
