// The program's pictures and icon group: GResource data linked into the program
// (assets/), registered with the run time. Call once before the main window is made.
#pragma once

namespace app {

void registerResources();

}  // namespace app
