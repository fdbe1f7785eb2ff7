// How soon a load's wait notices that the load finished: the engine adapter
// in-process, the wait polling as the program's load does, against a local
// server that answers each page after 200 ms (so that the wait sleeps in
// DoEvents' idle wait when the answer comes). Prints the delay from the view's
// load-finished event to the poll that sees the view stopped.
#include <gio/gio.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/gtk_start.h"
#include "platform/gtk/webkit_engine.h"
#include "platform/gtk/webkit_view.h"
#include "platform/webkit/webkit.h"

namespace {

// The loads that count: the loop below makes 41 and leaves the first out.
constexpr int kLoads = 40;
constexpr double kTargetMs = 2.0;

gboolean answerLate(GThreadedSocketService*, GSocketConnection* c, GObject*, gpointer) {
    char buf[2048];
    // One read is enough, since the request's content is not looked at; a client that closed or
    // failed gets no answer.
    if (g_input_stream_read(g_io_stream_get_input_stream(G_IO_STREAM(c)), buf, sizeof buf, nullptr, nullptr) <= 0)
        return TRUE;
    // This runs on one of the service's worker threads, so the sleep leaves the main loop free to
    // go idle.
    g_usleep(200000);
    std::string body = "<html><body style='background:#0c0'>ok</body></html>";
    std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\n\r\n" + body;
    g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(c)), answer.data(), answer.size(), nullptr,
                              nullptr, nullptr);
    g_io_stream_close(G_IO_STREAM(c), nullptr, nullptr);
    return TRUE;
}

// Monotonic microseconds of the current load's finishing event; 0 until it comes.
gint64 gFinished = 0;

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_FINISHED) gFinished = g_get_monotonic_time();
}

struct HostForm : forms::Form {
    forms::PictureBox& host;
    HostForm() : forms::Form(u"HostForm"), host(add<forms::PictureBox>(*this, u"host")) {
        borderless = true;
        setWidthTwips(360 * forms::kTwipsPerPixel);
        setHeightTwips(440 * forms::kTwipsPerPixel);
        host.move(0, 0, 341, 415);
    }
};

}  // namespace

int main(int argc, char** argv) {
    gtkbackend::startGtk(&argc, &argv);
    gtkbackend::installEngine();
    GSocketService* server = g_threaded_socket_service_new(8);
    guint16 port = g_socket_listener_add_any_inet_port(G_SOCKET_LISTENER(server), nullptr, nullptr);
    g_signal_connect(server, "run", G_CALLBACK(answerLate), nullptr);
    g_socket_service_start(server);

    gtkbackend::GtkBackend backend;
    forms::Runtime runtime(backend, u"load_notice");
    HostForm form;
    runtime.start(form);
    void* v = nullptr;
    if (com::CoCreateInstance(webkit::CLSID_WebView, nullptr, com::CLSCTX_INPROC_SERVER, webkit::IID_IWebView, &v) <
        0)
        return 2;
    // IWebView was the interface asked for, so the void pointer is cast back to exactly that
    // before the smart pointer takes over its reference.
    com::ComPtr<webkit::IWebView> view;
    *view.put() = static_cast<webkit::IWebView*>(v);
    view->setHostWindow(form.host.hWnd());
    view->initWithFrame(win32::RECT{0, 0, 341, 415}, nullptr, nullptr);
    // The cast relies on installEngine having made gtkbackend::WebView the class behind
    // CLSID_WebView.
    g_signal_connect(static_cast<gtkbackend::WebView*>(view.get())->widget(), "load-changed",
                     G_CALLBACK(onLoadChanged), nullptr);

    std::vector<double> delays;
    for (int i = 0; i <= kLoads; ++i) {
        com::ComPtr<webkit::IWebMutableURLRequest> request;
        com::CoCreateInstance(webkit::CLSID_WebMutableURLRequest, nullptr, com::CLSCTX_INPROC_SERVER,
                              webkit::IID_IWebMutableURLRequest, request.putVoid());
        std::string url = "http://127.0.0.1:" + std::to_string(port) + "/" + std::to_string(i);
        com::BStr address(std::u16string(url.begin(), url.end()));
        request->initWithURL(address.get(), webkit::WebURLRequestReloadIgnoringCacheData, 99000.0);
        com::ComPtr<webkit::IWebFrame> frame;
        view->mainFrame(frame.put());
        // Cleared before the request, so that the time of the load before cannot be taken for this
        // one's.
        gFinished = 0;
        frame->loadRequest(request.get());
        // The finishing event is handled on this thread inside DoEvents, so the delay measured
        // covers the rest of that call and the next isLoading.
        for (;;) {
            com::BOOL loading = 0;
            view->isLoading(&loading);
            if (!loading) break;
            forms::DoEvents();
        }
        gint64 noticed = g_get_monotonic_time();
        // The first load also starts the page's process: not counted.
        if (i > 0) delays.push_back(gFinished ? double(noticed - gFinished) / 1000.0 : 0.0);
    }
    std::sort(delays.begin(), delays.end());
    // With 40 sorted delays the median is the one at index 20, the upper of the two in the middle.
    double median = delays[delays.size() / 2], worst = delays.back();
    std::printf("a finished load noticed after its finishing event: median %.3f ms, worst %.3f ms over %zu loads\n",
                median, worst, delays.size());
    // The worst delay decides, not the median: a single load noticed after 2.5 ms misses the
    // target and makes the exit status 1.
    std::printf("target: at most %.0f ms: %s\n", kTargetMs, worst <= kTargetMs ? "met" : "MISSED");
    // The view is hosted in the form's window, so it is let go before the form is unloaded.
    view.reset();
    runtime.unload(form);
    return worst <= kTargetMs ? 0 : 1;
}
