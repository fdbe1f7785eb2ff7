/*
 * Links controls, window handles and GTK widgets, and holds the process-wide state for reporting
 * input: the Applying depth and the held badge. A signal handler gives its report to postInput,
 * which queues it and looks up the run time and the badge only when the queued call runs.
 */
#include "platform/gtk/native.h"

#include <map>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/gtk/event_pump.h"

namespace gtkbackend {

// A count, not a flag, so scopes can nest: when an inner one ends, the depth goes from 2 to 1 and
// active() still holds.
int& Applying::depth() {
    static int d = 0;
    return d;
}

Native* nativeOf(const forms::Control& c) { return static_cast<Native*>(c.native); }

namespace {
std::map<win32::HWND, Native*>& windows() {
    static std::map<win32::HWND, Native*> w;
    return w;
}
}  // namespace

void registerWindow(win32::HWND hWnd, Native* n) { windows()[hWnd] = n; }
void unregisterWindow(win32::HWND hWnd) { windows().erase(hWnd); }
Native* nativeForWindow(win32::HWND hWnd) {
    auto it = windows().find(hWnd);
    return it == windows().end() ? nullptr : it->second;
}

GtkWidget* parentSurface(const forms::Control& c) {
    if (!c.container()) return nullptr;
    Native* n = nativeOf(*c.container());
    return n ? n->surface : nullptr;
}

forms::Control* controlForWidget(forms::Form& form, GtkWidget* w) {
    if (!w) return nullptr;
    for (auto& c : form.controls()) {
        Native* n = nativeOf(*c);
        if (n && (n->outer == w || n->inner == w)) return c.get();
    }
    return nullptr;
}

namespace {
std::optional<forms::InputBadge>& heldBadge() {
    static std::optional<forms::InputBadge> b;
    return b;
}
int gHolds = 0;
}  // namespace

void holdInputBadge(forms::InputBadge badge) {
    ++gHolds;
    heldBadge() = badge;
}

void releaseInputBadge() {
    // With two backends alive the first release leaves one hold, and the badge stays until the
    // second.
    if (--gHolds == 0) heldBadge().reset();
}

const forms::InputBadge* inputBadge() { return heldBadge() ? &*heldBadge() : nullptr; }

void postInput(forms::Control& c, std::function<void(forms::Runtime&, forms::InputBadge)> report) {
    // The queued call keeps the bare address and reads the form through it, so the control object
    // has to exist until the call has run.
    forms::Control* control = &c;
    post([control, report = std::move(report)] {
        forms::Runtime* rt = forms::Runtime::currentOrNull();
        const forms::InputBadge* badge = inputBadge();
        if (rt && badge && !control->form().unloaded()) report(*rt, *badge);
    });
}

void queueContainerDraw(const forms::Control& c) {
    if (GtkWidget* s = parentSurface(c)) gtk_widget_queue_draw(s);
}

}  // namespace gtkbackend
