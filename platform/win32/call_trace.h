// The trace of window API calls, for tests that check which calls were made in
// which order; off unless a test sets it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace win32 {

// A record of one window API call. Recorded as each call returns, so a call made inside another
// (a window procedure's) comes first.
struct TracedCall {
    std::string function;        // "GetWindow", "SendMessageA", ...
    std::vector<intptr_t> args;  // numbers and handles, in the call's order
    std::string text;            // a string argument (LoadImageA's name); empty if none
    intptr_t result = 0;
};
// Traced: GetWindow, GetSystemMetrics, LoadImageA, SendMessageA, CreateRectRgn,
// CombineRgn, DeleteObject, SetWindowRgn. Null stops the trace.
void setCallTrace(std::function<void(const TracedCall&)> trace);
bool callTraceOn();
void traceCall(TracedCall call);

}  // namespace win32
