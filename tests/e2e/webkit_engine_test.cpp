// The engine adapter in-process over WebKitGTK, against a local server that
// answers at once or never: time-outs, history answers, failures, the host.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/gtk_start.h"
#include "platform/gtk/native.h"
#include "platform/gtk/webkit_engine.h"
#include "platform/gtk/webkit_view.h"
#include "platform/webkit/webkit.h"
#include "platform/win32/window.h"

namespace {

using com::ComPtr;

// An HTTP server on 127.0.0.1, one thread a connection (the engine may open a
// connection and send nothing on it for a while): /hang is read and never answered.
class LocalServer {
public:
    LocalServer() {
        service_ = g_threaded_socket_service_new(16);
        port_ = g_socket_listener_add_any_inet_port(G_SOCKET_LISTENER(service_), nullptr, nullptr);
        g_signal_connect(service_, "run", G_CALLBACK(onRun), this);
        g_socket_service_start(service_);
    }
    ~LocalServer() {
        g_socket_service_stop(service_);
        g_socket_listener_close(G_SOCKET_LISTENER(service_));
        std::lock_guard<std::mutex> lock(mutex_);
        for (GSocketConnection* c : held_) {
            g_io_stream_close(G_IO_STREAM(c), nullptr, nullptr);
            g_object_unref(c);
        }
        // The service's threads end with their connections; it is left to the process.
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }

private:
    static gboolean onRun(GThreadedSocketService*, GSocketConnection* c, GObject*, gpointer data) {
        auto* self = static_cast<LocalServer*>(data);
        char buf[2048];
        gssize n = g_input_stream_read(g_io_stream_get_input_stream(G_IO_STREAM(c)), buf, sizeof buf - 1, nullptr,
                                       nullptr);
        if (n <= 0) return TRUE;
        ++self->requests_;
        std::string request(buf, size_t(n));
        if (request.rfind("GET /hang", 0) == 0) {
            std::lock_guard<std::mutex> lock(self->mutex_);
            self->held_.push_back(G_SOCKET_CONNECTION(g_object_ref(c)));
            return TRUE;
        }
        std::string body = "<html><body style='background:#0c0'>ok</body></html>";
        std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body;
        g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(c)), answer.data(), answer.size(),
                                  nullptr, nullptr, nullptr);
        g_io_stream_close(G_IO_STREAM(c), nullptr, nullptr);
        return TRUE;
    }
    GSocketService* service_;
    guint16 port_;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::vector<GSocketConnection*> held_;
};

// The engine's web processes below this one (inside their sandboxes).
int webProcesses() {
    std::map<long, long> parent;
    std::vector<long> web;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may end while it is read: it then reads as nothing.
        std::string stat;
        if (FILE* f = std::fopen((entry.path() / "stat").c_str(), "r")) {
            char buf[512];
            stat.assign(buf, std::fread(buf, 1, sizeof buf, f));
            std::fclose(f);
        }
        size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        long pid = std::atol(stat.c_str()), ppid = 0;
        char state = 0;
        std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &ppid);
        parent[pid] = ppid;
        if (stat.compare(open + 1, close - open - 1, "WebKitWebProces") == 0) web.push_back(pid);
    }
    int below = 0;
    for (long p : web) {
        while (p > 1 && p != long(getpid())) p = parent.count(p) ? parent[p] : 1;
        below += p == long(getpid());
    }
    return below;
}

bool gViewMade = false;  // the run's first view is the one started with the engine

