// A scriptable engine: records every call with its arguments, answers isLoading for
// a chosen number of polls, fails chosen operations, and keeps a history.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/webkit/webkit.h"

namespace sim {

struct EngineCall {
    std::string op;         // "setHostWindow", "initWithFrame", "initWithURL", "setCustomUserAgent",
                            // "mainFrame", "loadRequest", "isLoading", "goBack", "goForward",
                            // "createView", "createRequest"
    std::u16string text;    // address or user agent
    bool textNull = false;  // a null COM string
    int cachePolicy = -1;
    double timeout = 0;
    win32::RECT rect{};
    bool frameNameNull = false;
    bool groupNameNull = false;
    void* object = nullptr;  // the view or request the call was made on
};

class SimEngine {
public:
    static SimEngine& instance();
    // Registers the engine's classes and clears every record and script.
    void install();

    std::vector<EngineCall> calls;
    std::vector<EngineCall> callsOf(const std::string& op) const;
    // Addresses handed to loadRequest, in order.
    std::vector<std::u16string> loadedURLs() const;

    // isLoading answers non-zero for this many polls after each loadRequest...
    int pollsPerLoad = 2;
    // ...or, while this queue has entries, for the next entry's count.
    std::deque<int> pollsQueue;

    // Operation op fails with hr, on its calls number skip+1 .. skip+times (times < 0: forever).
    void fail(const std::string& op, com::HRESULT hr = com::E_FAIL, int times = -1, int skip = 0);

    // Runs inside every isLoading poll, before the answer.
    std::function<void(int pollsLeft)> onPoll;

    // The view's history, as the engine keeps it.
    std::vector<std::u16string> history;
    int historyIndex = -1;

    std::u16string userAgent;
    bool userAgentSet = false;
    win32::HWND host = nullptr;
    webkit::IWebView* lastView = nullptr;

    // Used by the engine's objects.
    com::HRESULT enter(const std::string& op);
    int pollsLeft = 0;

private:
    struct Failure {
        com::HRESULT hr;
        int times;
        int skip;
    };
    std::map<std::string, Failure> failures_;
    std::map<std::string, int> counts_;
};

}  // namespace sim
