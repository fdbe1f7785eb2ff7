// What a backend does for the run time: native I/O only. Every rule about focus,
// events, z-order and unloading lives in the run time, once for all backends.
#pragma once
#include <functional>
#include <string>

#include "platform/forms/badge.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/settings.h"

namespace forms {

enum class MousePointer { Default = 0, Arrow = 1, Hourglass = 11 };

// MsgBox styles (the buttons are always OK here).
constexpr int vbOKOnly = 0;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

struct ScreenInfo {
    int widthPixels = 0;   // the primary monitor
    int heightPixels = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Native windows. create is called for the form first, then for every control
    // in creation order; each already has its HWND.
    virtual void create(Control& c) = 0;
    virtual void destroy(Form& form) = 0;  // the form's window and all below it
    virtual void showForm(Form& form) = 0;
    virtual void geometryChanged(Control& c) = 0;  // form: twips; others: pixels
    virtual void visibilityChanged(Control& c) = 0;
    virtual void zOrderChanged(Control& c) = 0;  // c went to the front of its siblings
    virtual void textChanged(TextBox& t) = 0;     // text or selection, set by the program
    virtual void captionChanged(Control& c) = 0;  // labels and the button
    virtual void pictureChanged(PictureBox& p) = 0;
    virtual void propertyChanged(Control& c, Property p) = 0;
    // The program moved the focus; null: the form itself holds it.
    virtual void focusChanged(Form& form, Control* c) = 0;

    // DoEvents: dispatch every pending event, present what changed on the screen,
    // then wait for the next event: about a millisecond at most after a change
    // (that paces a slide), longer when nothing was pending, as every change a
    // waiting caller looks for arrives as an event.
    virtual void doEvents() = 0;
    // The main loop: wait for and dispatch events until done() holds.
    virtual void runUntil(const std::function<bool()>& done) = 0;

    virtual void messageBox(const std::u16string& prompt, int style, const std::u16string& title) = 0;
    virtual void beep() = 0;
    virtual ScreenInfo screen() = 0;
    virtual void setMousePointer(MousePointer pointer) = 0;
    // The form's window on the screen, for GetWindowRect (the run time places the
    // controls from it).
    virtual win32::RECT formRect(Form& form) = 0;
    virtual void regionChanged(Form& form, win32::HRGN region, bool redraw) = 0;
    virtual void iconChanged(Form& form, win32::WPARAM which, win32::HICON icon) = 0;
    // The per-user settings store behind GetSetting and SaveSetting.
    virtual SettingsStore& settingsStore() = 0;

protected:
    // What a backend shows when it reports the user's input to the run time.
    static Badge<Backend> inputBadge() { return {}; }
};

// The key to the run time's entry points for the user's input.
using InputBadge = Badge<Backend>;

}  // namespace forms
