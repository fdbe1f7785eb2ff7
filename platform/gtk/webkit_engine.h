// The engine over WebKitGTK 4.1: registers the view class and the request class,
// sets up the web context, and maps the library name "WebKit" to the engine's
// library. Call once after gtk_init, before the view is made.
#pragma once

namespace gtkbackend {

void installEngine();

}  // namespace gtkbackend
