// The panels' slides on the real GTK backend (the keyboard, the action sheet and
// the favourites editor), beside the platform's floor for one move-resize-paint
// step. Needs an X display (run under xvfb-run).
//
// Checked here, and the program's exit status says so: every step of each slide
// reaches the screen (the panel is drawn at each of its tops), the keyboard's
// slide takes between 150 and 400 ms, and the larger panels' between 0.7 and
// 2.5 ms a step (the editor paints eight text boxes at every step).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "app/resources.h"
#include "browser/main_form.h"
#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/native.h"
#include "platform/gtk/webkit_engine.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 214;  // the keyboard's, for the floor

// The time a slide may take.
struct Bounds {
    double minMs, maxMs;
};
constexpr Bounds kKeyboardBounds{150, 400};
Bounds perStep(int steps) { return {0.7 * steps, 2.5 * steps}; }

bool gFailed = false;

void fail(benchmark::State& state, const std::string& why) {
    gFailed = true;
    std::fprintf(stderr, "FAIL: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
}

// A panel's native window: the tops at which it was drawn.
struct Watched {
    explicit Watched(forms::PictureBox& p) : panel(&p) {}
    forms::PictureBox* panel;
    std::set<int> paintedTops;
    long draws = 0;
};

// The program's window, its web view included, as the user sees it.
struct Program {
    Program() {
        gtkbackend::installEngine();
        runtime.start(form);
        // Let the window map and the start page's failed fetch settle.
        auto end = Clock::now() + std::chrono::milliseconds(500);
        while (Clock::now() < end) forms::DoEvents();
        for (Watched* w : {&keyboard, &sheet, &editor}) {
            // The panel's native window; its surface's own handler ends the signal.
            GtkWidget* box = gtkbackend::nativeOf(*w->panel)->outer;
            g_signal_connect(box, "draw", G_CALLBACK(+[](GtkWidget* widget, cairo_t* cr, gpointer data) -> gboolean {
                                 if (!gtk_cairo_should_draw_window(cr, gtk_widget_get_window(widget))) return FALSE;
                                 auto* watched = static_cast<Watched*>(data);
                                 watched->paintedTops.insert(watched->panel->top());
                                 ++watched->draws;
                                 return FALSE;
                             }),
                             w);
        }
    }
    gtkbackend::GtkBackend backend;
    forms::Runtime runtime{backend};
    browser::MainForm form;
    Watched keyboard{form.Picture5};
    Watched sheet{form.Picture4};
    Watched editor{form.picAddFavs};
};

Program& program() {
    static Program p;
    return p;
}

// One slide, timed; the panel must have been drawn at every top it passed
// (both ways it stands at each top from its top when up to 568 for one step).
double slide(benchmark::State& state, Watched& w, int topWhenUp, Bounds bounds, const char* way,
             const std::function<void()>& handler) {
    Program& p = program();
    w.paintedTops.clear();
    auto start = Clock::now();
    p.runtime.dispatch(handler);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const int steps = 568 - topWhenUp + 1;
    int painted = 0;
    for (int t = topWhenUp; t <= 568; ++t) painted += w.paintedTops.count(t) ? 1 : 0;
    const std::string name = forms::toUtf8(w.panel->name()) + " " + way;
    if (painted != steps)
        fail(state, name + ": " + std::to_string(painted) + " of " + std::to_string(steps) + " steps painted");
    if (ms < bounds.minMs || ms > bounds.maxMs)
        fail(state, name + " took " + std::to_string(ms) + " ms for " + std::to_string(steps) + " steps");
    state.counters[std::string("steps_painted_") + way] = painted;
    return ms;
}

// A panel raised and lowered by the handlers that do it in the program.
void panelSlides(benchmark::State& state, Watched& w, int topWhenUp, Bounds bounds,
                 const std::function<void()>& raise, const std::function<void()>& lower) {
    const int steps = 568 - topWhenUp + 1;
    double upMs = 0, downMs = 0;
    long draws = 0;
    for (auto _ : state) {
        long before = w.draws;
        upMs += slide(state, w, topWhenUp, bounds, "up", raise);
        downMs += slide(state, w, topWhenUp, bounds, "down", lower);
        draws += w.draws - before;
    }
    const double n = double(state.iterations());
    state.counters["steps"] = steps;
    state.counters["ms_up"] = upMs / n;
    state.counters["ms_down"] = downMs / n;
    state.counters["us_per_step"] = (upMs + downMs) * 1000 / (2 * steps * n);
    state.counters["draws_per_step"] = double(draws) / (2 * steps * n);
}

void BM_KeyboardSlide(benchmark::State& state) {
    Program& p = program();
    panelSlides(state, p.keyboard, 355, kKeyboardBounds, [&] { p.form.showKeyboard(); }, [&] { p.form.hideKeyboard(); });
}
BENCHMARK(BM_KeyboardSlide)->Unit(benchmark::kMillisecond)->Iterations(5);

// The plus button and the sheet's Cancel.
void BM_ActionSheetSlide(benchmark::State& state) {
    Program& p = program();
    panelSlides(state, p.sheet, 360, perStep(209), [&] { p.form.imgAddFav_Click(); }, [&] { p.form.imgCancel_Click(); });
}
BENCHMARK(BM_ActionSheetSlide)->Unit(benchmark::kMillisecond)->Iterations(5);

// The editor's opening (its fill from the store included) and Escape, which
// writes nothing.
void BM_FavouritesEditorSlide(benchmark::State& state) {
    Program& p = program();
    panelSlides(state, p.editor, 214, perStep(355), [&] { p.form.showAddFavs(); }, [&] { p.form.Form_KeyUp(forms::vbKeyEscape, 0); });
}
BENCHMARK(BM_FavouritesEditorSlide)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    // The editor's fill reads an empty settings store of its own, never the user's.
    char config[] = "/tmp/pelmora-bench-config-XXXXXX";
    if (!mkdtemp(config)) return 2;
    setenv("XDG_CONFIG_HOME", config, 1);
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
    rmdir(config);
    return gFailed ? 1 : 0;
}
