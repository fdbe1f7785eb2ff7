// A text box: a frameless single-line GtkEntry in a native window, with the
// box's font and colours (applied again whenever they change). What the user
// types or selects is handed to the TextBox; what the program sets is shown
// without coming back.
#pragma once
#include "platform/forms/controls.h"
#include "platform/gtk/native.h"

namespace gtkbackend {

// The entry is made at once when the box shows, else when it first shows
// (makeShownEntries on every change that may show it).
std::unique_ptr<Native> createTextBox(forms::TextBox& t);
void makeEntry(forms::TextBox& t, Native& n);
void makeShownEntries(forms::Control& c);
void applyText(forms::TextBox& t);
// The font and colours, again after a change.
void applyTextStyle(forms::TextBox& t, Native& n);

}  // namespace gtkbackend
