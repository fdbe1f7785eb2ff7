// A modal message box with one OK button, run to its end.
#pragma once
#include <gtk/gtk.h>

#include <string>

namespace gtkbackend {

// parent may be null.
void runMessageBox(GtkWindow* parent, const std::u16string& prompt, int style, const std::u16string& title);

}  // namespace gtkbackend
