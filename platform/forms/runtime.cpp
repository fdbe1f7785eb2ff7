/*
 * Carries one form from Load to unload and turns backend input into event handlers. Handlers run
 * inside dispatch, which counts nesting and ends the program on an untrapped error. Clicks and
 * focus moves are dispatched as they arrive, while keys wait in a queue that deliverInput drains,
 * also from a DoEvents inside a handler. A handler can unload the form or move the focus, so later
 * steps test that state again. The free functions need a live Runtime.
 */
#include "platform/forms/runtime.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/forms/strings.h"
#include "platform/win32/window.h"

namespace forms {

namespace {
Runtime* gCurrent = nullptr;

// Answers the window API for one native window through the backend.
class NativeHost final : public win32::WindowHost {
public:
    NativeHost(Runtime& rt, Control& c) : rt_(rt), c_(c) {}
    // The form's place plus the offsets of every container on the way.
    win32::RECT screenRect() override {
        Form& f = c_.form();
        win32::RECT r = rt_.backend().formRect(f);
        if (&c_ == &f) return r;
        // With the form at (100, 50), a frame at (10, 20) in it and a box at (5, 5) in the frame,
        // the box starts at (115, 75).
        for (const Control* p = &c_; p != &f; p = p->container()) {
            r.left += p->left();
            r.top += p->top();
        }
        return {r.left, r.top, r.left + c_.width(), r.top + c_.height()};
    }
    void regionChanged(win32::HRGN region, bool redraw) override {
        if (c_.kind() == ControlKind::Form) rt_.backend().regionChanged(static_cast<Form&>(c_), region, redraw);
    }
    void iconChanged(win32::WPARAM which, win32::HICON icon) override {
        if (c_.kind() == ControlKind::Form) rt_.backend().iconChanged(static_cast<Form&>(c_), which, icon);
    }

private:
    Runtime& rt_;
    Control& c_;
};

bool contains(const Control& outer, const Control* inner) {
    // Starts at inner itself, so a control contains itself; a null inner is contained by nothing.
    for (const Control* c = inner; c; c = c->container())
        if (c == &outer) return true;
    return false;
}

bool takesFocusOnClick(const Control& c) {
    return c.kind() == ControlKind::TextBox || c.kind() == ControlKind::CommandButton;
}
}  // namespace

Runtime::Runtime(Backend& backend, std::u16string appTitle)
    : backend_(backend), previous_(gCurrent), appTitle_(std::move(appTitle)) {
    gCurrent = this;
}

Runtime::~Runtime() {
    // In turn, the previous one takes over. For A, B, C made in that order, destroying B first
    // links C to A, so C later hands back to A.
    if (gCurrent == this) {
        gCurrent = previous_;
        return;
    }
    // Destroyed out of turn: the ones made after it skip it.
    for (Runtime* r = gCurrent; r; r = r->previous_)
        if (r->previous_ == this) r->previous_ = previous_;
}

Runtime& Runtime::current() { return *gCurrent; }
Runtime* Runtime::currentOrNull() { return gCurrent; }

void Runtime::dispatch(const std::function<void()>& handler) {
    if (!handler) return;
    ++depth_;
    try {
        handler();
    } catch (const RuntimeError& e) {
        if (!ended_) reportAndEnd(e);
    } catch (const ProgramEnded&) {
    } catch (const std::exception& e) {
        if (!ended_) reportAndEnd(RuntimeError(51, u"Internal error: " + fromUtf8(e.what())));
    }
    // Reached after a caught exception too, so run() can see depth_ return to 0. A caught
    // ProgramEnded goes no further: an outer handler runs on until its own DoEvents throws again.
    --depth_;
}

void Runtime::reportAndEnd(const RuntimeError& e) {
    // The message must come first: messageBox does nothing once the form is unloaded. The form
    // then goes without its Unload event.
    messageBox(u"Run-time error " + fromUtf8(std::to_string(e.number())) + u": " + e.description(), vbCritical,
               appTitle_);
    ended_ = true;
    exitStatus_ = 1;
    if (form_) destroyNative(*form_);
}

void Runtime::destroyNative(Form& form) {
    // A second call does nothing, as when an error in onUnload has already destroyed the form
    // before unload() gets here.
    if (form.unloaded_) return;
    focus_ = nullptr;
    backend_.destroy(form);
    for (auto& c : form.owned_) win32::destroyWindow(c->hwnd_);
    win32::destroyWindow(form.hwnd_);
    form.unloaded_ = true;
}

void Runtime::start(Form& form) {
    form_ = &form;
    auto makeWindow = [&](Control& c) {
        c.host_ = std::make_unique<NativeHost>(*this, c);
        c.hwnd_ = win32::createWindow(c.host_.get());
    };
    // Window handles exist for the form and its windowed controls before the backend creates
    // anything, and so before Load runs.
    makeWindow(form);
    for (auto& c : form.owned_)
        if (c->windowed()) makeWindow(*c);
    form.loaded_ = true;
    backend_.create(form);
    for (auto& c : form.owned_) backend_.create(*c);

    dispatch(form.onLoad);
    if (ended_ || form.unloaded_) return;
    backend_.showForm(form);
    // The first control able to take the focus gets it, before Activate; tabStop is not asked
    // here, unlike in keyDown.
    for (Control* c : form.tabOrder)
        if (c->canFocus()) {
            dispatch([&] { requestFocus(c); });
            break;
        }
    if (ended_ || form.unloaded_) return;
    dispatch(form.onActivate);
}

int Runtime::run(Form& form) {
    start(form);
    // An unload inside a handler leaves that handler running, so the loop waits for depth 0; an
    // ended program does not wait.
    backend_.runUntil([&] { return ended_ || (form.unloaded_ && depth_ == 0); });
    return exitStatus_;
}

// The holder is recorded before the native focus moves, so that the backend's
// echo of the move finds it in place.
void Runtime::moveFocus(Control* c, bool native) {
    Control* prev = focus_;
    focus_ = c;
    if (native) backend_.focusChanged(*form_, c);
    if (prev && prev->onLostFocus) dispatch(prev->onLostFocus);
    // LostFocus may have moved the focus on: if it asked for C during a move from A to B, B gets
    // no GotFocus here.
    if (c && focus_ == c && c->onGotFocus) dispatch(c->onGotFocus);
}

void Runtime::requestFocus(Control* c) {
    if (!form_ || form_->unloaded_ || c == focus_) return;
    moveFocus(c, true);
}

void Runtime::focusBarred(Control& c) {
    if (focus_ && contains(c, focus_)) requestFocus(nullptr);
}

void Runtime::userFocus(InputBadge, Control* c) {
    // The backend's echo of a move made by moveFocus ends here, since focus_ already holds c.
    if (!form_ || form_->unloaded_ || c == focus_) return;
    dispatch([&] { moveFocus(c, false); });
}

void Runtime::userClick(InputBadge, Control& c) {
    // A disabled control takes no clicks, whichever backend reported one.
    if (c.form().unloaded() || !c.enabled()) return;
    dispatch([&] {
        if (takesFocusOnClick(c) && c.canFocus() && focus_ != &c) requestFocus(&c);
        // The focus handlers just run may have hidden the control, so shown() is asked only now.
        if (c.onClick && c.shown()) dispatch(c.onClick);
    });
}

void Runtime::userKeyClick(InputBadge, Control& c) {
    if (c.form().unloaded() || !c.enabled() || focus_ != &c || !c.shown()) return;
    dispatch(c.onClick);
}

namespace {
bool hit(const Control& c, int x, int y) {
    return c.visible() && x >= c.left() && y >= c.top() && x < c.left() + c.width() && y < c.top() + c.height();
}
}  // namespace

void Runtime::userClickAt(InputBadge key, Control& container, int x, int y) {
    Control* target = &container;
    for (bool descended = true; descended;) {
        descended = false;
        // Windowed children lie over the container's own surface and its click areas.
        for (Control* c : target->children())
            if (c->windowed() && hit(*c, x, y)) {
                // From here x and y count from the child's corner: a click at (50, 40) on a box at
                // (30, 10) becomes (20, 30) for its children.
                x -= c->left();
                y -= c->top();
                target = c;
                descended = true;
                break;
            }
        if (descended) continue;
        for (Control* c : target->children())
            if (!c->windowed() && hit(*c, x, y)) {
                target = c;
                break;
            }
    }
    // Nothing hit leaves the innermost container as target. If the target is disabled the click is
    // lost, not passed to what lies beneath.
    userClick(key, *target);
}

// Queued input leaves in arrival order; an entry that pumps events delivers the
// next ones inside it, as nested handlers.
void Runtime::deliverInput() {
    while (!input_.empty()) {
        // Taken off the queue before it runs, or a nested deliverInput would run the same entry
        // again.
        auto next = std::move(input_.front());
        input_.pop_front();
        next();
    }
}

void Runtime::userKeyDown(InputBadge, int keyCode, int shift, std::function<void()> character) {
    if (!form_ || form_->unloaded_) return;
    struct Key {
        Control* target = nullptr;
        bool taken = false;
    };
    // Shared by both queue entries, so the character can learn what became of its KeyDown.
    auto key = std::make_shared<Key>();
    key->target = focus_;
    if (keyCode)
        input_.push_back([this, key, keyCode, shift] {
            if (!form_ || form_->unloaded_) return;
            key->target = focus_;
            dispatch([&] { key->taken = keyDown(keyCode, shift); });
        });
    if (character)
        input_.push_back([this, key, character = std::move(character)] {
            if (!form_ || form_->unloaded_ || key->taken || focus_ != key->target) return;
            dispatch(character);
        });
    deliverInput();
}

bool Runtime::keyDown(int keyCode, int shift) {
    Form& f = *form_;
    if (keyCode == vbKeyTab) {
        auto& order = f.tabOrder;
        if (order.empty()) return true;
        auto it = std::find(order.begin(), order.end(), focus_);
        // Without a focused control in the order, start is the last index, so Tab steps to index
        // 0.
        size_t start = it == order.end() ? order.size() - 1 : size_t(it - order.begin());
        size_t n = order.size();
        for (size_t step = 1; step <= n; ++step) {
            // With n = 4 and start = 0, Shift+Tab gives (0 + 4 - 1) % 4 = 3. The last step, n,
            // comes back to start itself.
            size_t i = (shift & vbShiftMask) ? (start + n - step % n) % n : (start + step) % n;
            Control* c = order[i];
            if (c->tabStop() && c->canFocus()) {
                requestFocus(c);
                return true;
            }
        }
        return true;
    }
    if (f.keyPreview && f.onFormKeyDown) {
        dispatch([&] { f.onFormKeyDown(keyCode, shift); });
        if (f.unloaded_) return true;
    }
    if (keyCode == vbKeyReturn) {
        // A focused button answers Enter itself; anywhere else the default button does.
        Control* button = focus_ && focus_->kind() == ControlKind::CommandButton ? focus_ : f.defaultButton;
        if (button && button->enabled() && button->onClick) {
            dispatch(button->onClick);
            return true;
        }
    }
    // Read after the preview handler, which may have moved the focus. The false below lets the
    // character follow even when a KeyDown handler ran.
    Control* target = focus_;
    if (target && target->onKeyDown) dispatch([&] { target->onKeyDown(keyCode, shift); });
    return false;
}

void Runtime::userKeyUp(InputBadge, int keyCode, int shift) {
    if (!form_ || form_->unloaded_) return;
    input_.push_back([this, keyCode, shift] {
        if (!form_ || form_->unloaded_) return;
        dispatch([&] {
            Form& f = *form_;
            if (f.keyPreview && f.onFormKeyUp) {
                dispatch([&] { f.onFormKeyUp(keyCode, shift); });
                if (f.unloaded_) return;
            }
            Control* target = focus_;
            if (target && target->onKeyUp) dispatch([&] { target->onKeyUp(keyCode, shift); });
        });
    });
    deliverInput();
}

void Runtime::userActivate(InputBadge, Form& form) {
    if (form.unloaded_) return;
    dispatch(form.onActivate);
}

void Runtime::doEvents() {
    // Throwing unwinds the calling handler to its dispatch, so code after its DoEvents does not
    // run once the program has ended.
    if (ended_) throw ProgramEnded{};
    if (!form_ || form_->unloaded_) return;
    deliverInput();
    backend_.doEvents();
    if (ended_) throw ProgramEnded{};
}

void Runtime::unload(Form& form) {
    if (form.unloaded_ || !form.loaded_) return;
    dispatch(form.onUnload);
    destroyNative(form);
}

void Runtime::messageBox(const std::u16string& prompt, int style, const std::u16string& title) {
    if (!form_ || form_->unloaded_) return;
    backend_.messageBox(prompt, style, title);
}

void Runtime::beep() {
    if (form_ && !form_->unloaded_) backend_.beep();
}

void Runtime::setMousePointer(MousePointer p) {
    pointer_ = p;
    if (form_ && !form_->unloaded_) backend_.setMousePointer(p);
}

void DoEvents() { Runtime::current().doEvents(); }
void Unload(Form& form) { Runtime::current().unload(form); }
void Beep() { Runtime::current().beep(); }
void MsgBox(const std::u16string& prompt, int style, const std::u16string& title) {
    Runtime::current().messageBox(prompt, style, title);
}

namespace Screen {
float Width() { return float(Runtime::current().backend().screen().widthPixels * kTwipsPerPixel); }
float Height() { return float(Runtime::current().backend().screen().heightPixels * kTwipsPerPixel); }
forms::MousePointer MousePointer() { return Runtime::current().mousePointer(); }
void SetMousePointer(forms::MousePointer p) { Runtime::current().setMousePointer(p); }
}  // namespace Screen

namespace App {
namespace {
int gModule;
}
// The address of gModule serves as a unique non-null handle; its value is never read.
win32::HINSTANCE hInstance() { return reinterpret_cast<win32::HINSTANCE>(&gModule); }
std::u16string Title() { return Runtime::current().appTitle(); }
}  // namespace App

}  // namespace forms
