#include "platform/gtk/webkit_view.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/strings.h"
#include "platform/gtk/engine_uri.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/native.h"
#include "platform/gtk/phases.h"
#include "platform/gtk/webkit_engine.h"
#include "platform/gtk/webkit_frame.h"
#include "platform/win32/window.h"

namespace gtkbackend {
namespace {

using com::E_FAIL;
using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_OK;

// The view reaches 20 pixels past its host box, under the phone's frame. The
// engine's overlay scroll bars take no width, so pages would lay out across that
// hidden strip; a 20-pixel vertical bar fills it instead, and the horizontal bar
// still takes no height. The engine takes the page's bars from body, else html;
// important, so that a page's own bar styles neither narrow nor hide them.
const char* const kScrollbarSheet =
    "html,body{scrollbar-width:auto!important}"
    "html::-webkit-scrollbar,body::-webkit-scrollbar{display:block!important;width:20px!important;height:0!important}";

GtkWidget* hostSurface(win32::HWND host) {
    if (!win32::isWindow(host)) return nullptr;
    Native* n = nativeForWindow(host);
    return n ? n->surface : nullptr;
}

// What the phone does not offer a page: a window of the page's own, which could
// block the home button or outlive the program. Script dialogs are drawn inside
// the view by the engine and stay.
gboolean refusePrint(WebKitWebView*, WebKitPrintOperation*, gpointer) { return TRUE; }

gboolean refuseFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
    webkit_file_chooser_request_cancel(request);
    return TRUE;
}

gboolean refuseColorChooser(WebKitWebView*, WebKitColorChooserRequest* request, gpointer) {
    webkit_color_chooser_request_cancel(request);
    return TRUE;
}

gboolean refusePermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

gboolean refuseFullscreen(WebKitWebView*, gpointer) { return TRUE; }

constexpr char kStoppedPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Page stopped</title>"
    "<style>body{font:16px sans-serif;margin:24px 16px;color:#333;background:#fff}</style></head>"
    "<body><p>This page stopped.</p><p>Loading it again will retry.</p></body></html>";

WebKitWebView* gFirstView = nullptr;  // referenced; started early, not yet adopted

WebKitWebView* makeView() {
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(engineContext()));
    g_object_ref_sink(view);
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    // With the default renderer a vertically clipped view leaves its top rows
    // unpainted; this is also the fastest and smallest configuration.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(
        kScrollbarSheet, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
    webkit_user_content_manager_add_style_sheet(webkit_web_view_get_user_content_manager(view), sheet);
    webkit_user_style_sheet_unref(sheet);
    g_signal_connect(view, "print", G_CALLBACK(refusePrint), nullptr);
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(refuseFileChooser), nullptr);
    g_signal_connect(view, "run-color-chooser", G_CALLBACK(refuseColorChooser), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(refusePermission), nullptr);
    g_signal_connect(view, "enter-fullscreen", G_CALLBACK(refuseFullscreen), nullptr);
    return view;
}

void onFirstScript(GObject* view, GAsyncResult* result, gpointer) {
    if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr))
        g_object_unref(value);
    phases::mark("web process answered");
}

}  // namespace

void startFirstView() {
    if (gFirstView) return;
    gFirstView = makeView();
    phases::mark("first view made");
    // Neither creating nor showing a view starts its web process; a script does,
    // and, unlike a page load, adds nothing to the view's history.
    webkit_web_view_evaluate_javascript(gFirstView, "0", -1, nullptr, nullptr, nullptr, onFirstScript, nullptr);
    phases::mark("web process asked for");
}

WebView::WebView() : ComObject(webkit::IID_IWebView) {
    // The run's first view is the one whose web process started with the engine.
    view_ = gFirstView ? gFirstView : makeView();
    gFirstView = nullptr;
    g_signal_connect(view_, "destroy", G_CALLBACK(onViewDestroyed), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(onProcessTerminated), this);
}

WebView::~WebView() {
    stopTimer();
    if (view_) {
        g_signal_handlers_disconnect_by_data(view_, this);
        g_object_unref(view_);
    }
}

bool WebView::alive() const { return view_ && win32::isWindow(host_); }

webkit::HRESULT STDMETHODCALLTYPE WebView::setHostWindow(webkit::HWND window) {
    GtkWidget* surface = hostSurface(window);
    if (!surface) return E_INVALIDARG;
    host_ = window;
    // A view already placed moves to the new host at the same place.
    GtkWidget* old = view_ ? gtk_widget_get_parent(GTK_WIDGET(view_)) : nullptr;
    if (old && old != surface) {
        int x = 0, y = 0;
        gtk_container_child_get(GTK_CONTAINER(old), GTK_WIDGET(view_), "x", &x, "y", &y, nullptr);
        gtk_container_remove(GTK_CONTAINER(old), GTK_WIDGET(view_));
        gtk_layout_put(GTK_LAYOUT(surface), GTK_WIDGET(view_), x, y);
    }
    return S_OK;
}

webkit::HRESULT STDMETHODCALLTYPE WebView::initWithFrame(webkit::RECT frame, webkit::BSTR, webkit::BSTR) {
    GtkWidget* surface = hostSurface(host_);
    if (!surface) return E_FAIL;
    if (frame.right < frame.left || frame.bottom < frame.top) return E_INVALIDARG;
    if (!view_) return E_FAIL;  // destroyed with its host
    if (gtk_widget_get_parent(GTK_WIDGET(view_)) == surface)
        gtk_layout_move(GTK_LAYOUT(surface), GTK_WIDGET(view_), frame.left, frame.top);
    else
        gtk_layout_put(GTK_LAYOUT(surface), GTK_WIDGET(view_), frame.left, frame.top);
    gtk_widget_set_size_request(GTK_WIDGET(view_), frame.right - frame.left, frame.bottom - frame.top);
    gtk_widget_show(GTK_WIDGET(view_));
    phases::mark("view placed");
    return S_OK;
}

