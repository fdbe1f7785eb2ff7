/*
 * Carries out the run time's calls about forms and controls as GTK operations. create builds a
 * native object for a windowed control and links it to the control; the change handlers look that
 * object up and update its widgets, while a label or image is drawn by queuing a redraw of its
 * container's surface. Handlers that alter what the window shows set changed_, which doEvents
 * takes and hands to the event pump. The form has to be created before its children, and a
 * container before what it holds, because a native box is put on its container's surface.
 */
#include "platform/gtk/gtk_backend.h"

#include "platform/gtk/command_button.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/form_window.h"
#include "platform/gtk/message_box.h"
#include "platform/gtk/native.h"
#include "platform/gtk/native_box.h"
#include "platform/gtk/phases.h"
#include "platform/gtk/picture_box.h"
#include "platform/gtk/text_box.h"

namespace gtkbackend {
namespace {

using forms::ControlKind;

// Moves the box within its container's layout, then sets its size. gtk_layout_move works only on a
// widget the layout already holds, so create calls gtk_layout_put before it comes here.
void placeWindowed(forms::Control& c) {
    Native* n = nativeOf(c);
    GtkWidget* parent = parentSurface(c);
    if (!n || !parent) return;
    gtk_layout_move(GTK_LAYOUT(parent), n->outer, c.left(), c.top());
    pelmora_native_box_set_size(PELMORA_NATIVE_BOX(n->outer), c.width(), c.height());
    // The surface inside a picture box keeps a size of its own, which has to follow the box.
    if (c.kind() == ControlKind::PictureBox) applyPictureBoxSize(static_cast<forms::PictureBox&>(c));
}

// Stacks a container's native windows as its children list says, front first.
void restack(forms::Control& container) {
    const auto& kids = container.children();
    // Each raise puts a window above its siblings, so the walk goes from back to front: children
    // A, B, C are raised as C, B, A and A ends on top.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Native* n = nativeOf(**it);
        // A widget that is not realized has no GDK window to raise; onRealize restacks once it
        // gets one.
        if (n && n->outer && gtk_widget_get_realized(n->outer)) gdk_window_raise(gtk_widget_get_window(n->outer));
    }
}

// A window made later than its siblings (realized when first shown) would go on
// top of them: put the container's order back.
void onRealize(GtkWidget*, gpointer control) {
    auto* c = static_cast<forms::Control*>(control);
    if (c->container()) restack(*c->container());
}

}  // namespace

GtkBackend::GtkBackend() {
    // The program places the selection itself when a text box takes the focus.
    g_object_set(gtk_settings_get_default(), "gtk-entry-select-on-focus", FALSE, nullptr);
    // The widgets' signal handlers report the user's input with it.
    holdInputBadge(inputBadge());
}

GtkBackend::~GtkBackend() { releaseInputBadge(); }

GtkWidget* GtkBackend::window() const { return form_ ? form_->window() : nullptr; }

void GtkBackend::create(forms::Control& c) {
    std::unique_ptr<Native> made;
    switch (c.kind()) {
    case ControlKind::Form:
        phases::mark("form object built");
        // The FormWindow owns the form's native object, so the form adds nothing to natives_. Its
        // constructor has to set c.native, as the next line registers what nativeOf finds there.
        form_ = std::make_unique<FormWindow>(static_cast<forms::Form&>(c));
        registerWindow(c.hWnd(), nativeOf(c));
        return;
    case ControlKind::PictureBox: made = createPictureBox(static_cast<forms::PictureBox&>(c)); break;
    case ControlKind::TextBox: made = createTextBox(static_cast<forms::TextBox&>(c)); break;
    case ControlKind::CommandButton: made = createCommandButton(static_cast<forms::CommandButton&>(c)); break;
    case ControlKind::Label:
    case ControlKind::Image: return;  // drawn on the container's surface
    }
    Native* n = made.get();
    // The vector holds pointers, so its growth does not move the Native objects: the raw pointers
    // in c.native and the handle map stay valid until destroy clears the vector.
    natives_.push_back(std::move(made));
    c.native = n;
    registerWindow(c.hWnd(), n);
    if (c.kind() == ControlKind::TextBox) applyText(static_cast<forms::TextBox&>(c));
    GtkWidget* parent = parentSurface(c);
    gtk_layout_put(GTK_LAYOUT(parent), n->outer, c.left(), c.top());
    placeWindowed(c);
    // Connected before the box is made visible, since showing it in a window already on screen can
    // realize it at once. GTK runs the widget's own realize before this handler, so the GDK window
    // exists by the time restack raises it.
    g_signal_connect(n->outer, "realize", G_CALLBACK(onRealize), &c);
    gtk_widget_set_visible(n->outer, c.visible());
    gtk_widget_set_sensitive(n->outer, c.enabled());
}

// Control::native and the handle map hold raw pointers into natives_, so both are cleared before
// the vector frees the objects. The FormWindow object itself stays, so form_ is still non-null
// afterwards.
void GtkBackend::destroy(forms::Form& form) {
    Applying applying;
    busy_.set(nullptr, false);
    for (auto& c : form.controls()) {
        unregisterWindow(c->hWnd());
        c->native = nullptr;
    }
    natives_.clear();
    unregisterWindow(form.hWnd());
    if (form_) form_->destroy();
}

void GtkBackend::showForm(forms::Form& form) {
    if (!form_) return;
    phases::mark("window loaded");
    // The native windows that show are made now, in the tree's order, before
    // anything shows; the others when they first show (onRealize restacks them).
    gtk_widget_realize(form_->window());
    // Realizing a box makes its GDK window without showing it, which gives restack something to
    // raise. Boxes that are not shown are left for onRealize.
    for (auto& c : form.controls())
        if (Native* n = nativeOf(*c); n && c->shown()) gtk_widget_realize(n->outer);
    // restack orders one container's direct children, so the picture boxes, which hold children
    // too, need a pass of their own.
    restack(form);
    for (auto& c : form.controls())
        if (c->kind() == ControlKind::PictureBox) restack(*c);
    form_->show();
    phases::mark("window shown");
}

