// The engine under test: the view class registered over the engine adapter's,
// each of its objects wrapping the adapter's. A named operation answers E_FAIL
// at its entry, before the adapter sees the call; loads and their ends go to the log:
//   load <address>      a load the adapter accepted
//   load finished       the engine finished a load (or stopped it)
//   load failed <text>  the engine reported a failed load
#pragma once
#include <set>
#include <string>

namespace harness {

// operations: "createView", "setHostWindow", "initWithFrame", "setCustomUserAgent",
// "mainFrame", "isLoading", "goBack", "goForward", "loadRequest".
void registerEngineUnderTest(std::set<std::string> failing);

}  // namespace harness
