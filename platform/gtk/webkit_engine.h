// The engine over WebKitGTK 4.1: registers the view class and the request class,
// sets up the web context, maps the library name "WebKit" to the engine's
// library, and starts the first view's web process. Call once after startGtk,
// before the window is built.
#pragma once
#include "platform/webkit/com.h"

namespace gtkbackend {

void installEngine();
// The view class's factory, as installEngine registers it (a gtkbackend::WebView).
com::HRESULT createView(com::REFIID riid, void** ppv);

}  // namespace gtkbackend
