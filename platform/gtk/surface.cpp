/*
 * Paints a form or picture box inside the draw signal of its GtkLayout. newSurface connects
 * drawSurface, which lays down background, picture, labels and then the native child windows, and
 * returns TRUE so that GtkLayout does not draw those children a second time. Both colour functions
 * go through resolve, so a system colour comes out the same in cairo painting and in CSS. A
 * converted picture stays cached on the Picture itself, while labels are laid out anew at each
 * draw.
 */
#include "platform/gtk/surface.h"

#include <cstdint>
#include <cstdio>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/strings.h"
#include "platform/gtk/native.h"
#include "platform/gtk/phases.h"

namespace gtkbackend {
namespace {

constexpr win32::COLORREF kButtonFace = win32::RGB(240, 240, 240);

// Without the high bit the value is a plain colour and only loses its top byte. With it, the low
// byte is a system colour index: 0x80000005 gives white, and an index not listed here gives the
// button face grey.
win32::COLORREF resolve(win32::COLORREF c) {
    if (!(c & 0x80000000u)) return c & 0x00FFFFFFu;
    switch (c & 0xFFu) {
    case 5: return win32::RGB(255, 255, 255);  // window
    case 8: return win32::RGB(0, 0, 0);        // window text
    case 0x12: return win32::RGB(0, 0, 0);     // button text
    default: return kButtonFace;
    }
}

// The surface stays owned by picture.drawable, so callers must not destroy it.
cairo_surface_t* pictureFor(const forms::Picture& picture) {
    // Made from the picture's own pixels (decoded once, when first needed) at
    // its first paint, then kept with it: converting on every paint would cost
    // each slide step.
    if (!picture.drawable) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
        // Cairo requires a flush before its pixels are written directly and a mark_dirty
        // afterwards.
        cairo_surface_flush(s);
        auto* row = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        const std::vector<win32::COLORREF>& pixels = picture.pixels();
        // The surface's rows advance by cairo's stride in bytes, the source's by width in pixels.
        for (int y = 0; y < picture.height; ++y, row += stride) {
            auto* out = reinterpret_cast<uint32_t*>(row);
            for (int x = 0; x < picture.width; ++x) {
                win32::COLORREF c = pixels[size_t(y) * size_t(picture.width) + size_t(x)];
                // Swaps red and blue: COLORREF 0x00332211 becomes 0xFF112233.
                out[x] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
            }
        }
        cairo_surface_mark_dirty(s);
        picture.drawable = std::shared_ptr<void>(s, [](void* p) { cairo_surface_destroy(static_cast<cairo_surface_t*>(p)); });
    }
    return static_cast<cairo_surface_t*>(picture.drawable.get());
}

void paintPicture(cairo_t* cr, const forms::Picture* picture) {
    // An empty picture has to stop here, before pictureFor makes and caches a surface for it.
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    cairo_surface_t* s = pictureFor(*picture);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_fill(cr);
}

void paintLabel(cairo_t* cr, const forms::Label& l) {
    cairo_save(cr);
    cairo_rectangle(cr, l.left(), l.top(), l.width(), l.height());
    cairo_clip(cr);
    // The clip set above confines this paint to the label's rectangle; without it the whole
    // surface would be filled.
    if (l.opaque) {
        setSourceColour(cr, l.backColor());
        cairo_paint(cr);
    }
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, forms::toUtf8(l.font().name).c_str());
    // Pango takes the size in 1/1024 point: 8.25 becomes 8448.
    pango_font_description_set_size(font, int(l.font().size * PANGO_SCALE));
    pango_font_description_set_weight(font, l.font().bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // One line: a caption too wide for the label ends in an ellipsis and never
    // wraps into whatever lies below.
    pango_layout_set_width(layout, l.width() * PANGO_SCALE);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    std::string text = forms::toUtf8(l.caption());
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    setSourceColour(cr, l.foreColor());
    cairo_move_to(cr, l.left(), l.top());
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cr);
}

gboolean drawSurface(GtkWidget* w, cairo_t* cr, gpointer data) {
    // The draw signal can also come for the layout's outer window; the children and the painting
    // belong to the bin window.
    if (!gtk_cairo_should_draw_window(cr, gtk_layout_get_bin_window(GTK_LAYOUT(w)))) return FALSE;
    auto* container = static_cast<forms::Control*>(data);
    if (container->kind() == forms::ControlKind::Form) {
        auto& f = static_cast<forms::Form&>(*container);
        // Shared by all forms, so the mark is made once per process, at the first form drawn.
        static bool painted = false;
        if (!painted) phases::mark("window painted");
        painted = true;
        setSourceColour(cr, kButtonFace);
        cairo_paint(cr);
        paintPicture(cr, f.picture.get());
    } else if (container->kind() == forms::ControlKind::PictureBox) {
        auto& p = static_cast<forms::PictureBox&>(*container);
        setSourceColour(cr, p.backColor());
        cairo_paint(cr);
        paintPicture(cr, p.picture().get());
    }
    // Drawn controls, back to front, under every native window.
    const auto& kids = container->children();
    // children() runs front to back, hence the reverse walk here and below.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->kind() == forms::ControlKind::Label && (*it)->visible())
            paintLabel(cr, static_cast<const forms::Label&>(**it));
    // The layout would paint its children in the order they were added; paint
    // them in the stacking order instead, and what is no control (the web
    // view) on top.
    GList* widgets = gtk_container_get_children(GTK_CONTAINER(w));
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Native* n = nativeOf(**it);
        // Controls without a widget of their own have nothing to propagate.
        if (!n || !n->outer) continue;
        gtk_container_propagate_draw(GTK_CONTAINER(w), n->outer, cr);
        // What remains in the list after this loop is no control's widget and is painted last, on
        // top.
        widgets = g_list_remove(widgets, n->outer);
    }
    for (GList* l = widgets; l; l = l->next) gtk_container_propagate_draw(GTK_CONTAINER(w), GTK_WIDGET(l->data), cr);
    g_list_free(widgets);
    return TRUE;
}

}  // namespace

// The handler keeps a plain pointer to container, which must therefore outlive the drawing of this
// layout.
GtkWidget* newSurface(forms::Control& container) {
    GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
    gtk_widget_add_events(layout, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    g_signal_connect(layout, "draw", G_CALLBACK(drawSurface), &container);
    return layout;
}

void setSurfaceSize(GtkWidget* surface, int width, int height) {
    // Clamped before the cast: a negative int would turn into a huge guint.
    gtk_layout_set_size(GTK_LAYOUT(surface), guint(MAX(width, 1)), guint(MAX(height, 1)));
}

void setSourceColour(cairo_t* cr, win32::COLORREF colour) {
    win32::COLORREF c = resolve(colour);
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

std::string cssColour(win32::COLORREF colour) {
    win32::COLORREF c = resolve(colour);
    // Exactly "#rrggbb" and its terminator; RGB(16, 32, 48) gives "#102030".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                  unsigned((c >> 16) & 0xFF));
    return buf;
}

}  // namespace gtkbackend
