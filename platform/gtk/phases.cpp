/*
 * Passes each phase name to the one registered sink, or drops it without one.
 */
#include "platform/gtk/phases.h"

namespace gtkbackend::phases {
namespace {
Sink gSink = nullptr;
}  // namespace

void setSink(Sink sink) { gSink = sink; }
bool recording() { return gSink != nullptr; }
void mark(const char* phase) {
    if (gSink) gSink(phase);
}

}  // namespace gtkbackend::phases
