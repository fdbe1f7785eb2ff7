// The keyboard's slides on the real GTK backend, beside the platform's floor for
// one move-resize-paint step. Needs an X display (run under xvfb-run).
//
// Checked here, and the program's exit status says so: every one of the 214
// steps of each slide reaches the screen (the panel is drawn at each of its
// tops), and each slide takes between 150 and 400 ms.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "app/resources.h"
#include "browser/main_form.h"
#include "platform/forms/runtime.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/native.h"
#include "platform/gtk/webkit_engine.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 214;
constexpr double kMinMs = 150, kMaxMs = 400;

bool gFailed = false;

void fail(benchmark::State& state, const std::string& why) {
    gFailed = true;
    std::fprintf(stderr, "FAIL: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
}

// The program's window, its web view included, as the user sees it.
struct Program {
    Program() {
        gtkbackend::installEngine();
        runtime.start(form);
        // Let the window map and the start page's failed fetch settle.
        auto end = Clock::now() + std::chrono::milliseconds(500);
        while (Clock::now() < end) forms::DoEvents();
        // The panel's native window; its surface's own handler ends the signal.
        GtkWidget* box = gtkbackend::nativeOf(form.Picture5)->outer;
        g_signal_connect(box, "draw", G_CALLBACK(+[](GtkWidget* w, cairo_t* cr, gpointer self) -> gboolean {
                             if (!gtk_cairo_should_draw_window(cr, gtk_widget_get_window(w))) return FALSE;
                             auto* p = static_cast<Program*>(self);
                             p->paintedTops.insert(p->form.Picture5.top());
                             ++p->draws;
                             return FALSE;
                         }),
                         this);
    }
    gtkbackend::GtkBackend backend;
    forms::Runtime runtime{backend};
    browser::MainForm form;
    std::set<int> paintedTops;
    long draws = 0;
};

Program& program() {
    static Program p;
    return p;
}

// One slide, timed; the panel must have been drawn at every top it passed.
double slide(benchmark::State& state, Program& p, bool up) {
    p.paintedTops.clear();
    auto start = Clock::now();
    p.runtime.dispatch([&] { up ? p.form.showKeyboard() : p.form.hideKeyboard(); });
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Both ways the panel stands at each top from 355 to 568 for one step.
    int painted = 0;
    for (int t = 355; t <= 568; ++t) painted += p.paintedTops.count(t) ? 1 : 0;
    const char* way = up ? "up" : "down";
    if (painted != kSteps)
        fail(state, std::string("slide ") + way + ": " + std::to_string(painted) + " of " + std::to_string(kSteps) +
                        " steps painted");
    if (ms < kMinMs || ms > kMaxMs)
        fail(state, std::string("slide ") + way + " took " + std::to_string(ms) + " ms");
    state.counters[std::string("steps_painted_") + way] = painted;
    return ms;
}

void BM_KeyboardSlide(benchmark::State& state) {
    Program& p = program();
    double upMs = 0, downMs = 0;
    long draws = 0;
    for (auto _ : state) {
        long before = p.draws;
        upMs += slide(state, p, true);
        downMs += slide(state, p, false);
        draws += p.draws - before;
    }
    const double n = double(state.iterations());
    state.counters["ms_up"] = upMs / n;
    state.counters["ms_down"] = downMs / n;
    state.counters["us_per_step"] = (upMs + downMs) * 1000 / (2 * kSteps * n);
    state.counters["draws_per_step"] = double(draws) / (2 * kSteps * n);
}
BENCHMARK(BM_KeyboardSlide)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: a plain child of a GtkLayout moved and resized one pixel a step,
// each step forced to the screen, with no event pump and no run time.
void BM_FloorMoveResizePaint(benchmark::State& state) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 397, 728);
    GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(window), layout);
    GtkWidget* box = gtk_event_box_new();
    gtk_widget_set_has_window(box, TRUE);
    gtk_widget_set_size_request(box, 321, 1);
    gtk_layout_put(GTK_LAYOUT(layout), box, 32, 568);
    gtk_widget_show_all(window);
    long draws = 0;
    g_signal_connect(box, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer n) -> gboolean {
                         ++*static_cast<long*>(n);
                         return FALSE;
                     }),
                     &draws);
    // Mapped and drawn once before the clock starts.
    while (draws == 0) g_main_context_iteration(nullptr, TRUE);
    draws = 0;
    auto step = [&](int top, int height) {
        gtk_layout_move(GTK_LAYOUT(layout), box, 32, top);
        gtk_widget_set_size_request(box, 321, height);
        gtk_container_check_resize(GTK_CONTAINER(window));
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_window_process_updates(gtk_widget_get_window(window), TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
    };
    double us = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kSteps; ++i) step(568 - i, 2 + i);
        for (int i = 0; i < kSteps; ++i) step(355 + i, 214 - i);
        us += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    state.counters["us_per_step"] = us / (2 * kSteps * double(state.iterations()));
    state.counters["draws_per_step"] = double(draws) / (2 * kSteps * double(state.iterations()));
    gtk_widget_destroy(window);
}
BENCHMARK(BM_FloorMoveResizePaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 2;
    }
    // The start page goes nowhere: a refused proxy fails its fetch at once.
    setenv("http_proxy", "http://127.0.0.1:9/", 1);
    app::registerResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFailed ? 1 : 0;
}
