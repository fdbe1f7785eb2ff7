// What the GTK backend keeps for each control: owned by the backend (the form's
// by its FormWindow), pointed at by Control::native.
#pragma once
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/backend.h"
#include "platform/forms/control.h"

namespace forms {
class Runtime;
}

namespace gtkbackend {

struct Native final : forms::NativeObject {
    forms::Control* control = nullptr;
    // The control's native window: the GtkWindow for the form, a NativeBox for
    // every other windowed control. Null for drawn controls and after destroy.
    GtkWidget* outer = nullptr;
    // The surface children are placed on and drawn controls are painted on
    // (a GtkLayout), for the form and picture boxes.
    GtkWidget* surface = nullptr;
    // The widget that takes input: the entry or the button.
    GtkWidget* inner = nullptr;
};

Native* nativeOf(const forms::Control& c);
// The native window of a handle, for the engine adapter that is given a host
// window by its handle. Null when the handle has no live native window.
void registerWindow(win32::HWND hWnd, Native* n);
void unregisterWindow(win32::HWND hWnd);
Native* nativeForWindow(win32::HWND hWnd);
// The GtkLayout a control's native window sits on: its container's surface.
GtkWidget* parentSurface(const forms::Control& c);
// The control whose native window or input widget is exactly w, or null: a
// widget of no control (the web view) is not the form's.
forms::Control* controlForWidget(forms::Form& form, GtkWidget* w);
// A backend's badge for reporting the user's input, held while a backend that
// handed it in lives (each backend releases its own hold).
void holdInputBadge(forms::InputBadge badge);
void releaseInputBadge();
// The badge held, or null: no backend, no input.
const forms::InputBadge* inputBadge();
// Hands input about c to the run time once GTK has done with the event, unless
// the form has been unloaded by then.
void postInput(forms::Control& c, std::function<void(forms::Runtime&, forms::InputBadge)> report);
// Redraws the surface that a drawn control (label, click area) is painted on.
void queueContainerDraw(const forms::Control& c);

// While one lives, the backend applies a change the program made: the signals
// GTK raises meanwhile (changed, set-focus) are no user input.
class Applying {
public:
    Applying() { ++depth(); }
    ~Applying() { --depth(); }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
    static bool active() { return depth() > 0; }

private:
    static int& depth();
};

}  // namespace gtkbackend
