/*
 * Turns the player's input into changes of the controls' properties and reports those changes for
 * repainting. A control enters itself in its form while it is built and hooks its properties, so
 * that a change raises Changed. Clicks and keys arrive through activate, keyReleased and
 * receiveChar, which set a property or run a handler. A check box's handler hangs on Checked
 * itself, so an assignment from code takes the same path as a click.
 */
#include "controls.h"

#include "form.h"
#include "letters.h"

namespace quorble {

Control::Control(Form& owner, std::string name, Layout layout)
    : Name(std::move(name)), Design(layout), owner_(owner) {
    watch(Enabled);
    watch(Visible);
    watch(TabStop);
    // Only the Control part exists here: the form gets a pointer whose derived members and
    // overrides are not there yet.
    owner_.add(this);
}

void Control::SetFocus() {
    owner_.focus(this);
}

bool Control::Focused() const {
    return owner_.focused() == this;
}

Label::Label(Form& owner, std::string name, Layout layout, std::string caption)
    : Control(owner, std::move(name), layout), Caption(std::move(caption)) {
    watch(Caption);
}

Button::Button(Form& owner, std::string name, Layout layout, std::string caption)
    : Control(owner, std::move(name), layout), Caption(std::move(caption)) {
    TabStop.init(true);
    watch(Caption);
}

void Button::Click() {
    if (Enabled && OnClick)
        OnClick();
}

void Button::keyReleased(Key key) {
    if (key == Key::Space || key == Key::Enter)
        Click();
}

void Button::activate() {
    Click();
}

CheckBox::CheckBox(Form& owner, std::string name, Layout layout, std::string caption, bool checked)
    : Control(owner, std::move(name), layout), Caption(std::move(caption)), Checked(checked) {
    watch(Caption);
    // Checked is not watched like the rest: checkedChanged notifies first, then runs OnChange, and
    // being virtual lets a radio button settle its group in between.
    own_.push_back(Checked.onChanged([this] { checkedChanged(); }));
}

void CheckBox::checkedChanged() {
    notify();
    fireChange();
}

// Enter on a check box or a radio button clicks nothing: no button is the default one.
void CheckBox::keyReleased(Key key) {
    if (key == Key::Space)
        activate();
}

void CheckBox::activate() {
    if (Enabled)
        Checked = !Checked;
}

RadioButton::RadioButton(Form& owner, RadioGroup& group, std::string name, Layout layout,
                         std::string caption, bool checked)
    : CheckBox(owner, std::move(name), layout, std::move(caption), checked), group_(group) {
    // Joining unchecks no other button, so at most one of a group may be built checked.
    group_.buttons.push_back(this);
    TabStop.init(checked);
}

// With A checked, checking B comes here for B, whose loop clears A; that nested call skips the
// loop, drops A's TabStop and runs A's OnChange, and only then does B take its TabStop and run its
// own.
void RadioButton::checkedChanged() {
    notify();
    if (Checked)
        for (RadioButton* other : group_.buttons)
            if (other != this && other->Checked)
                other->Checked = false;
    TabStop = Checked.get();
    fireChange();
}

void RadioButton::activate() {
    if (Enabled)
        Checked = true;
}

Edit::Edit(Form& owner, std::string name, Layout layout) : Control(owner, std::move(name), layout) {
    watch(Text);
    watch(ReadOnly);
    watch(Color);
    watch(Font.Color);
    watch(Font.Style);
    watch(Message);
}

bool Edit::accepts(const std::string& text) const {
    std::size_t chars = 0;
    bool digits = true;
    forEachChar(text, [&](std::string_view c) {
        ++chars;
        digits = digits && c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    });
    return (!NumbersOnly || digits) &&
           (MaxLength <= 0 || chars <= static_cast<std::size_t>(MaxLength));
}

void Edit::receiveChar(const std::string& c) {
    if (ReadOnly || !Enabled || c.empty())
        return;
    std::string text = Text;
    if (c == "\b") {
        // Backspace takes the last character.
        std::size_t last = 0;
        // Characters differ in byte length, so the last one is found by walking from the front: in
        // "aé" it starts at byte 1, and "a" stays.
        for (std::size_t p = 0; p < text.size(); p += charAt(text, p).size())
            last = p;
        if (!text.empty())
            text.erase(last);
        Text = text;
        return;
    }
    // Unsigned, as the lead byte of an accented letter could otherwise be negative and pass for a
    // control character.
    auto lead = static_cast<unsigned char>(c.front());
    if (lead < 32 || lead == 127)
        return; // control characters type nothing
    text += charAt(c, 0);
    if (accepts(text))
        Text = text;
}

void Edit::keyReleased(Key key) {
    if (key == Key::Enter)
        fireEditingDone();
}

void Edit::focusLost() {
    // Enter followed by leaving the field fires twice, so the handler must bear a repeat.
    fireEditingDone();
}

Memo::Memo(Form& owner, std::string name, Layout layout, std::string fontName)
    : Control(owner, std::move(name), layout), FontName(std::move(fontName)) {
    watch(Text);
}

void Memo::scroll(Key key) {
    // Set before the listeners run, as they read it.
    Scrolled = key;
    ScrollRequested();
}

MenuItem::MenuItem(std::string name, std::string caption, bool checked)
    : Name(std::move(name)), Caption(std::move(caption)), Checked(checked) {
    auto notify = [this] { Changed(); };
    own_.push_back(Caption.onChanged(notify));
    own_.push_back(Checked.onChanged(notify));
    own_.push_back(Enabled.onChanged(notify));
}

void MenuItem::Click() {
    if (Enabled && OnClick)
        OnClick();
}

PopupNotifier::PopupNotifier(std::string title, std::string text, unsigned color)
    : Title(std::move(title)), Text(std::move(text)), Color(color) {
    visible_ = Visible.onChanged([this] { Changed(); });
}

} // namespace quorble
