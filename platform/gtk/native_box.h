// A control's native window: a one-child container with a GDK window of its own,
// exactly the size it is given, that clips its child and stacks by raising. Its
// child gets at least its own minimum size, so a small box shows part of it, as
// a small native window does.
#pragma once
#include <gtk/gtk.h>

G_BEGIN_DECLS
#define PELMORA_TYPE_NATIVE_BOX (pelmora_native_box_get_type())
G_DECLARE_FINAL_TYPE(PelmoraNativeBox, pelmora_native_box, PELMORA, NATIVE_BOX, GtkBin)

GtkWidget* pelmora_native_box_new(void);
void pelmora_native_box_set_size(PelmoraNativeBox* box, int width, int height);
G_END_DECLS