webkit::HRESULT STDMETHODCALLTYPE WebView::setCustomUserAgent(webkit::BSTR userAgent) {
    std::string agent = forms::toUtf8(com::fromBSTR(userAgent));
    if (view_) webkit_settings_set_user_agent(webkit_web_view_get_settings(view_), agent.c_str());
    return S_OK;
}

webkit::HRESULT STDMETHODCALLTYPE WebView::mainFrame(webkit::IWebFrame** frame) {
    if (!frame) return E_POINTER;
    *frame = nullptr;
    *frame = new WebFrame(this);
    return S_OK;
}

webkit::HRESULT STDMETHODCALLTYPE WebView::isLoading(webkit::BOOL* loading) {
    if (!loading) return E_POINTER;
    *loading = 0;
    // Once the host window is gone the view has stopped for good.
    *loading = alive() && !stopped_ && webkit_web_view_is_loading(view_) ? 1 : 0;
    return S_OK;
}

webkit::HRESULT STDMETHODCALLTYPE WebView::goBack(webkit::BOOL* succeeded) {
    if (!succeeded) return E_POINTER;
    *succeeded = 0;
    if (alive() && webkit_web_view_can_go_back(view_)) {
        webkit_web_view_go_back(view_);
        *succeeded = 1;
    }
    return S_OK;
}

webkit::HRESULT STDMETHODCALLTYPE WebView::goForward(webkit::BOOL* succeeded) {
    if (!succeeded) return E_POINTER;
    *succeeded = 0;
    if (alive() && webkit_web_view_can_go_forward(view_)) {
        webkit_web_view_go_forward(view_);
        *succeeded = 1;
    }
    return S_OK;
}

webkit::HRESULT WebView::load(webkit::IWebMutableURLRequest* request) {
    if (!alive()) return E_FAIL;
    com::BSTR url = nullptr;
    webkit::WebURLRequestCachePolicy policy = webkit::WebURLRequestUseProtocolCachePolicy;
    double timeout = 0;
    if (com::HRESULT hr = request->URL(&url); hr < 0) return hr;
    std::string address = engineUri(com::fromBSTR(url));
    bool isNull = url == nullptr;
    com::SysFreeString(url);
    if (isNull) return E_INVALIDARG;
    if (com::HRESULT hr = request->cachePolicy(&policy); hr < 0) return hr;
    if (com::HRESULT hr = request->timeoutInterval(&timeout); hr < 0) return hr;

    WebKitURIRequest* req = webkit_uri_request_new(address.c_str());
    if (policy == webkit::WebURLRequestReloadIgnoringCacheData) {
        // The context keeps no memory cache (see installEngine); these keep the
        // HTTP caches on the way from answering for the server.
        if (SoupMessageHeaders* h = webkit_uri_request_get_http_headers(req)) {
            soup_message_headers_replace(h, "Cache-Control", "no-cache");
            soup_message_headers_replace(h, "Pragma", "no-cache");
        }
    }
    stopTimer();
    stopped_ = false;
    ++loads_;
    webkit_web_view_load_request(view_, req);
    phases::mark("load requested");
    g_object_unref(req);
    if (timeout > 0 && std::isfinite(timeout)) {
        double ms = std::min(timeout * 1000.0, double(G_MAXUINT));
        timer_ = g_timeout_add_full(G_PRIORITY_DEFAULT, guint(ms), onTimeout, this, nullptr);
    }
    return S_OK;
}

void WebView::stopTimer() {
    if (timer_) g_source_remove(timer_);
    timer_ = 0;
}

void WebView::onViewDestroyed(GtkWidget*, gpointer data) {
    auto* self = static_cast<WebView*>(data);
    self->stopTimer();
    g_signal_handlers_disconnect_by_data(self->view_, self);
    g_object_unref(self->view_);
    self->view_ = nullptr;
}

void WebView::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<WebView*>(data);
    if (event == WEBKIT_LOAD_COMMITTED) phases::mark("load committed");
    if (event == WEBKIT_LOAD_FINISHED) {
        phases::mark("load finished");
        self->stopTimer();
    }
}

void WebView::onProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer data) {
    auto* self = static_cast<WebView*>(data);
    self->stopTimer();
    self->stopped_ = true;
    // Our own page in place of the dead one's last frame, at its address, so
    // that loading that address again retries it. Shown once the program is
    // back in its main loop: the engine starts a new process for it, and the
    // view's first paint after that waits for the process (up to half a
    // second), which would hold up a wait's closing steps and slides.
    const unsigned load = self->loads_;
    self->AddRef();
    postToMainLoop([self, load, view] {
        if (self->view_ == view && self->loads_ == load && self->alive()) {
            const char* uri = webkit_web_view_get_uri(view);
            webkit_web_view_load_alternate_html(view, kStoppedPage, uri && *uri ? uri : "about:blank", nullptr);
        }
        self->Release();
    });
}

gboolean WebView::onTimeout(gpointer data) {
    auto* self = static_cast<WebView*>(data);
    self->timer_ = 0;
    if (self->view_ && webkit_web_view_is_loading(self->view_)) webkit_web_view_stop_loading(self->view_);
    return G_SOURCE_REMOVE;
}

}  // namespace gtkbackend
