// A headless, deterministic backend. Everything the run time asks of it is recorded;
// input is scripted and delivered inside DoEvents, so nested handlers can be staged.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/backend.h"
#include "platform/forms/runtime.h"
#include "platform/sim/sim_settings.h"

namespace sim {

struct MessageBoxRecord {
    std::u16string prompt;
    int style = 0;
    std::u16string title;
    forms::MousePointer pointer = forms::MousePointer::Default;  // while it was shown
};

class SimBackend : public forms::Backend {
public:
    SimBackend();
    ~SimBackend() override;

    // --- What was asked of the backend.
    std::vector<MessageBoxRecord> messageBoxes;
    int beeps = 0;
    forms::MousePointer pointer = forms::MousePointer::Default;
    std::vector<forms::MousePointer> pointerChanges;
    int pumps = 0;  // DoEvents calls that reached the backend
    bool formShown = false;
    bool formDestroyed = false;
    win32::HRGN region = nullptr;  // the form's region, owned by its window
    std::vector<std::pair<win32::WPARAM, win32::HICON>> iconsSet;
    std::vector<forms::Control*> programFocus;  // focusChanged calls, null for the form
    forms::ScreenInfo screenInfo{1280, 1024};
    SimSettings settings;  // the store behind GetSetting and SaveSetting

    // Called after every geometry change of a control or the form.
    std::function<void(forms::Control&)> onGeometry;
    // Runs while a message box is shown (the box is modal: the caller waits).
    std::function<void(const MessageBoxRecord&)> onMessageBox;

    // --- Scripted input, delivered inside DoEvents.
    using Action = std::function<void()>;
    // At the n-th DoEvents from now (1 = the next one).
    void atPump(int n, Action action);
    // At the first DoEvents at which cond holds.
    void when(std::function<bool()> cond, Action action);
    bool pendingInput() const { return !scripted_.empty(); }

    // --- Input, delivered at once through the run time.
    void click(forms::Control& c);
    void clickAt(forms::Control& container, int x, int y);
    void key(int keyCode, int shift = 0);  // down and up; the key types nothing
    void keyDown(int keyCode, int shift = 0);
    void keyUp(int keyCode, int shift = 0);
    // Types each character in turn, each key handled before the next comes: its
    // key goes down (its character then replaces the box's selection) and up.
    void type(forms::TextBox& box, std::u16string_view text);
    // Types text[i] at the pumps[i]-th DoEvents from now (the same pump for
    // several: they arrive together, in order).
    void typeAt(forms::TextBox& box, std::u16string_view text, const std::vector<int>& pumps);
    // The pointer at a screen position: a hit test through the form's window procedure.
    win32::LRESULT pointerAt(int screenX, int screenY);

    // --- forms::Backend
    void create(forms::Control& c) override;
    void destroy(forms::Form& form) override;
    void showForm(forms::Form& form) override;
    void geometryChanged(forms::Control& c) override;
    void visibilityChanged(forms::Control& c) override;
    void zOrderChanged(forms::Control& c) override;
    void textChanged(forms::TextBox& t) override;
    void captionChanged(forms::Control& c) override;
    void pictureChanged(forms::PictureBox& p) override;
    void focusChanged(forms::Form& form, forms::Control* c) override;
    void doEvents() override;
    void runUntil(const std::function<bool()>& done) override;
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override;
    void beep() override;
    forms::ScreenInfo screen() override;
    void setMousePointer(forms::MousePointer p) override;
    win32::RECT screenRect(forms::Control& c) override;
    void regionChanged(forms::Form& form, win32::HRGN region, bool redraw) override;
    void iconChanged(forms::Form& form, win32::WPARAM which, win32::HICON icon) override;
    forms::SettingsStore& settingsStore() override { return settings; }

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
