#pragma once

#include "property.h"
#include "texts.h"

#include <functional>
#include <string>
#include <vector>

namespace quorble {

class Form;

// The keys the window itself reacts to; every other key only types its character. The
// arrows, Page Up, Page Down, Home and End type nothing: they scroll a text. F5 types
// nothing either: it asks where things stand.
enum class Key {
    Space,
    Enter,
    Backspace,
    Escape,
    Tab,
    ShiftTab,
    F5,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

inline bool scrollsText(Key key) {
    return key >= Key::Left;
}

enum TColor { clForm, clDefault, clRed, clFuchsia };
enum TFontStyle { fsRegular, fsBold };
enum TAlignment { taLeftJustify, taRightJustify };

// Where a control sits and how its text looks, as designed; the front end builds from it.
struct Layout {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int FontHeight = 0; // pixels; 0 keeps the window's font
    bool FontBold = false;
    int TabOrder = -1; // -1: the control never takes the focus
};

// A named control of a window. Assigning its properties raises none of its events, except
// `Checked` on check boxes and radio buttons. `Changed` tells the front end to repaint it.
class Control {
public:
    Control(Form& owner, std::string name, Layout layout);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string Name;
    const Layout Design;
    Property<bool> Enabled{true};
    Property<bool> Visible{true};
    Property<bool> TabStop{false};

    // Gives this control the keyboard focus at once, as if the player had moved it there.
    void SetFocus();
    bool Focused() const;
    bool canFocus() const { return Design.TabOrder >= 0 && Enabled && Visible; }

    // Any property changed: the front end repaints.
    Listeners Changed;

    // Player input reaching this control (through its window, which previews keys).
    virtual void receiveChar(const std::string&) {}
    // Space or Enter released on this control, which received its press.
    virtual void keyReleased(Key) {}
    // What a click does: a mouse click, or Space on a focused button, box or radio button.
    virtual void activate() {}
    virtual void focusLost() {}

protected:
    template <typename T> void watch(Property<T>& p) {
        own_.push_back(p.onChanged([this] { notify(); }));
    }
    void notify() { Changed(); }
    Form& owner_;
    Hooks own_; // on its own properties
};

class Label : public Control {
public:
    Label(Form& owner, std::string name, Layout layout, std::string caption);
    Property<std::string> Caption;
};

class Button : public Control {
public:
    Button(Form& owner, std::string name, Layout layout, std::string caption);
    Property<std::string> Caption;
    std::function<void()> OnClick;
    void Click();
    void keyReleased(Key key) override;
    void activate() override;
};

// Check boxes and radio buttons: `OnChange` runs inside an assignment to `Checked` that
// really changes it, before the assignment returns.
class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string name, Layout layout, std::string caption, bool checked);
    Property<std::string> Caption;
    Property<bool> Checked;
    std::function<void()> OnChange;
    void keyReleased(Key key) override;
    void activate() override;

protected:
    // Runs inside an assignment to Checked that changed it.
    virtual void checkedChanged();
    void fireChange() {
        if (OnChange)
            OnChange();
    }
};

class RadioButton;
struct RadioGroup {
    std::vector<RadioButton*> buttons;
};

// Checking one button of a group unchecks the one that was checked; that one's OnChange
// runs first. Each button's TabStop follows its check just before its OnChange.
class RadioButton : public CheckBox {
public:
    RadioButton(Form& owner, RadioGroup& group, std::string name, Layout layout,
                std::string caption, bool checked);
    void activate() override;

private:
    void checkedChanged() override;
    RadioGroup& group_;
};

struct TFont {
    Property<TColor> Color{clDefault};
    Property<TFontStyle> Style{fsRegular};
};

class Edit : public Control {
public:
    Edit(Form& owner, std::string name, Layout layout);
    Property<std::string> Text;
    Property<bool> ReadOnly{false};
    Property<TColor> Color{clDefault};
    TFont Font;
    // The text is a message of the program's own, shown in the player's language; any other
    // text (a word, the player's typing, a number) is shown as it stands. Text itself stays
    // the English, which is what the game reads back.
    Property<bool> Message{false};
    TAlignment Alignment = taLeftJustify;
    int MaxLength = 0; // characters; 0 = no limit
    bool NumbersOnly = false;
    std::function<void()> OnEditingDone;

    // Whether the field may hold `text` as the player edits it: digits only where the field
    // takes numbers, and no more than MaxLength characters. Code may set any text.
    bool accepts(const std::string& text) const;
    // What the field does with one typed character: Backspace takes the last one, any other
    // joins the text if the field then accepts it.
    void receiveChar(const std::string& c) override;
    void keyReleased(Key key) override;
    void focusLost() override;
    void fireEditingDone() {
        if (OnEditingDone)
            OnEditingDone();
    }
};

// A multi-line text box the player reads, selects and copies but never edits: long lines
// wrap at its width, and a vertical scroll bar shows when the text is taller than the box.
// A click gives it the focus, for selecting with the keyboard.
class Memo : public Control {
public:
    Memo(Form& owner, std::string name, Layout layout, std::string fontName);
    Property<std::string> Text;
    // The program's own text it shows, as the messages it is translated by; Text is its
    // English. Empty for a memo whose text is not the program's.
    quorble::Text Message;
    // The face the text was laid out in; where it is missing a fixed-width face stands in.
    const std::string FontName;

    // A key that scrolls the text, pressed while another control has the focus: the front
    // end scrolls by `Scrolled` as the box would by that key of its own.
    void scroll(Key key);
    Key Scrolled = Key::Home;
    Listeners ScrollRequested;
};

// A menu item does not take the focus; checking it from code only moves the check mark.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption, bool checked = false);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string Name;
    Property<std::string> Caption;
    Property<bool> Checked;
    Property<bool> Enabled{true};
    std::vector<MenuItem*> Items; // a submenu, when not empty
    std::function<void()> OnClick;
    Listeners Changed;
    void Click();

private:
    Hooks own_;
};

// A small popup that shows a title and a text until it is closed.
class PopupNotifier {
public:
    PopupNotifier(std::string title, std::string text, unsigned color);
    const std::string Title;
    const std::string Text;
    const unsigned Color; // 0xBBGGRR
    Property<bool> Visible{false};
    Listeners Changed;

private:
    Hook visible_;
};

} // namespace quorble