struct HostForm : forms::Form {
    forms::PictureBox& host;
    HostForm() : forms::Form(u"HostForm"), host(add<forms::PictureBox>(*this, u"host")) {
        borderless = true;
        setWidthTwips(200 * forms::kTwipsPerPixel);
        setHeightTwips(200 * forms::kTwipsPerPixel);
        host.move(0, 0, 100, 100);
    }
};

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<forms::Runtime>(backend, u"test");
        runtime->start(form);
        void* v = nullptr;
        ASSERT_EQ(com::CoCreateInstance(webkit::CLSID_WebView, nullptr, com::CLSCTX_INPROC_SERVER,
                                        webkit::IID_IWebView, &v),
                  com::S_OK);
        *view.put() = static_cast<webkit::IWebView*>(v);
        firstView = !gViewMade;
        gViewMade = true;
    }
    void TearDown() override {
        // A view dropped while its web process still starts up can leave the
        // next view's process without a display: let it finish starting.
        for (gint64 end = g_get_monotonic_time() + 500000; g_get_monotonic_time() < end;) forms::DoEvents();
        view.reset();
        runtime->unload(form);
    }
    com::HRESULT load(const std::string& url, double timeout) {
        ComPtr<webkit::IWebMutableURLRequest> request;
        EXPECT_EQ(com::CoCreateInstance(webkit::CLSID_WebMutableURLRequest, nullptr, com::CLSCTX_INPROC_SERVER,
                                        webkit::IID_IWebMutableURLRequest, request.putVoid()),
                  com::S_OK);
        std::u16string u(url.begin(), url.end());
        com::BStr b(u);
        request->initWithURL(b.get(), webkit::WebURLRequestReloadIgnoringCacheData, timeout);
        ComPtr<webkit::IWebFrame> frame;
        EXPECT_EQ(view->mainFrame(frame.put()), com::S_OK);
        return frame->loadRequest(request.get());
    }
    // Polls as the program's load does; answers whether the view stopped in time.
    bool waitStopped(double seconds) {
        gint64 end = g_get_monotonic_time() + gint64(seconds * 1e6);
        while (g_get_monotonic_time() < end) {
            com::BOOL loading = 1;
            EXPECT_EQ(view->isLoading(&loading), com::S_OK);
            if (!loading) return true;
            forms::DoEvents();
        }
        return false;
    }
    void ready() {
        ASSERT_EQ(view->setHostWindow(form.host.hWnd()), com::S_OK);
        ASSERT_EQ(view->initWithFrame(win32::RECT{0, 0, 120, 130}, nullptr, nullptr), com::S_OK);
    }

    gtkbackend::GtkBackend backend;
    std::unique_ptr<forms::Runtime> runtime;
    HostForm form;
    ComPtr<webkit::IWebView> view;
    bool firstView = false;
    LocalServer server;
};

