// The program: the main window on the GTK backend and the WebKitGTK engine.
#include <gtk/gtk.h>

#include "app/test_control.h"
#include "browser/main_form.h"
#include "platform/forms/runtime.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/webkit_engine.h"

int main(int argc, char** argv) {
    // The window's region, its place on the screen and the hit test's screen
    // coordinates need X11 (XWayland on a Wayland desktop).
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    gtkbackend::GtkBackend backend;
    gtkbackend::installEngine();
    forms::Runtime runtime(backend, u"pelmora");
    browser::MainForm form;
    app::startTestControl(runtime, form);
    return runtime.run(form);
}
