// Test-only: drives the main window from the end-to-end tests' control FIFO
// (PELMORA_TEST_CONTROL); nothing happens without it. Commands, one a line:
//   load <address>   a page load as the address bar makes it
//   back | forward   the toolbar's history buttons
#pragma once
#include "browser/main_form.h"
#include "platform/forms/runtime.h"

namespace app {
void startTestControl(forms::Runtime& runtime, browser::MainForm& form);
}
