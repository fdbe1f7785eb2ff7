// The floor for the program's start-up and memory: a bare WebKitGTK window with
// one view of the program's view size, its engine settings and user agent,
// loading the address it is given. With --timeline it writes its phases to
// stderr as the program's timeline build does ("phase <microseconds> <name>").
// With --stdin it then loads each address read from stdin, one a line, and
// writes "finished" to stdout as each load finishes (bench/faults drives it so).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

bool gTimeline = false;
bool gStdin = false;

void mark(const char* phase) {
    if (!gTimeline) return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "phase %lld %s\n", (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000, phase);
}

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_COMMITTED) mark("load committed");
    if (event == WEBKIT_LOAD_FINISHED) {
        mark("load finished");
        if (gStdin) {
            std::fputs("finished\n", stdout);
            std::fflush(stdout);
        }
    }
}

gboolean readAddress(GIOChannel* channel, GIOCondition, gpointer view) {
    gchar* line = nullptr;
    GIOStatus status = g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr);
    if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) return G_SOURCE_REMOVE;
    if (line) {
        g_strchomp(line);
        if (*line) webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), line);
        g_free(line);
    }
    return G_SOURCE_CONTINUE;
}

gboolean onDraw(GtkWidget*, cairo_t*, gpointer) {
    static bool painted = false;
    if (!painted) mark("window painted");
    painted = true;
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (std::strcmp(argv[1], "--timeline") == 0) gTimeline = true;
        if (std::strcmp(argv[1], "--stdin") == 0) gStdin = true;
    }
    mark("main");
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    mark("gtk started");
    if (argc < 2) {
        g_printerr("usage: %s [--timeline] [--stdin] URL [USER-AGENT]\n", argv[0]);
        return 2;
    }
    WebKitWebContext* context = webkit_web_context_get_default();
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    if (gTimeline)
        g_signal_connect(context, "initialize-web-extensions",
                         G_CALLBACK(+[](WebKitWebContext*, gpointer) { mark("web process launched"); }), nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 341, 415);
    GtkWidget* view = webkit_web_view_new();
    mark("view made");
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    if (argc > 2) webkit_settings_set_user_agent(settings, argv[2]);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    if (gStdin) {
        GIOChannel* in = g_io_channel_unix_new(0);
        g_io_add_watch(in, GIOCondition(G_IO_IN | G_IO_HUP), readAddress, view);
        g_io_channel_unref(in);
    }
    if (gTimeline || gStdin) g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
    if (gTimeline) g_signal_connect(window, "draw", G_CALLBACK(onDraw), nullptr);
    gtk_widget_show_all(window);
    mark("window shown");
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), argv[1]);
    mark("load requested");
    gtk_main();
    return 0;
}
