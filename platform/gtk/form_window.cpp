#include "platform/gtk/form_window.h"

#include <cmath>
#include <functional>
#include <memory>

#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/keys.h"
#include "platform/gtk/surface.h"
#include "platform/win32/window.h"

namespace gtkbackend {
namespace {

forms::Runtime* runtime() { return forms::Runtime::currentOrNull(); }

// The bit that an input method working out of process sets on a key it hands
// back to the application untaken.
constexpr guint kImForwardedMask = GDK_MODIFIER_RESERVED_25_MASK;

int pixels(float twips) { return int(std::lround(twips / forms::kTwipsPerPixel)); }

}  // namespace

FormWindow::FormWindow(forms::Form& form) : form_(form) {
    native_.control = &form;
    native_.outer = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* w = GTK_WINDOW(native_.outer);
    gtk_window_set_decorated(w, !form.borderless);
    gtk_window_set_title(w, forms::toUtf8(form.caption).c_str());
    native_.surface = newSurface(form);
    gtk_container_add(GTK_CONTAINER(w), native_.surface);
    gtk_widget_show(native_.surface);
    g_signal_connect(w, "key-press-event", G_CALLBACK(onKeyPress), this);
    g_signal_connect(w, "key-release-event", G_CALLBACK(onKeyRelease), this);
    g_signal_connect(w, "set-focus", G_CALLBACK(onSetFocus), this);
    g_signal_connect(w, "notify::is-active", G_CALLBACK(onActiveChanged), this);
    g_signal_connect(w, "map-event", G_CALLBACK(onMap), this);
    g_signal_connect(w, "configure-event", G_CALLBACK(onConfigure), this);
    g_signal_connect(w, "delete-event", G_CALLBACK(onDelete), this);
    g_signal_connect(native_.surface, "motion-notify-event", G_CALLBACK(onMotion), this);
    // The move that brings the pointer onto the surface from a child window may
    // arrive as a crossing alone.
    gtk_widget_add_events(native_.surface, GDK_ENTER_NOTIFY_MASK);
    g_signal_connect(native_.surface, "enter-notify-event", G_CALLBACK(onEnter), this);
    g_signal_connect(native_.surface, "button-press-event", G_CALLBACK(onPress), this);
    form.native = &native_;
    applyGeometry();
}

FormWindow::~FormWindow() {
    destroy();
    *alive_ = false;
}

void FormWindow::destroy() {
    if (!native_.outer) return;
    Applying applying;
    GtkWidget* w = native_.outer;
    g_signal_handlers_disconnect_by_data(w, this);
    g_signal_handlers_disconnect_by_data(native_.surface, this);
    native_.outer = native_.surface = nullptr;
    form_.native = nullptr;
    gtk_widget_destroy(w);
}

void FormWindow::applyGeometry() {
    if (!native_.outer) return;
    x_ = pixels(form_.leftTwips());
    y_ = pixels(form_.topTwips());
    int width = MAX(form_.pixelWidth(), 1), height = MAX(form_.pixelHeight(), 1);
    gtk_widget_set_size_request(native_.surface, width, height);
    setSurfaceSize(native_.surface, width, height);
    gtk_window_resize(GTK_WINDOW(native_.outer), width, height);
    gtk_window_move(GTK_WINDOW(native_.outer), x_, y_);
}

void FormWindow::show() {
    if (native_.outer) gtk_widget_show(native_.outer);
}

win32::RECT FormWindow::screenRect() const {
    return win32::RECT{x_, y_, x_ + form_.pixelWidth(), y_ + form_.pixelHeight()};
}

bool FormWindow::keysForRuntime() const {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(native_.outer));
    return !focus || controlForWidget(form_, focus);
}

bool FormWindow::runtimeKey() const {
    // Input reported before this key comes first.
    flushPosted();
    return runtime() && inputBadge() && native_.outer && keysForRuntime();
}

gboolean FormWindow::onKeyPress(GtkWidget*, GdkEventKey* e, gpointer data) {
    auto* self = static_cast<FormWindow*>(data);
    // Our own replay of a key's character: GTK handles it as it would have.
    if (self->replaying_) return FALSE;
    // A key that the input method hands back untaken: its KeyDown has run.
    if (e->state & kImForwardedMask) return FALSE;
    if (!self->runtimeKey()) return FALSE;
    int code = keyCodeFor(e->keyval);
    // The character is GTK's own handling of the key (input method, entry,
    // bindings), replayed when the run time delivers it; a key without a code (a
    // dead key, compose) has only that. Enter answered by the default button and
    // Tab moved by the run time: GTK must not act on them.
    std::function<void()> character;
    if (code != forms::vbKeyReturn && code != forms::vbKeyTab) {
        std::shared_ptr<GdkEvent> copy(gdk_event_copy(reinterpret_cast<GdkEvent*>(e)), gdk_event_free);
        character = [self, copy, alive = self->alive_] {
            if (!*alive || !self->native_.outer) return;
            const bool was = self->replaying_;
            self->replaying_ = true;
            gtk_main_do_event(copy.get());
            self->replaying_ = was;
        };
    }
    runtime()->userKeyDown(*inputBadge(), code, shiftMaskFor(e->state), std::move(character));
    return TRUE;
}

