// The forms backend over GTK 3 on GDK's X11 backend. Make one after gtk_init.
#pragma once
#include <memory>
#include <vector>

#include "platform/forms/backend.h"
#include "platform/gtk/busy_pointer.h"
#include "platform/gtk/native.h"
#include "platform/gtk/settings_file.h"

namespace gtkbackend {

class FormWindow;

// Not final: the end-to-end tests' backend observes it by overriding entries.
class GtkBackend : public forms::Backend {
public:
    GtkBackend();
    ~GtkBackend() override;

    void create(forms::Control& c) override;
    void destroy(forms::Form& form) override;
    void showForm(forms::Form& form) override;
    void geometryChanged(forms::Control& c) override;
    void visibilityChanged(forms::Control& c) override;
    void zOrderChanged(forms::Control& c) override;
    void textChanged(forms::TextBox& t) override;
    void captionChanged(forms::Control& c) override;
    void pictureChanged(forms::PictureBox& p) override;
    void propertyChanged(forms::Control& c, forms::Property p) override;
    void focusChanged(forms::Form& form, forms::Control* c) override;
    void doEvents() override;
    void runUntil(const std::function<bool()>& done) override;
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override;
    void beep() override;
    forms::ScreenInfo screen() override;
    void setMousePointer(forms::MousePointer pointer) override;
    win32::RECT formRect(forms::Form& form) override;
    void regionChanged(forms::Form& form, win32::HRGN region, bool redraw) override;
    void iconChanged(forms::Form& form, win32::WPARAM which, win32::HICON icon) override;
    forms::SettingsStore& settingsStore() override { return settings_; }

protected:
    GtkWidget* window() const;

private:
    std::unique_ptr<FormWindow> form_;
    // The other controls' native objects, until the form's window is destroyed.
    std::vector<std::unique_ptr<Native>> natives_;
    BusyPointer busy_;
    SettingsFile settings_{SettingsFile::userConfigDir()};
    // The program changed what the window shows since the last DoEvents.
    bool changed_ = false;
};

}  // namespace gtkbackend
