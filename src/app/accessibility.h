#pragma once

#include "quorbleform.h"

#include <QString>

class QWidget;

namespace quorble::ui {

// What a screen reader speaks for the main window's controls. Only wording lives here: the
// counts come from the model.

// A field by what its label means ("Attempts", "Minimum word length"); every captioned
// control by its caption, without the blanks that pad it on screen.
QString spokenName(const TQuorbleForm& form, const Control& control);

// The label shown beside a field, if it has one.
const Label* labelOf(const TQuorbleForm& form, const Edit& field);

// The word field's description: how many letters it still hides ("4 letters hidden"), or
// nothing while it shows no word being played.
QString wordDescription(const TQuorbleForm& form);
// What a word-length field takes.
QString lengthFieldDescription();

// Each sets only what differs, so a screen reader hears of real changes only.
void showSpokenName(QWidget& widget, const QString& name);
void showDescription(QWidget& widget, const QString& description);

} // namespace quorble::ui
