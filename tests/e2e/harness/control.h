// The end-to-end tests' control channel: commands read line by line from a FIFO
// and run in the main loop on the main window, one a line:
//   load <address>   a page load as the address bar makes it
//   back | forward   the toolbar's history buttons
#pragma once
#include <string>

#include "browser/main_form.h"
#include "platform/forms/runtime.h"

namespace harness {

// Answers false when the FIFO cannot be opened.
bool startControl(const std::string& fifo, forms::Runtime& runtime, browser::MainForm& form);

}  // namespace harness
