#include "app/startup.h"

#include "app/resources.h"
#include "platform/gtk/gtk_start.h"
#include "platform/gtk/webkit_engine.h"

namespace app {

int run(int argc, char** argv, Registrations& registrations) {
    gtkbackend::startGtk(&argc, &argv);
    registerResources();
    // The engine first: its web process starts while the window is built.
    gtkbackend::installEngine();
    registrations.registerClasses();
    std::unique_ptr<gtkbackend::GtkBackend> gtk = registrations.makeBackend();
    forms::Runtime runtime(*gtk, u"pelmora");
    browser::MainForm form;
    registrations.started(runtime, form);
    return runtime.run(form);
}

}  // namespace app
