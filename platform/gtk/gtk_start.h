// Starts GTK the way the program needs it; every executable that runs the
// program's window calls this instead of gtk_init.
#pragma once

namespace gtkbackend {

void startGtk(int* argc, char*** argv);

}  // namespace gtkbackend
