#include "tests/e2e/harness/log.h"

#include <cstdio>

namespace harness {
namespace {

FILE* gLog = nullptr;

}  // namespace

bool openLog(const std::string& path) {
    gLog = path == "stderr" ? stderr : std::fopen(path.c_str(), "a");
    return gLog != nullptr;
}

void log(const std::string& line) {
    if (!gLog) return;
    std::fprintf(gLog, "%s\n", line.c_str());
    // The tests read the file while the program runs.
    std::fflush(gLog);
}

}  // namespace harness
