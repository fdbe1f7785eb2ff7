/*
 * Builds a picture box's native box and surface, and turns left presses on the surface into clicks
 * for the run time. The click is queued through postInput, so the run time does not act on it
 * inside the GTK signal.
 */
#include "platform/gtk/picture_box.h"

#include "platform/forms/runtime.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/native_box.h"
#include "platform/gtk/surface.h"

namespace gtkbackend {
namespace {

gboolean onPress(GtkWidget* surface, GdkEventButton* e, gpointer data) {
    // Only presses on the box's own surface: its windowed children take theirs.
    if (e->window != gtk_layout_get_bin_window(GTK_LAYOUT(surface))) return FALSE;
    // GTK adds a separate double-press event after the second ordinary press; skipping it makes a
    // double click report two clicks, not three.
    if (e->type != GDK_BUTTON_PRESS || e->button != 1) return FALSE;
    auto* p = static_cast<forms::PictureBox*>(data);
    int x = int(e->x), y = int(e->y);
    postInput(*p, [p, x, y](forms::Runtime& rt, forms::InputBadge key) { rt.userClickAt(key, *p, x, y); });
    return TRUE;
}

}  // namespace

std::unique_ptr<Native> createPictureBox(forms::PictureBox& p) {
    auto n = std::make_unique<Native>();
    n->control = &p;
    n->outer = pelmora_native_box_new();
    // The box has no inner widget, so focusChanged gives the focus to this one.
    gtk_widget_set_can_focus(n->outer, TRUE);
    n->surface = newSurface(p);
    g_signal_connect(n->surface, "button-press-event", G_CALLBACK(onPress), &p);
    gtk_container_add(GTK_CONTAINER(n->outer), n->surface);
    gtk_widget_show(n->surface);
    return n;
}

void applyPictureBoxSize(forms::PictureBox& p) {
    if (Native* n = nativeOf(p)) setSurfaceSize(n->surface, p.width(), p.height());
}

}  // namespace gtkbackend
