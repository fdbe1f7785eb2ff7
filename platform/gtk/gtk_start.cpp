#include "platform/gtk/gtk_start.h"

#include <gtk/gtk.h>

#include "platform/gtk/phases.h"

namespace gtkbackend {

void startGtk(int* argc, char*** argv) {
    // Everything is drawn in software (the view's acceleration policy is NEVER):
    // GDK's probing of GL visuals and the engine's DMA-BUF renderer only cost
    // start-up time, and the page looks the same without them. A value the user
    // set wins (the last argument).
    g_setenv("GDK_GL", "disable", FALSE);
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    // The window's region, its place on the screen and the hit test's screen
    // coordinates need X11 (XWayland on a Wayland desktop).
    gdk_set_allowed_backends("x11");
    gtk_init(argc, argv);
    phases::mark("gtk started");
}

}  // namespace gtkbackend
