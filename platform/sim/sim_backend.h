// A headless, deterministic backend. Everything the run time asks of it is recorded;
// input is scripted and delivered inside DoEvents, so nested handlers can be staged.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/null_backend.h"
#include "platform/forms/runtime.h"
#include "platform/sim/sim_settings.h"

namespace sim {

struct MessageBoxRecord {
    std::u16string prompt;
    int style = 0;
    std::u16string title;
    forms::MousePointer pointer = forms::MousePointer::Default;  // while it was shown
};

class SimBackend : public forms::NullBackend {
public:
    SimBackend();
    ~SimBackend() override;

    // --- What was asked of the backend, each record beside the entry that keeps it.
    std::vector<MessageBoxRecord> messageBoxes;
    // Runs while a message box is shown (the box is modal: the caller waits).
    std::function<void(const MessageBoxRecord&)> onMessageBox;
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override;

    int beeps = 0;
    void beep() override { ++beeps; }

    forms::MousePointer pointer = forms::MousePointer::Default;
    std::vector<forms::MousePointer> pointerChanges;
    void setMousePointer(forms::MousePointer p) override {
        pointer = p;
        pointerChanges.push_back(p);
    }

    bool formShown = false;
    void showForm(forms::Form&) override { formShown = true; }
    bool formDestroyed = false;
    void destroy(forms::Form&) override {
        formDestroyed = true;
        region = nullptr;
    }

    win32::HRGN region = nullptr;  // the form's region, owned by its window
    void regionChanged(forms::Form&, win32::HRGN r, bool) override { region = r; }
    std::vector<std::pair<win32::WPARAM, win32::HICON>> iconsSet;
    void iconChanged(forms::Form&, win32::WPARAM which, win32::HICON icon) override {
        iconsSet.emplace_back(which, icon);
    }

    std::vector<forms::Control*> programFocus;  // focusChanged calls, null for the form
    void focusChanged(forms::Form&, forms::Control* c) override { programFocus.push_back(c); }

    struct PropertyChange {
        const forms::Control* control;
        forms::Property property;
        bool operator==(const PropertyChange&) const = default;
    };
    std::vector<PropertyChange> propertyChanges;
    void propertyChanged(forms::Control& c, forms::Property p) override { propertyChanges.push_back({&c, p}); }

    // Called after every geometry change of a control or the form.
    std::function<void(forms::Control&)> onGeometry;
    void geometryChanged(forms::Control& c) override {
        if (onGeometry) onGeometry(c);
    }

    forms::ScreenInfo screenInfo{1280, 1024};
    forms::ScreenInfo screen() override { return screenInfo; }
    SimSettings settings;  // the store behind GetSetting and SaveSetting
    forms::SettingsStore& settingsStore() override { return settings; }

    // --- Scripted input, delivered inside DoEvents.
    using Action = std::function<void()>;
    // At the n-th DoEvents from now (1 = the next one).
    void atPump(int n, Action action);
    // At the first DoEvents at which cond holds.
    void when(std::function<bool()> cond, Action action);
    bool pendingInput() const { return !scripted_.empty(); }
    int pumps = 0;  // DoEvents calls that reached the backend
    void doEvents() override;
    // With nothing left to deliver the program would wait for the user: returns.
    void runUntil(const std::function<bool()>& done) override;

    // --- Input, delivered at once through the run time.
    void click(forms::Control& c);
    void clickAt(forms::Control& container, int x, int y);
    // A button's own key (space) clicked it, as a native button reports it.
    void keyClick(forms::Control& button);
    void key(int keyCode, int shift = 0);  // down and up; the key types nothing
    // character: what the key types, run when the run time delivers it.
    void keyDown(int keyCode, int shift = 0, std::function<void()> character = {});
    void keyUp(int keyCode, int shift = 0);
    // The user's edit of a box's text or selection, as a native box reports it.
    void edit(forms::TextBox& box, std::u16string text, int selStart, int selLength);
    // The native focus moved (null: to no control), as a native window reports it.
    void nativeFocus(forms::Control* c);
    // The window became active again.
    void activate(forms::Form& form);
    // Types each character in turn, each key handled before the next comes: its
    // key goes down (its character then replaces the box's selection) and up. A
    // character that finds the focus elsewhere than in box is lost, as a real
    // keyboard's would be: it types into whatever holds the focus.
    void type(forms::TextBox& box, std::u16string_view text);
    // Types text[i] at the pumps[i]-th DoEvents from now (the same pump for
    // several: they arrive together, in order).
    void typeAt(forms::TextBox& box, std::u16string_view text, const std::vector<int>& pumps);
    // The pointer at a screen position: a hit test through the form's window procedure.
    win32::LRESULT pointerAt(int screenX, int screenY);
    void create(forms::Control& c) override;

private:
    struct Scripted {
        int pump;  // 0: conditional
        std::function<bool()> cond;
        Action action;
    };
    void runDue();
    void typeOne(forms::TextBox& box, char16_t ch);
    std::vector<Scripted> scripted_;
    forms::Form* form_ = nullptr;
};

}  // namespace sim
