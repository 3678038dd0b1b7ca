/*
 * Works out what a screen reader speaks for the form's controls and puts it on widgets. One table,
 * rebuilt from the form at each lookup, ties an edit field to its label and its full spoken name,
 * and it is searched by address. A control outside the table is named by its caption instead. The
 * setters at the end take finished text and know nothing of the form.
 */
#include "accessibility.h"

#include "controlkind.h"
#include "spokenoutcome.h"
#include "translation.h"

#include <QWidget>

#include <array>

namespace quorble::ui {

namespace {

struct FieldName {
    const Edit* field;
    const Label* label;
    const char* name;
};

// The labels on screen are short ("Minimum", "Attempts:") or change during play ("Word to
// guess [12]"); a field's spoken name is said in full and stays the same.
std::array<FieldName, 5> fieldNames(const TQuorbleForm& f) {
    // The macro only marks the strings for translation; spokenName translates them when asked. The
    // entries point into the form, so the table must not outlive it.
    return {{{&f.WordLengthMin, &f.Label4, QT_TRANSLATE_NOOP("Quorble", "Minimum word length")},
             {&f.WordLengthMax, &f.Label5, QT_TRANSLATE_NOOP("Quorble", "Maximum word length")},
             {&f.WordToGuess, &f.LabelWord, QT_TRANSLATE_NOOP("Quorble", "Word to guess")},
             {&f.Attempts, &f.Label8, QT_TRANSLATE_NOOP("Quorble", "Attempts")},
             {&f.Letters, &f.Label7, QT_TRANSLATE_NOOP("Quorble", "Letters entered")}}};
}

QString caption(const std::string& text) {
    return translated(text).trimmed();
}

} // namespace

QString spokenName(const TQuorbleForm& form, const Control& control) {
    for (const FieldName& f : fieldNames(form))
        if (f.field == &control)
            return translated(f.name);
    QString name;
    // The lambda gets the control as its concrete type, and a kind without a Caption member leaves
    // the name empty.
    withKind(control, [&name](const auto& c) {
        if constexpr (requires { c.Caption; })
            name = caption(c.Caption);
    });
    return name;
}

const Label* labelOf(const TQuorbleForm& form, const Edit& field) {
    for (const FieldName& f : fieldNames(form))
        if (f.field == &field)
            return f.label;
    return nullptr;
}

QString wordDescription(const TQuorbleForm& form) {
    // The test is for a missing count, not for zero: a count of 0 is still passed on to be worded.
    const std::optional<std::size_t> hidden = form.hiddenInWordField();
    if (!hidden)
        return {};
    return spokenHiddenLetters(*hidden);
}

QString lengthFieldDescription() {
    return translated(QT_TRANSLATE_NOOP("Quorble", "A number from 0 to 99; 0 for no limit"));
}

void showSpokenName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

void showDescription(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

} // namespace quorble::ui
