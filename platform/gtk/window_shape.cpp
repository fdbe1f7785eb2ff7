/*
 * Keeps its own copies of a window's region and icon pictures, so they can be given to GTK again
 * after the calls that brought them. A region is applied as both the drawn and the input shape.
 * Icons become pixbufs and go over as one list of sizes, rebuilt in full at each change.
 */
#include "platform/gtk/window_shape.h"

#include <vector>

#include "platform/win32/gdi.h"

namespace gtkbackend {
namespace {

GdkPixbuf* pixbufOf(const win32::IconImage* image) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, image->width, image->height);
    guchar* data = gdk_pixbuf_get_pixels(p);
    // Rows may be padded, so the step between them comes from the pixbuf, not from width * 4.
    int stride = gdk_pixbuf_get_rowstride(p);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            uint32_t argb = image->argb[size_t(y) * size_t(image->width) + size_t(x)];
            guchar* px = data + y * stride + x * 4;
            // Alpha is the top byte of the source word: 0x80FF4020 is stored as FF 40 20 80, the
            // pixbuf's R, G, B, A order.
            px[0] = guchar(argb >> 16);
            px[1] = guchar(argb >> 8);
            px[2] = guchar(argb);
            px[3] = guchar(argb >> 24);
        }
    return p;
}

GdkPixbuf* pixbufFor(win32::HICON icon) { return icon ? pixbufOf(win32::iconImage(icon)) : nullptr; }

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
    // With no window yet the region just stays in region_ for a later call.
    if (!window) return;
    gtk_widget_shape_combine_region(window, region_);
    gtk_widget_input_shape_combine_region(window, region_);
}

void WindowShape::setIcon(GtkWidget* window, win32::WPARAM which, win32::HICON icon) {
    if (which > 1) return;
    // A null icon takes that size away; the list holds the sizes that remain.
    if (icons_[which]) g_object_unref(icons_[which]);
    icons_[which] = pixbufFor(icon);
    handles_[which] = icons_[which] ? icon : nullptr;
    GList* list = nullptr;
    std::vector<GdkPixbuf*> made;
    // Tells whether a size is already listed, so the first picture of a size wins. With a 32x32
    // big and a 16x16 small icon, a group of 16, 32 and 48 adds only the 48.
    auto has = [&](int width, int height) {
        for (GList* l = list; l; l = l->next)
            if (gdk_pixbuf_get_width(GDK_PIXBUF(l->data)) == width && gdk_pixbuf_get_height(GDK_PIXBUF(l->data)) == height)
                return true;
        return false;
    };
    for (GdkPixbuf* each : {icons_[win32::ICON_BIG], icons_[win32::ICON_SMALL]})
        if (each) list = g_list_append(list, each);
    // The other sizes of the icons' groups too, as the shell takes larger ones from
    // the program's icon group.
    for (win32::HICON h : {handles_[win32::ICON_BIG], handles_[win32::ICON_SMALL]})
        for (const win32::IconImage* image : win32::iconGroupImages(h))
            if (!has(image->width, image->height))
                if (GdkPixbuf* p = pixbufOf(image)) {
                    made.push_back(p);
                    list = g_list_append(list, p);
                }
    // GTK copies the list and takes its own references, so the list and the extra pixbufs are
    // released here.
    gtk_window_set_icon_list(GTK_WINDOW(window), list);
    g_list_free(list);
    for (GdkPixbuf* p : made) g_object_unref(p);
}

}  // namespace gtkbackend