void GtkBackend::geometryChanged(forms::Control& c) {
    changed_ = true;
    if (c.kind() == ControlKind::Form) {
        if (form_) form_->applyGeometry();
    } else if (c.windowed()) {
        placeWindowed(c);
    } else {
        // A drawn control has no window to move; the whole container surface is repainted, which
        // also clears its old place.
        queueContainerDraw(c);
    }
}

void GtkBackend::visibilityChanged(forms::Control& c) {
    changed_ = true;
    Native* n = nativeOf(c);
    if (c.kind() == ControlKind::Form || !c.windowed()) {
        queueContainerDraw(c);
        return;
    }
    if (!n) return;
    // Hiding the widget that has the focus makes GTK move the focus, and that must not be taken
    // for the user's doing.
    Applying applying;
    makeShownEntries(c);
    gtk_widget_set_visible(n->outer, c.visible());
}

void GtkBackend::zOrderChanged(forms::Control& c) {
    changed_ = true;
    Native* n = nativeOf(c);
    // Raises the window above its siblings at once. One that is not realized yet is left alone
    // here, because restack gives it its place when it is realized.
    if (n && n->outer && gtk_widget_get_realized(n->outer))
        gdk_window_raise(gtk_widget_get_window(n->outer));
    else if (!c.windowed())
        queueContainerDraw(c);
}

void GtkBackend::textChanged(forms::TextBox& t) {
    changed_ = true;
    applyText(t);
}

void GtkBackend::captionChanged(forms::Control& c) {
    changed_ = true;
    if (c.kind() == ControlKind::CommandButton)
        applyButtonCaption(static_cast<forms::CommandButton&>(c));
    else
        queueContainerDraw(c);
}

void GtkBackend::pictureChanged(forms::PictureBox& p) {
    changed_ = true;
    if (Native* n = nativeOf(p)) gtk_widget_queue_draw(n->surface);
}

void GtkBackend::propertyChanged(forms::Control& c, forms::Property p) {
    changed_ = true;
    Native* n = nativeOf(c);
    switch (p) {
    case forms::Property::Enabled:
        if (n && n->outer) {
            // GTK drops the focus of a widget made insensitive: the run time moves it.
            Applying applying;
            gtk_widget_set_sensitive(n->outer, c.enabled());
        }
        return;
    case forms::Property::TabStop: return;  // Tab is the run time's: nothing native
    case forms::Property::Font:
    case forms::Property::ForeColor:
    case forms::Property::BackColor:
        // A text box is restyled, a picture box repaints its own surface, and a label is repainted
        // by its container. Other kinds ignore these three properties.
        if (c.kind() == ControlKind::TextBox && n)
            applyTextStyle(static_cast<forms::TextBox&>(c), *n);
        else if (c.kind() == ControlKind::PictureBox && n)
            gtk_widget_queue_draw(n->surface);
        else if (c.kind() == ControlKind::Label)
            queueContainerDraw(c);
        return;
    }
}

void GtkBackend::focusChanged(forms::Form&, forms::Control* c) {
    if (!form_) return;
    Applying applying;
    Native* n = c ? nativeOf(*c) : nullptr;
    // Entries and buttons take the focus in their inner widget; a picture box has none, so its
    // outer box takes it. A null control, or one without a native object, clears the window's
    // focus.
    if (n)
        gtk_widget_grab_focus(n->inner ? n->inner : n->outer);
    else
        gtk_window_set_focus(GTK_WINDOW(form_->window()), nullptr);
}

void GtkBackend::doEvents() {
    // The flag is taken and cleared before the pump runs, so a change made by a handler during the
    // pump sets it again and is kept for the next call.
    bool changed = changed_;
    changed_ = false;
    // Widgets put their own cursors back only while handling events.
    if (pumpEvents(window(), changed)) busy_.reassert();
}

void GtkBackend::runUntil(const std::function<bool()>& done) { runMainLoopUntil(done); }

void GtkBackend::messageBox(const std::u16string& prompt, int style, const std::u16string& title) {
    GtkWidget* w = window();
    runMessageBox(w ? GTK_WINDOW(w) : nullptr, prompt, style, title);
}

void GtkBackend::beep() {
    gdk_display_beep(gdk_display_get_default());
}

// X11 may name no primary monitor, so the first one stands in; with no monitor at all the result
// is empty. GDK gives the geometry in application pixels: at scale 2 a monitor 3840 pixels wide
// reads as 1920.
forms::ScreenInfo GtkBackend::screen() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return {};
    GdkRectangle r;
    gdk_monitor_get_geometry(monitor, &r);
    return {r.width, r.height};
}

void GtkBackend::setMousePointer(forms::MousePointer pointer) {
    // Any pointer other than the hourglass ends the busy state.
    busy_.set(window(), pointer == forms::MousePointer::Hourglass);
}

win32::RECT GtkBackend::formRect(forms::Form&) { return form_ ? form_->screenRect() : win32::RECT{}; }

void GtkBackend::regionChanged(forms::Form&, win32::HRGN region, bool redraw) {
    changed_ = true;
    if (!form_) return;
    form_->shape().setRegion(form_->window(), region);
    if (redraw) gtk_widget_queue_draw(form_->window());
}

void GtkBackend::iconChanged(forms::Form&, win32::WPARAM which, win32::HICON icon) {
    if (form_) form_->shape().setIcon(form_->window(), which, icon);
}

}  // namespace gtkbackend
