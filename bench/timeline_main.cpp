// The program as bench/run --timeline runs it: the program's own start-up, with a
// recorder of its phases that writes each with its CLOCK_MONOTONIC time to
// stderr ("phase <microseconds> <name>").
#include <cstdio>
#include <ctime>

#include "app/startup.h"
#include "platform/gtk/phases.h"

namespace {

void print(const char* phase) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "phase %lld %s\n", (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000, phase);
}

}  // namespace

int main(int argc, char** argv) {
    gtkbackend::phases::setSink(print);
    print("main");
    app::Registrations nothing;
    return app::run(argc, argv, nothing);
}
