#include "platform/gtk/window_shape.h"

#include "platform/win32/gdi.h"

namespace gtkbackend {
namespace {

GdkPixbuf* pixbufFor(win32::HICON icon) {
    const win32::IconImage* image = icon ? win32::iconImage(icon) : nullptr;
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, image->width, image->height);
    guchar* data = gdk_pixbuf_get_pixels(p);
    int stride = gdk_pixbuf_get_rowstride(p);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            uint32_t argb = image->argb[size_t(y) * size_t(image->width) + size_t(x)];
            guchar* px = data + y * stride + x * 4;
            px[0] = guchar(argb >> 16);
            px[1] = guchar(argb >> 8);
            px[2] = guchar(argb);
            px[3] = guchar(argb >> 24);
        }
    return p;
}

}  // namespace

WindowShape::~WindowShape() {
    if (region_) cairo_region_destroy(region_);
    for (GdkPixbuf* p : icons_)
        if (p) g_object_unref(p);
}

void WindowShape::setRegion(GtkWidget* window, win32::HRGN region) {
    if (region_) cairo_region_destroy(region_);
    const cairo_region_t* r = region ? win32::regionCairo(region) : nullptr;
    region_ = r ? cairo_region_copy(r) : nullptr;
    reapply(window);
}

void WindowShape::reapply(GtkWidget* window) {
    if (!window) return;
    gtk_widget_shape_combine_region(window, region_);
    gtk_widget_input_shape_combine_region(window, region_);
}

void WindowShape::setIcon(GtkWidget* window, win32::WPARAM which, win32::HICON icon) {
    if (which > 1) return;
    // A null icon takes that size away; the list holds the sizes that remain.
    if (icons_[which]) g_object_unref(icons_[which]);
    icons_[which] = pixbufFor(icon);
    GList* list = nullptr;
    for (GdkPixbuf* each : {icons_[win32::ICON_BIG], icons_[win32::ICON_SMALL]})
        if (each) list = g_list_append(list, each);
    gtk_window_set_icon_list(GTK_WINDOW(window), list);
    g_list_free(list);
}

}  // namespace gtkbackend
