// The program's start-up, shared by the program and by the end-to-end tests'
// executable: they differ only by what they register here.
#pragma once
#include <memory>

#include "browser/main_form.h"
#include "platform/forms/backend.h"
#include "platform/forms/runtime.h"
#include "platform/gtk/gtk_backend.h"

namespace app {

// What a start-up adds to the program; the program itself adds nothing.
class Registrations {
public:
    virtual ~Registrations() = default;
    // After the engine's classes: may register classes over them.
    virtual void registerClasses() {}
    // The backend the run time talks to, made after GTK has started: the GTK
    // backend, or one that observes it.
    virtual std::unique_ptr<gtkbackend::GtkBackend> makeBackend() { return std::make_unique<gtkbackend::GtkBackend>(); }
    // Once the main window exists, before the main loop.
    virtual void started(forms::Runtime&, browser::MainForm&) {}
};

// Starts GTK, the engine and the main window and runs the main loop; answers
// the exit status.
int run(int argc, char** argv, Registrations& registrations);

}  // namespace app
