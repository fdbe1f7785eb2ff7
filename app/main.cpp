// The program: the main window on the GTK backend and the WebKitGTK engine.
#include "app/startup.h"

int main(int argc, char** argv) {
    app::Registrations nothing;
    return app::run(argc, argv, nothing);
}
