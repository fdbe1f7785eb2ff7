/*
 * Turns each control line into a call on the main window, dispatched through the run time; a line
 * that matches no command is ignored.
 */
#include "app/test_control.h"

#include "platform/forms/strings.h"
#include "platform/gtk/test_hooks.h"

namespace app {

void startTestControl(forms::Runtime& runtime, browser::MainForm& form) {
    // Both are held by reference, so they must outlive the control.
    gtkbackend::testhooks::startControl([&runtime, &form](const std::string& line) {
        if (form.unloaded()) return;
        if (line.rfind("load ", 0) == 0) {
            std::u16string url = forms::fromUtf8(line.substr(5));
            runtime.dispatch([&form, url] { form.loadPage(url, false); });
        } else if (line == "back") {
            runtime.dispatch([&form] { form.imgBack_Click(); });
        } else if (line == "forward") {
            runtime.dispatch([&form] { form.imgForward_Click(); });
        }
    });
}

}  // namespace app
