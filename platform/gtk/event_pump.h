// DoEvents and the main loop over GLib's default main context, and the queue
// through which signal handlers hand input to the run time once GTK's own
// handling of the event is over.
#pragma once
#include <gtk/gtk.h>

#include <functional>

namespace gtkbackend {

// Dispatches every pending event, paints what changed in `window` (may be null)
// when an event was dispatched or `changed` says the program changed something,
// and then waits for the next event: about a millisecond at most after a change
// of the program's own (a slide's step: what presenting raised is what was
// pending), up to 100 ms when nothing was pending and nothing changed.
// Answers whether an event was dispatched.
bool pumpEvents(GtkWidget* window, bool changed);
void runMainLoopUntil(const std::function<bool()>& done);

// Runs report at the highest priority, before the next event, in order.
void post(std::function<void()> report);
// Runs the reports posted so far, now.
void flushPosted();
// Runs job when the main loop next turns, outside every DoEvents: after the
// handler under way, its waits and slides have all returned.
void postToMainLoop(std::function<void()> job);

}  // namespace gtkbackend