gboolean FormWindow::onKeyRelease(GtkWidget*, GdkEventKey* e, gpointer data) {
    auto* self = static_cast<FormWindow*>(data);
    if (!self->runtimeKey()) return FALSE;
    int code = keyCodeFor(e->keyval);
    if (!code) return FALSE;
    runtime()->userKeyUp(*inputBadge(), code, shiftMaskFor(e->state));
    return !self->native_.outer;
}

void FormWindow::onSetFocus(GtkWindow*, GtkWidget* widget, gpointer data) {
    // Fires inside our own grab_focus too: those are the program's, not input.
    if (Applying::active()) return;
    auto* self = static_cast<FormWindow*>(data);
    // A widget of no control (the page) leaves no control holding the focus.
    forms::Control* c = controlForWidget(self->form_, widget);
    // After GTK's handling of the event that moved it: a GotFocus may pump events.
    postInput(self->form_, [c](forms::Runtime& rt, forms::InputBadge key) { rt.userFocus(key, c); });
}

void FormWindow::onActiveChanged(GObject* w, GParamSpec*, gpointer data) {
    auto* self = static_cast<FormWindow*>(data);
    bool active = gtk_window_is_active(GTK_WINDOW(w));
    bool became = active && !self->active_;
    self->active_ = active;
    if (!became) return;
    // The run time raised the first activation itself when it showed the form.
    if (!self->activatedOnce_) {
        self->activatedOnce_ = true;
        return;
    }
    forms::Form* f = &self->form_;
    postInput(*f, [f](forms::Runtime& rt, forms::InputBadge key) { rt.userActivate(key, *f); });
}

gboolean FormWindow::onMap(GtkWidget* w, GdkEvent*, gpointer data) {
    static_cast<FormWindow*>(data)->shape_.reapply(w);
    return FALSE;
}

gboolean FormWindow::onConfigure(GtkWidget*, GdkEventConfigure* e, gpointer data) {
    auto* self = static_cast<FormWindow*>(data);
    // Root coordinates for a top-level window: where a drag has taken it.
    self->x_ = e->x;
    self->y_ = e->y;
    return FALSE;
}

gboolean FormWindow::onDelete(GtkWidget*, GdkEvent*, gpointer data) {
    forms::Form* f = &static_cast<FormWindow*>(data)->form_;
    postInput(*f, [f](forms::Runtime& rt, forms::InputBadge) { rt.unload(*f); });
    return TRUE;  // the run time destroys it
}

win32::LRESULT FormWindow::hitTest(double xRoot, double yRoot) {
    win32::LRESULT hit = win32::HTCLIENT;
    forms::Runtime* rt = runtime();
    if (!rt) return hit;
    win32::HWND hWnd = form_.hWnd();
    win32::LPARAM pos = win32::MAKELPARAM(int(std::floor(xRoot)), int(std::floor(yRoot)));
    rt->dispatch([&] { hit = win32::SendMessageA(hWnd, win32::WM_NCHITTEST, 0, pos); });
    return hit;
}

gboolean FormWindow::onMotion(GtkWidget* surface, GdkEventMotion* e, gpointer data) {
    // The form's own surface only, not its child windows.
    if (e->window != gtk_layout_get_bin_window(GTK_LAYOUT(surface))) return FALSE;
    static_cast<FormWindow*>(data)->hitTest(e->x_root, e->y_root);
    return FALSE;
}

gboolean FormWindow::onEnter(GtkWidget* surface, GdkEventCrossing* e, gpointer data) {
    if (e->window != gtk_layout_get_bin_window(GTK_LAYOUT(surface))) return FALSE;
    // Passing through on the way into a child window is not being over the surface.
    if (e->detail == GDK_NOTIFY_VIRTUAL || e->detail == GDK_NOTIFY_NONLINEAR_VIRTUAL) return FALSE;
    static_cast<FormWindow*>(data)->hitTest(e->x_root, e->y_root);
    return FALSE;
}

gboolean FormWindow::onPress(GtkWidget* surface, GdkEventButton* e, gpointer data) {
    if (e->window != gtk_layout_get_bin_window(GTK_LAYOUT(surface))) return FALSE;
    if (e->type != GDK_BUTTON_PRESS || e->button != 1) return FALSE;
    auto* self = static_cast<FormWindow*>(data);
    win32::LRESULT hit = self->hitTest(e->x_root, e->y_root);
    if (!self->native_.outer) return TRUE;
    if (hit == win32::HTCAPTION) {
        gtk_window_begin_move_drag(GTK_WINDOW(self->native_.outer), int(e->button), int(e->x_root),
                                   int(e->y_root), e->time);
        return TRUE;
    }
    if (hit != win32::HTCLIENT) return TRUE;
    forms::Form* f = &self->form_;
    int x = int(e->x), y = int(e->y);
    postInput(*f, [f, x, y](forms::Runtime& rt, forms::InputBadge key) { rt.userClickAt(key, *f, x, y); });
    return TRUE;
}

}  // namespace gtkbackend
