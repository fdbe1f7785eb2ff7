/*
 * Keeps one process-wide hook, empty until setCallTrace fills it. Callers test callTraceOn first
 * to avoid building records nobody wants.
 */
#include "platform/win32/call_trace.h"

namespace win32 {
namespace {

std::function<void(const TracedCall&)>& traceHook() {
    static std::function<void(const TracedCall&)> hook;
    return hook;
}

}  // namespace

void setCallTrace(std::function<void(const TracedCall&)> trace) { traceHook() = std::move(trace); }
bool callTraceOn() { return bool(traceHook()); }
void traceCall(TracedCall call) {
    if (auto& hook = traceHook()) hook(call);
}

}  // namespace win32
