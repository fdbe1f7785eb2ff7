// The engine over WebKitGTK 4.1: registers the view class and the request class,
// sets up the web context, maps the library name "WebKit" to the engine's
// library, and starts the first view's web process. Call once after startGtk,
// before the window is built.
#pragma once
#include <webkit2/webkit2.h>

#include "platform/webkit/com.h"

namespace gtkbackend {

void installEngine();
// The view class's factory, as installEngine registers it (a gtkbackend::WebView).
com::HRESULT createView(com::REFIID riid, void** ppv);
// The program's one web context: its website data live in memory only.
WebKitWebContext* engineContext();

}  // namespace gtkbackend
