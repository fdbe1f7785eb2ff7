#include "platform/gtk/webkit_engine.h"

#include <webkit2/webkit2.h>

#include "platform/gtk/phases.h"
#include "platform/gtk/webkit_view.h"
#include "platform/win32/library.h"

namespace gtkbackend {
namespace {

// A download would write a file; the program writes none but its settings.
void refuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

}  // namespace

com::HRESULT createView(com::REFIID riid, void** ppv) {
    if (!ppv) return com::E_POINTER;
    *ppv = nullptr;
    auto* v = new WebView;
    com::HRESULT hr = v->QueryInterface(riid, ppv);
    v->Release();
    return hr;
}

WebKitWebContext* engineContext() {
    // The program writes no files but its settings store: no localStorage, HSTS
    // store, cookies or caches on disk. Kept until the program ends.
    static WebKitWebContext* context = [] {
        WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
        WebKitWebContext* c = webkit_web_context_new_with_website_data_manager(data);
        g_object_unref(data);
        g_signal_connect(c, "download-started", G_CALLBACK(refuseDownload), nullptr);
        return c;
    }();
    return context;
}

void installEngine() {
    WebKitWebContext* context = engineContext();
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    if (phases::recording())
        g_signal_connect(context, "initialize-web-extensions",
                         G_CALLBACK(+[](WebKitWebContext*, gpointer) { phases::mark("web process launched"); }),
                         nullptr);
    // Every load the program makes asks to ignore cached data: with this model
    // the engine keeps no memory cache that would answer instead of the network.
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    com::registerClass(webkit::CLSID_WebView, createView);
    webkit::registerRequestClass();
    win32::mapLibraryName("WebKit", "libwebkit2gtk-4.1.so.0");
    phases::mark("web context made");
    startFirstView();
}

}  // namespace gtkbackend