TEST_F(Engine, TheFirstViewLoadsInTheWebProcessStartedWithTheEngine) {
    if (!firstView) GTEST_SKIP() << "only the run's first view is started with the engine";
    // Started before any load (a view alone starts none), and no other after it.
    gint64 end = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (webProcesses() == 0 && g_get_monotonic_time() < end) forms::DoEvents();
    EXPECT_EQ(webProcesses(), 1);
    ready();
    com::BOOL moved = 1;
    ASSERT_EQ(load(server.url("/one"), 60), com::S_OK);
    ASSERT_TRUE(waitStopped(30));
    EXPECT_EQ(view->goBack(&moved), com::S_OK);
    EXPECT_FALSE(moved);  // what started the web process left nothing behind the page
    EXPECT_EQ(webProcesses(), 1);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(Engine, HostAndFrameAreRequiredInOrder) {
    EXPECT_LT(view->initWithFrame(win32::RECT{0, 0, 10, 10}, nullptr, nullptr), 0);  // no host yet
    EXPECT_LT(view->setHostWindow(nullptr), 0);
    win32::HWND stranger = win32::createWindow(nullptr);
    EXPECT_LT(view->setHostWindow(stranger), 0);  // a window with no native window
    win32::destroyWindow(stranger);
    ready();
    // The view sits on the host's surface at the frame's size, larger than the host.
    GtkWidget* surface = gtkbackend::nativeOf(form.host)->surface;
    GList* kids = gtk_container_get_children(GTK_CONTAINER(surface));
    ASSERT_EQ(g_list_length(kids), 1u);
    int w = 0, h = 0;
    gtk_widget_get_size_request(GTK_WIDGET(kids->data), &w, &h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 130);
    g_list_free(kids);
}

TEST_F(Engine, LoadsAndStops) {
    ready();
    ASSERT_EQ(load(server.url("/page"), 60), com::S_OK);
    com::BOOL loading = 0;
    view->isLoading(&loading);
    EXPECT_TRUE(loading);  // at once, before any event
    EXPECT_TRUE(waitStopped(30));
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(Engine, ARequestsTimeOutStopsAHangingLoad) {
    ready();
    ASSERT_EQ(load(server.url("/hang"), 1.0), com::S_OK);
    EXPECT_FALSE(waitStopped(0.3));  // still waiting well before its time-out
    EXPECT_TRUE(waitStopped(20));
}

TEST_F(Engine, AViewWhoseHostIsGoneIsNotLoading) {
    ready();
    ASSERT_EQ(load(server.url("/hang"), 99000), com::S_OK);
    EXPECT_FALSE(waitStopped(0.2));
    runtime->unload(form);  // the host window goes with the form
    com::BOOL loading = 1;
    EXPECT_EQ(view->isLoading(&loading), com::S_OK);
    EXPECT_FALSE(loading);
    // Nothing to load into any more.
    EXPECT_LT(load(server.url("/page"), 60), 0);
}

// The view's title once the main loop has turned: the wanted one, or what it
// shows after `seconds`.
std::string titleAfterTheMainLoop(WebKitWebView* w, const char* wanted, double seconds = 10) {
    gint64 end = g_get_monotonic_time() + gint64(seconds * G_USEC_PER_SEC);
    auto title = [w] { const char* t = webkit_web_view_get_title(w); return std::string(t ? t : ""); };
    gtkbackend::runMainLoopUntil([&] { return title() == wanted || g_get_monotonic_time() > end; });
    return title();
}

TEST_F(Engine, AWaitEndsWhenThePagesProcessDiesAndOurPageShowsInItsPlace) {
    ready();
    WebKitWebView* w = static_cast<gtkbackend::WebView*>(view.get())->widget();
    ASSERT_EQ(load(server.url("/hang"), 99000), com::S_OK);
    EXPECT_FALSE(waitStopped(0.3));
    webkit_web_view_terminate_web_process(w);
    EXPECT_TRUE(waitStopped(1.0));
    EXPECT_EQ(titleAfterTheMainLoop(w, "Page stopped"), "Page stopped");
    // Loading again retries in a new process.
    ASSERT_EQ(load(server.url("/page"), 60), com::S_OK);
    com::BOOL loading = 0;
    view->isLoading(&loading);
    EXPECT_TRUE(loading);
    ASSERT_TRUE(waitStopped(30));
    EXPECT_EQ(titleAfterTheMainLoop(w, ""), "");
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(Engine, ALoadMadeBeforeOurPageShowsIsNotCoveredByIt) {
    ready();
    WebKitWebView* w = static_cast<gtkbackend::WebView*>(view.get())->widget();
    ASSERT_EQ(load(server.url("/one"), 60), com::S_OK);
    ASSERT_TRUE(waitStopped(30));
    webkit_web_view_terminate_web_process(w);
    EXPECT_TRUE(waitStopped(1.0));
    ASSERT_EQ(load(server.url("/two"), 60), com::S_OK);
    ASSERT_TRUE(waitStopped(30));
    EXPECT_NE(titleAfterTheMainLoop(w, "Page stopped", 1.5), "Page stopped");
    EXPECT_STREQ(webkit_web_view_get_uri(w), server.url("/two").c_str());
}

TEST_F(Engine, HistoryAnswersWhetherTheViewMoved) {
    ready();
    com::BOOL moved = 1;
    EXPECT_EQ(view->goBack(&moved), com::S_OK);
    EXPECT_FALSE(moved);  // nothing behind
    ASSERT_EQ(load(server.url("/one"), 60), com::S_OK);
    ASSERT_TRUE(waitStopped(30));
    ASSERT_EQ(load(server.url("/two"), 60), com::S_OK);
    ASSERT_TRUE(waitStopped(30));
    EXPECT_EQ(view->goBack(&moved), com::S_OK);
    EXPECT_TRUE(moved);
    ASSERT_TRUE(waitStopped(30));
    EXPECT_EQ(view->goForward(&moved), com::S_OK);
    EXPECT_TRUE(moved);
    ASSERT_TRUE(waitStopped(30));
    EXPECT_EQ(view->goForward(&moved), com::S_OK);
    EXPECT_FALSE(moved);  // nothing ahead
    EXPECT_EQ(view->goBack(nullptr), com::E_POINTER);
}

TEST_F(Engine, ObjectsAreCountedAndReleased) {
    long before = webkit::liveObjects();
    {
        ComPtr<webkit::IWebFrame> frame;
        ASSERT_EQ(view->mainFrame(frame.put()), com::S_OK);
        EXPECT_EQ(webkit::liveObjects(), before + 1);
    }
    EXPECT_EQ(webkit::liveObjects(), before);
    view.reset();
    EXPECT_EQ(webkit::liveObjects(), before - 1);
}

TEST(EngineLibrary, TheEngineNameOpensTheEngineInUse) {
    EXPECT_NE(win32::LoadLibraryA("WebKit"), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    gtkbackend::startGtk(&argc, &argv);
    gtkbackend::installEngine();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
