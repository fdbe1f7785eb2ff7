// Marks of the program's own start-up phases, for the benchmark's timeline.
// Nothing is recorded unless an executable registers a sink
// (bench/timeline_main.cpp does; the program registers none).
#pragma once

namespace gtkbackend::phases {

using Sink = void (*)(const char* phase);
void setSink(Sink sink);
bool recording();
void mark(const char* phase);

}  // namespace gtkbackend::phases
