// The GTK backend as the end-to-end tests see it: it does what the GTK backend
// does, and what that showed goes to the log:
//   msgbox open icon=<type> title=<title> text=<text>   a message dialog was mapped
//   msgbox closed
//   pointer wait over <widget types>   the busy pointer, and the widgets it covers
//   pointer default                    the busy pointer is gone
//   beep
//   window destroyed
//   caption <label>=<text>             the program set a label's caption
//   text <box>=<text> sel=<start>+<length>   the program set a text box's text or selection
//   visible <picture box>=0|1          a picture box was hidden or shown
// (<label> and <box> are a control's name, with (index) for a member of an array).
#pragma once
#include "platform/gtk/gtk_backend.h"

namespace harness {

class ObservedBackend final : public gtkbackend::GtkBackend {
public:
    ObservedBackend();

    void destroy(forms::Form& form) override;
    void visibilityChanged(forms::Control& c) override;
    void textChanged(forms::TextBox& t) override;
    void captionChanged(forms::Control& c) override;
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override;
    void beep() override;
    void setMousePointer(forms::MousePointer pointer) override;

private:
    // Logs "pointer default" once the busy pointer logged last is gone.
    void noteDefaultPointer();
    GdkCursor* busy_ = nullptr;  // the busy cursor last seen; compared, never used
};

}  // namespace harness
