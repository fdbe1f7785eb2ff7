// The surface of a form or picture box: a GtkLayout whose children are the
// container's native windows, and on which its background colour, picture and
// drawn controls (labels) are painted, under every native window.
#pragma once
#include <gtk/gtk.h>

#include <string>

#include "platform/forms/control.h"
#include "platform/win32/win32.h"

namespace gtkbackend {

// A layout that paints `container` (a form or picture box) and reports presses on
// its own window; not for the presses over its children, which they take.
GtkWidget* newSurface(forms::Control& container);
void setSurfaceSize(GtkWidget* surface, int width, int height);

// Colours: COLORREF 0x00BBGGRR; system colours (high bit) get a fixed value.
void setSourceColour(cairo_t* cr, win32::COLORREF colour);
std::string cssColour(win32::COLORREF colour);

}  // namespace gtkbackend
