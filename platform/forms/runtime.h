// The forms run time: one per program. Backends report input here; the run time
// raises the events in the order the model fixes and reports untrapped errors.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "platform/forms/backend.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"

namespace forms {

class Runtime {
public:
    // The run time made last and not yet destroyed is the current one: a run time
    // made inside another's life gives the current place back when it goes.
    explicit Runtime(Backend& backend, std::u16string appTitle = u"pelmora");
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    static Runtime& current();
    static Runtime* currentOrNull();

    Backend& backend() { return backend_; }
    const std::u16string& appTitle() const { return appTitle_; }

    // Load, show, the first activation, then the main loop until the form is
    // unloaded and no handler runs. The exit status: 0, or 1 after an untrapped error.
    int run(Form& form);
    // Without the main loop (tests drive the events themselves): Load, show, Activate.
    void start(Form& form);
    Form* form() const { return form_; }

    // Runs one event's handler: counts the nesting, reports an untrapped error.
    void dispatch(const std::function<void()>& handler);
    int handlerDepth() const { return depth_; }
    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

    // Focus.
    Control* focus() const { return focus_; }
    void requestFocus(Control* c);  // null: the form itself

    // Input reported by a backend, which alone holds the badge. Each runs
    // inside dispatch().
    void userClick(InputBadge, Control& c);                       // a windowed control or click area
    void userClickAt(InputBadge, Control& container, int x, int y);  // container-relative pixels
    // A button clicked by its own key (space) while it held the focus. The click
    // counts only if the button still holds the focus when it is delivered, and
    // it moves no focus: a key typed at the button must not pull the focus back
    // from the box that took it meanwhile.
    void userKeyClick(InputBadge, Control& c);
    void userFocus(InputBadge, Control* c);                       // the native focus moved
    // A key went down. Its KeyDown and then its character are queued together, so
    // that a DoEvents inside the KeyDown delivers the character before any later
    // key's KeyDown. character is the backend's insertion of the key's character
    // into the focused box (empty: the key types nothing); it runs only if the
    // control that received the KeyDown still holds the focus, and never for Tab
    // or for an Enter that a button answered. A key without a code (0: a dead
    // key) raises no KeyDown; its character alone is queued.
    void userKeyDown(InputBadge, int keyCode, int shift, std::function<void()> character = {});
    void userKeyUp(InputBadge, int keyCode, int shift);  // queued behind the keys before it
    void userActivate(InputBadge, Form& form);

    // The services of the run time.
    void doEvents();
    void unload(Form& form);
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title);
    void beep();
    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer p);

    // Called by the controls when c and what it contains can no longer hold the
    // focus (hidden, disabled): the focus goes to the form itself.
    void focusBarred(Control& c);

private:
    void deliverInput();
    bool keyDown(int keyCode, int shift);  // true: Tab or Enter took the key
    void moveFocus(Control* c, bool native);
    void destroyNative(Form& form);
    void reportAndEnd(const RuntimeError& e);
    Backend& backend_;
    Runtime* previous_;  // current before this one
    std::u16string appTitle_;
    Form* form_ = nullptr;
    Control* focus_ = nullptr;
    int depth_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
    MousePointer pointer_ = MousePointer::Default;
    std::deque<std::function<void()>> input_;  // queued input, oldest first
};

// The run time's global services, as handlers call them.
void DoEvents();
void Unload(Form& form);
void Beep();
void MsgBox(const std::u16string& prompt, int style, const std::u16string& title);

namespace Screen {
float Width();   // twips
float Height();  // twips
forms::MousePointer MousePointer();
void SetMousePointer(forms::MousePointer p);
}  // namespace Screen

namespace App {
win32::HINSTANCE hInstance();
std::u16string Title();
}  // namespace App

}  // namespace forms
