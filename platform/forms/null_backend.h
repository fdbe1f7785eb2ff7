// A backend that does nothing for every entry: no window, no input, an empty
// settings store. Recording backends override only what they record.
#pragma once
#include <memory>

#include "platform/forms/backend.h"

namespace forms {

class NullBackend : public Backend {
public:
    NullBackend();
    ~NullBackend() override;

    void create(Control&) override {}
    void destroy(Form&) override {}
    void showForm(Form&) override {}
    void geometryChanged(Control&) override {}
    void visibilityChanged(Control&) override {}
    void zOrderChanged(Control&) override {}
    void textChanged(TextBox&) override {}
    void captionChanged(Control&) override {}
    void pictureChanged(PictureBox&) override {}
    void propertyChanged(Control&, Property) override {}
    void focusChanged(Form&, Control*) override {}
    void doEvents() override {}
    // Nothing ever arrives: returns at once.
    void runUntil(const std::function<bool()>&) override {}
    void messageBox(const std::u16string&, int, const std::u16string&) override {}
    void beep() override {}
    ScreenInfo screen() override { return {}; }
    void setMousePointer(MousePointer) override {}
    // Where the form's own twips put it.
    win32::RECT formRect(Form& form) override;
    void regionChanged(Form&, win32::HRGN, bool) override {}
    void iconChanged(Form&, win32::WPARAM, win32::HICON) override {}
    // Keeps nothing: every value reads as missing.
    SettingsStore& settingsStore() override;

private:
    class NoSettings;
    std::unique_ptr<NoSettings> settings_;
};

}  // namespace forms
