/*
 * Implements a GTK container that has a child GDK window and asks for exactly the size it was
 * given. pelmora_native_box_set_size stores the size and queues a resize; GTK then reads it
 * through the preferred-size functions and passes an allocation to boxSizeAllocate, which moves
 * the window and lays out the child. boxRealize creates the window from the allocation the box has
 * by then.
 */
#include "platform/gtk/native_box.h"

struct _PelmoraNativeBox {
    GtkBin parent;
    int width;
    int height;
};

G_DEFINE_TYPE(PelmoraNativeBox, pelmora_native_box, GTK_TYPE_BIN)

namespace {

// Replaces GtkWidget's own realize, which serves widgets without a window, so the realized flag,
// the window and its registration are all set here.
void boxRealize(GtkWidget* w) {
    GtkAllocation a;
    gtk_widget_get_allocation(w, &a);
    gtk_widget_set_realized(w, TRUE);
    GdkWindowAttr attr{};
    attr.x = a.x;
    attr.y = a.y;
    attr.width = a.width;
    attr.height = a.height;
    attr.window_type = GDK_WINDOW_CHILD;
    attr.wclass = GDK_INPUT_OUTPUT;
    attr.visual = gtk_widget_get_visual(w);
    // Pointer events over the box stop here: they never reach the surface below.
    attr.event_mask = gtk_widget_get_events(w) | GDK_EXPOSURE_MASK | GDK_POINTER_MOTION_MASK |
                      GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK |
                      GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK;
    GdkWindow* win = gdk_window_new(gtk_widget_get_parent_window(w), &attr, GDK_WA_X | GDK_WA_Y | GDK_WA_VISUAL);
    gtk_widget_set_window(w, win);
    // Registering ties the window to the widget, so GTK delivers its events here; the default
    // unrealize unregisters and destroys it.
    gtk_widget_register_window(w, win);
}

void boxSizeAllocate(GtkWidget* w, GtkAllocation* a) {
    gtk_widget_set_allocation(w, a);
    // Before realize there is no window to move; boxRealize reads the stored allocation instead.
    if (gtk_widget_get_realized(w)) gdk_window_move_resize(gtk_widget_get_window(w), a->x, a->y, a->width, a->height);
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(w));
    if (child && gtk_widget_get_visible(child)) {
        GtkRequisition min;
        gtk_widget_get_preferred_size(child, &min, nullptr);
        // The child's origin is 0, 0 because it lies in the box's own window. A box 20 high with a
        // child that needs 34 gives the child 34, and the window cuts off the lower 14.
        GtkAllocation ca{0, 0, MAX(a->width, min.width), MAX(a->height, min.height)};
        gtk_widget_size_allocate(child, &ca);
    }
}

void boxPreferredWidth(GtkWidget* w, int* min, int* nat) { *min = *nat = PELMORA_NATIVE_BOX(w)->width; }
void boxPreferredHeight(GtkWidget* w, int* min, int* nat) { *min = *nat = PELMORA_NATIVE_BOX(w)->height; }
// The size is fixed, so the width offered does not matter.
void boxPreferredHeightForWidth(GtkWidget* w, int, int* min, int* nat) { boxPreferredHeight(w, min, nat); }
void boxPreferredWidthForHeight(GtkWidget* w, int, int* min, int* nat) { boxPreferredWidth(w, min, nat); }

}  // namespace

static void pelmora_native_box_class_init(PelmoraNativeBoxClass* klass) {
    GtkWidgetClass* wc = GTK_WIDGET_CLASS(klass);
    wc->realize = boxRealize;
    wc->size_allocate = boxSizeAllocate;
    wc->get_preferred_width = boxPreferredWidth;
    wc->get_preferred_height = boxPreferredHeight;
    wc->get_preferred_height_for_width = boxPreferredHeightForWidth;
    wc->get_preferred_width_for_height = boxPreferredWidthForHeight;
}

static void pelmora_native_box_init(PelmoraNativeBox* box) {
    // GTK has to know this before the widget is realized; without it the box would count as
    // drawing in its parent's window.
    gtk_widget_set_has_window(GTK_WIDGET(box), TRUE);
    box->width = 0;
    box->height = 0;
}

GtkWidget* pelmora_native_box_new(void) { return GTK_WIDGET(g_object_new(PELMORA_TYPE_NATIVE_BOX, nullptr)); }

void pelmora_native_box_set_size(PelmoraNativeBox* box, int width, int height) {
    // An unchanged size costs no new layout pass.
    if (box->width == width && box->height == height) return;
    box->width = width;
    box->height = height;
    gtk_widget_queue_resize(GTK_WIDGET(box));
}
