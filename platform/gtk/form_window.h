// The form's top-level window: an undecorated GtkWindow whose surface paints the
// form's picture. It reports keys (before the focused entry sees them; GTK's
// handling of a key waits until the run time delivers its character), the
// native focus, activations, and the pointer over its own surface, which goes
// through the window procedure's hit test first: HTCAPTION drags the window.
#pragma once
#include <gtk/gtk.h>

#include <memory>

#include "platform/forms/form.h"
#include "platform/gtk/native.h"
#include "platform/gtk/window_shape.h"

namespace gtkbackend {

class FormWindow {
public:
    explicit FormWindow(forms::Form& form);  // sets form.native
    ~FormWindow();                           // destroys the window if still there
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    forms::Form& form() const { return form_; }
    GtkWidget* window() const { return native_.outer; }
    GtkWidget* surface() const { return native_.surface; }
    void applyGeometry();  // place and size from twips
    void show();
    void destroy();
    win32::RECT screenRect() const;
    WindowShape& shape() { return shape_; }

private:
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* e, gpointer self);
    static gboolean onKeyRelease(GtkWidget*, GdkEventKey* e, gpointer self);
    static void onSetFocus(GtkWindow*, GtkWidget* widget, gpointer self);
    static void onActiveChanged(GObject*, GParamSpec*, gpointer self);
    static gboolean onMap(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onConfigure(GtkWidget*, GdkEventConfigure* e, gpointer self);
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onMotion(GtkWidget*, GdkEventMotion* e, gpointer self);
    static gboolean onEnter(GtkWidget*, GdkEventCrossing* e, gpointer self);
    static gboolean onPress(GtkWidget*, GdkEventButton* e, gpointer self);
    // Keys go to the run time unless a widget that is no control (the page) has
    // the focus.
    bool keysForRuntime() const;
    // Whether the run time should see a key now.
    bool runtimeKey() const;
    win32::LRESULT hitTest(double xRoot, double yRoot);

    forms::Form& form_;
    Native native_;
    WindowShape shape_;
    int x_ = 0, y_ = 0;  // the window's place on the screen, as last known
    bool active_ = false;
    bool activatedOnce_ = false;
    bool replaying_ = false;  // a key's character goes through GTK now
    // Cleared when this goes: a key's character may still wait in the run time.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gtkbackend
