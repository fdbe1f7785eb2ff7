// The end-to-end tests' log: one line per thing the program showed or did, read
// by the tests while the program runs. Off until opened.
#pragma once
#include <string>

namespace harness {

// path: a file (appended to) or "stderr". Answers false when it cannot be opened.
bool openLog(const std::string& path);
void log(const std::string& line);

}  // namespace harness
