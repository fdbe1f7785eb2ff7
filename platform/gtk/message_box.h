// A modal message box with one OK button, run to its end.
#pragma once
#include <gtk/gtk.h>

#include <string>

namespace gtkbackend {

// The icon theme's name of the style's icon; null for a style without one.
const char* messageBoxIconName(int style);
// The box, not yet shown; parent may be null.
GtkWidget* newMessageBox(GtkWindow* parent, const std::u16string& prompt, int style, const std::u16string& title);
// parent may be null.
void runMessageBox(GtkWindow* parent, const std::u16string& prompt, int style, const std::u16string& title);

}  // namespace gtkbackend
