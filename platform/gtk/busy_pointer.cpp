#include "platform/gtk/busy_pointer.h"

namespace gtkbackend {

BusyPointer::~BusyPointer() {
    restore();
    if (cursor_) g_object_unref(cursor_);
}

void BusyPointer::cover(GdkWindow* w, GdkCursor* cursor) {
    if (gdk_window_is_destroyed(w)) return;
    GdkCursor* current = gdk_window_get_cursor(w);
    if (current != cursor) {
        if (!saved_.count(w)) {
            g_object_ref(w);
            if (current) g_object_ref(current);
            saved_[w] = current;
        }
        gdk_window_set_cursor(w, cursor);
    }
    for (GList* l = gdk_window_peek_children(w); l; l = l->next) cover(GDK_WINDOW(l->data), cursor);
}

void BusyPointer::set(GtkWidget* toplevel, bool busy) {
    if (!busy) {
        restore();
        toplevel_ = nullptr;
        return;
    }
    if (!toplevel || !gtk_widget_get_realized(toplevel)) return;
    if (!cursor_) {
        GdkDisplay* display = gtk_widget_get_display(toplevel);
        cursor_ = gdk_cursor_new_from_name(display, "wait");
        if (!cursor_) cursor_ = gdk_cursor_new_for_display(display, GDK_WATCH);
    }
    toplevel_ = toplevel;
    cover(gtk_widget_get_window(toplevel), cursor_);
}

void BusyPointer::reassert() {
    if (!toplevel_ || !gtk_widget_get_realized(toplevel_)) return;
    cover(gtk_widget_get_window(toplevel_), cursor_);
}

void BusyPointer::restore() {
    for (auto& [w, c] : saved_) {
        if (!gdk_window_is_destroyed(w)) gdk_window_set_cursor(w, c);
        if (c) g_object_unref(c);
        g_object_unref(w);
    }
    saved_.clear();
}

}  // namespace gtkbackend
