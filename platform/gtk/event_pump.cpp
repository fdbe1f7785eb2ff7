#include "platform/gtk/event_pump.h"

#include <deque>

namespace gtkbackend {
namespace {

// Bounds one DoEvents against a source that is always ready.
constexpr int kMaxDispatchesPerPump = 1000;
constexpr guint kPaceMs = 1;
constexpr guint kIdleWaitMs = 100;

std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> q;
    return q;
}
guint gIdle = 0;

std::deque<std::function<void()>>& mainLoopJobs() {
    static std::deque<std::function<void()>> q;
    return q;
}

gboolean runPosted(gpointer) {
    gIdle = 0;
    flushPosted();
    return G_SOURCE_REMOVE;
}

gboolean wakeUp(gpointer fired) {
    *static_cast<bool*>(fired) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

void post(std::function<void()> report) {
    queue().push_back(std::move(report));
    if (!gIdle) gIdle = g_idle_add_full(G_PRIORITY_HIGH, runPosted, nullptr, nullptr);
}

void flushPosted() {
    // A report may run a nested loop that posts and flushes again: take one at a time.
    while (!queue().empty()) {
        auto report = std::move(queue().front());
        queue().pop_front();
        report();
    }
}

bool pumpEvents(GtkWidget* window, bool changed) {
    bool any = false;
    for (int i = 0; i < kMaxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE); ++i) any = true;
    if ((any || changed) && window && gtk_widget_get_realized(window)) {
        // Each slide step must reach the screen, not wait for the frame clock.
        gtk_container_check_resize(GTK_CONTAINER(window));
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_window_process_updates(gtk_widget_get_window(window), TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
        // Take in what the presentation raises itself (exposures, crossings) so
        // that it does not cut the wait short: that wait is what paces a slide.
        gdk_display_sync(gtk_widget_get_display(window));
        for (int i = 0; i < kMaxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
    }
    // Events were pending: more may follow at once (a load's stream of them).
    // After a change of the program's own (a slide's step), what was pending is
    // mostly what presenting the last step raised: the wait paces the slide.
    if (any && !changed) return true;
    // After a change, a millisecond at most: that paces a slide. Idle, until
    // the next event: whatever a waiting caller looks for (a load finished or
    // failed, a time-out, a window gone, a process dead) comes as one. The
    // bound only keeps a caller that looks for anything else from sleeping on.
    bool fired = false;
    guint timer = g_timeout_add_full(G_PRIORITY_HIGH, changed ? kPaceMs : kIdleWaitMs, wakeUp, &fired, nullptr);
    g_main_context_iteration(nullptr, TRUE);
    if (!fired) g_source_remove(timer);
    return any;
}

void postToMainLoop(std::function<void()> job) {
    mainLoopJobs().push_back(std::move(job));
    g_main_context_wakeup(nullptr);
}

void runMainLoopUntil(const std::function<bool()>& done) {
    while (!done()) {
        while (!mainLoopJobs().empty() && !done()) {
            auto job = std::move(mainLoopJobs().front());
            mainLoopJobs().pop_front();
            job();
        }
        if (done()) break;
        g_main_context_iteration(nullptr, TRUE);
    }
}

}  // namespace gtkbackend
