// GDK key values as the run time's key codes, and the modifier state as its
// shift mask (1 Shift, 2 Ctrl, 4 Alt).
#pragma once
#include <gdk/gdk.h>

namespace gtkbackend {

// 0 when the key has no code.
int keyCodeFor(guint keyval);
int shiftMaskFor(guint state);

}  // namespace gtkbackend
