/*
 * Plays the user for the run time: input goes straight into forms::Runtime or a text box, either
 * at once or from a script that doEvents() works through. Each doEvents() advances the pump count
 * and then runs what has come due, and an action may itself script more or pump again. Calls made
 * on the backend are kept as records.
 */
#include "platform/sim/sim_backend.h"

#include "platform/win32/window.h"

namespace sim {

SimBackend::SimBackend() = default;
SimBackend::~SimBackend() = default;

// The due pump is absolute: at pumps == 3, n == 1 gives 4, which the next doEvents() reaches
// before it looks. The sum must not be 0, as that marks a conditional entry.
void SimBackend::atPump(int n, Action action) { scripted_.push_back({pumps + n, nullptr, std::move(action)}); }

void SimBackend::when(std::function<bool()> cond, Action action) {
    scripted_.push_back({0, std::move(cond), std::move(action)});
}

void SimBackend::runDue() {
    // Take due entries out first: an action may script more, or pump again.
    for (size_t i = 0; i < scripted_.size();) {
        Scripted& s = scripted_[i];
        // At or past the due pump, not just equal: if two entries are due at 4 and the first pumps
        // again, the second runs in the nested pump, number 5.
        bool due = s.pump ? pumps >= s.pump : s.cond();
        if (!due) {
            ++i;
            continue;
        }
        // The action is moved out before the erase, which ends the life of what s refers to.
        Action a = std::move(s.action);
        scripted_.erase(scripted_.begin() + long(i));
        a();
        // The action may have changed the list, so the scan starts over; an earlier entry whose
        // condition now holds still runs in this pump.
        i = 0;
    }
}

void SimBackend::doEvents() {
    ++pumps;
    runDue();
}

void SimBackend::runUntil(const std::function<bool()>& done) {
    // With nothing left to deliver the program would wait for the user: return.
    while (!done() && !scripted_.empty()) doEvents();
}

void SimBackend::click(forms::Control& c) { forms::Runtime::current().userClick(inputBadge(), c); }

void SimBackend::keyClick(forms::Control& button) { forms::Runtime::current().userKeyClick(inputBadge(), button); }

void SimBackend::clickAt(forms::Control& container, int x, int y) {
    forms::Runtime::current().userClickAt(inputBadge(), container, x, y);
}

void SimBackend::keyDown(int keyCode, int shift, std::function<void()> character) {
    forms::Runtime::current().userKeyDown(inputBadge(), keyCode, shift, std::move(character));
}

void SimBackend::keyUp(int keyCode, int shift) { forms::Runtime::current().userKeyUp(inputBadge(), keyCode, shift); }

void SimBackend::edit(forms::TextBox& box, std::u16string text, int selStart, int selLength) {
    box.userEdited(inputBadge(), std::move(text), selStart, selLength);
}

void SimBackend::nativeFocus(forms::Control* c) { forms::Runtime::current().userFocus(inputBadge(), c); }

void SimBackend::activate(forms::Form& form) { forms::Runtime::current().userActivate(inputBadge(), form); }

void SimBackend::key(int keyCode, int shift) {
    keyDown(keyCode, shift);
    keyUp(keyCode, shift);
}

void SimBackend::type(forms::TextBox& box, std::u16string_view text) {
    for (char16_t ch : text) typeOne(box, ch);
}

// Stops at the shorter of text and pumps. The box is held by reference until its characters are
// delivered, so it must live that long.
void SimBackend::typeAt(forms::TextBox& box, std::u16string_view text, const std::vector<int>& pumps) {
    for (size_t i = 0; i < text.size() && i < pumps.size(); ++i) {
        char16_t ch = text[i];
        atPump(pumps[i], [this, &box, ch] { typeOne(box, ch); });
    }
}

void SimBackend::typeOne(forms::TextBox& box, char16_t ch) {
    forms::KeyStroke k = forms::keyForCharacter(ch);
    keyDown(k.keyCode, k.shift, [this, &box, ch] {
        // Asked at delivery, not when the key goes down, because a key handler may have moved the
        // focus in between.
        if (forms::Runtime::current().focus() != &box) return;
        // Typing replaces the selection, as a text box does.
        std::u16string t = box.text();
        size_t start = size_t(box.selStart());
        // With "hello", start 1 and length 3, typing x gives "hxo" and the caret at 2; an empty
        // selection just inserts.
        t.replace(start, size_t(box.selLength()), 1, ch);
        edit(box, t, int(start) + 1, 0);
    });
    keyUp(k.keyCode, k.shift);
}

win32::LRESULT SimBackend::pointerAt(int screenX, int screenY) {
    if (!form_) return 0;
    return win32::SendMessageA(form_->hWnd(), win32::WM_NCHITTEST, 0, win32::MAKELPARAM(screenX, screenY));
}

void SimBackend::create(forms::Control& c) {
    if (c.kind() == forms::ControlKind::Form) form_ = &static_cast<forms::Form&>(c);
}

void SimBackend::messageBox(const std::u16string& prompt, int style, const std::u16string& title) {
    MessageBoxRecord r{prompt, style, title, pointer};
    messageBoxes.push_back(r);
    // The handler gets the local record, not the one in the vector, which a nested message box
    // could move.
    if (onMessageBox) onMessageBox(r);
}

}  // namespace sim
