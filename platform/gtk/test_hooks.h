// Hooks for the end-to-end tests, all off unless their environment variable is set:
//   PELMORA_TEST_LOG=<file or "stderr">  one line per message box, pointer change, load
//   PELMORA_TEST_FAIL=<op>[,<op>...]     the named engine operations answer E_FAIL
//   PELMORA_TEST_CONTROL=<fifo path>     commands read line by line, handed to a callback
#pragma once
#include <functional>
#include <string>

namespace gtkbackend::testhooks {

bool logging();
void log(const std::string& line);
bool failing(const char* operation);
// Reads commands from the control FIFO, if one is named, and hands each line to
// handle inside the main loop.
void startControl(std::function<void(const std::string& line)> handle);

}  // namespace gtkbackend::testhooks
