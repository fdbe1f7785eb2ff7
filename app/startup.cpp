#include "app/startup.h"

#include <gtk/gtk.h>

#include "app/resources.h"
#include "platform/gtk/webkit_engine.h"

namespace app {

int run(int argc, char** argv, Registrations& registrations) {
    // The window's region, its place on the screen and the hit test's screen
    // coordinates need X11 (XWayland on a Wayland desktop).
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    registerResources();
    gtkbackend::GtkBackend gtk;
    gtkbackend::installEngine();
    registrations.registerClasses();
    forms::Runtime runtime(registrations.backend(gtk), u"pelmora");
    browser::MainForm form;
    registrations.started(runtime, form);
    return runtime.run(form);
}

}  // namespace app
