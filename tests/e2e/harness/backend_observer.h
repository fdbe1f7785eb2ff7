// The GTK backend as the end-to-end tests see it: every call goes on to the GTK
// backend unchanged, and what it showed goes to the log:
//   msgbox open icon=<type> title=<title> text=<text>   a message dialog was mapped
//   msgbox closed
//   pointer wait over <widget types>   the busy pointer, and the widgets it covers
//   pointer default                    the busy pointer is gone
//   beep
//   window destroyed
#pragma once
#include "platform/gtk/gtk_backend.h"

namespace harness {

class ObservedBackend final : public forms::Backend {
public:
    explicit ObservedBackend(gtkbackend::GtkBackend& gtk);

    void create(forms::Control& c) override;
    void destroy(forms::Form& form) override;
    void showForm(forms::Form& form) override { gtk_.showForm(form); }
    void geometryChanged(forms::Control& c) override { gtk_.geometryChanged(c); }
    void visibilityChanged(forms::Control& c) override { gtk_.visibilityChanged(c); }
    void zOrderChanged(forms::Control& c) override { gtk_.zOrderChanged(c); }
    void textChanged(forms::TextBox& t) override { gtk_.textChanged(t); }
    void captionChanged(forms::Control& c) override { gtk_.captionChanged(c); }
    void pictureChanged(forms::PictureBox& p) override { gtk_.pictureChanged(p); }
    void focusChanged(forms::Form& form, forms::Control* c) override { gtk_.focusChanged(form, c); }
    void doEvents() override { gtk_.doEvents(); }
    void runUntil(const std::function<bool()>& done) override { gtk_.runUntil(done); }
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override;
    void beep() override;
    forms::ScreenInfo screen() override { return gtk_.screen(); }
    void setMousePointer(forms::MousePointer pointer) override;
    win32::RECT screenRect(forms::Control& c) override { return gtk_.screenRect(c); }
    void regionChanged(forms::Form& form, win32::HRGN region, bool redraw) override {
        gtk_.regionChanged(form, region, redraw);
    }
    void iconChanged(forms::Form& form, win32::WPARAM which, win32::HICON icon) override {
        gtk_.iconChanged(form, which, icon);
    }
    forms::SettingsStore& settingsStore() override { return gtk_.settingsStore(); }

private:
    GtkWidget* window() const;
    // Logs "pointer default" once the busy pointer logged last is gone.
    void noteDefaultPointer();
    gtkbackend::GtkBackend& gtk_;
    forms::Form* form_ = nullptr;
    GdkCursor* busy_ = nullptr;  // the busy cursor last seen; compared, never used
};

}  // namespace harness
