/*
 * Stands in for the web engine behind its COM interfaces. The views, frames and requests made here
 * keep almost nothing themselves: calls, history, remaining polls and scripted failures live in
 * the one SimEngine. A typical operation records its call, asks enter() whether it is to fail, and
 * only then changes the shared state, so a failed call is still on record but has no effect.
 * install() must come first, since it registers the two classes and wipes earlier scripts.
 */
#include "platform/sim/sim_engine.h"

#include "platform/win32/window.h"

namespace sim {
namespace {

using com::BOOL;
using com::BSTR;
using com::HRESULT;
using webkit::ComObject;

SimEngine& E() { return SimEngine::instance(); }

EngineCall rec(const char* op, void* object = nullptr) {
    EngineCall c;
    c.op = op;
    c.object = object;
    return c;
}

class SimFrame final : public ComObject<webkit::IWebFrame> {
public:
    SimFrame() : ComObject(webkit::IID_IWebFrame) {}
    HRESULT STDMETHODCALLTYPE loadRequest(webkit::IWebMutableURLRequest* request) override {
        EngineCall c = rec("loadRequest");
        // The record names the request, not the frame, so a load can be matched to the request
        // object it was given.
        c.object = request;
        if (request) {
            BSTR url = nullptr;
            request->URL(&url);
            c.text = com::fromBSTR(url);
            c.textNull = url == nullptr;
            // The string handed out by URL() is the caller's to free; its text and whether it was
            // null are already in the record.
            com::SysFreeString(url);
            webkit::WebURLRequestCachePolicy p{};
            request->cachePolicy(&p);
            c.cachePolicy = p;
            request->timeoutInterval(&c.timeout);
        }
        E().calls.push_back(c);
        if (HRESULT hr = E().enter("loadRequest"); hr < 0) return hr;
        // A null request is checked after enter(), so it still counts as a call for skip and
        // times.
        if (!request) return com::E_POINTER;
        // A new page drops the forward history.
        auto& h = E().history;
        // With history A, B, C and the index at 1 after a step back, loading D leaves A, B, D and
        // the index at 2. At the start the index is -1, so the resize is to 0.
        h.resize(size_t(E().historyIndex + 1));
        h.push_back(c.text);
        E().historyIndex = int(h.size()) - 1;
        // A queued count serves one load and is used up by it; pollsPerLoad applies again once the
        // queue is empty.
        if (!E().pollsQueue.empty()) {
            E().pollsLeft = E().pollsQueue.front();
            E().pollsQueue.pop_front();
        } else {
            E().pollsLeft = E().pollsPerLoad;
        }
        return com::S_OK;
    }
};

class SimView final : public ComObject<webkit::IWebView> {
public:
    SimView() : ComObject(webkit::IID_IWebView) {}

    HRESULT STDMETHODCALLTYPE setHostWindow(win32::HWND window) override {
        E().calls.push_back(rec("setHostWindow", this));
        if (HRESULT hr = E().enter("setHostWindow"); hr < 0) return hr;
        E().host = window;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE setCustomUserAgent(BSTR agent) override {
        EngineCall c = rec("setCustomUserAgent");
        c.text = com::fromBSTR(agent);
        c.textNull = agent == nullptr;
        c.object = this;
        E().calls.push_back(c);
        if (HRESULT hr = E().enter("setCustomUserAgent"); hr < 0) return hr;
        E().userAgent = c.text;
        E().userAgentSet = true;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE mainFrame(webkit::IWebFrame** frame) override {
        E().calls.push_back(rec("mainFrame", this));
        if (!frame) return com::E_POINTER;
        *frame = nullptr;
        if (HRESULT hr = E().enter("mainFrame"); hr < 0) return hr;
        *frame = new SimFrame;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE isLoading(BOOL* loading) override {
        E().calls.push_back(rec("isLoading", this));
        if (!loading) return com::E_POINTER;
        // Runs before the failure check and the host test, so a callback that scripts a failure,
        // changes pollsLeft or destroys the host window affects this very answer.
        if (E().onPoll) E().onPoll(E().pollsLeft);
        // A failed poll leaves pollsLeft as it was and writes no answer.
        if (HRESULT hr = E().enter("isLoading"); hr < 0) return hr;
        // A view whose host window is gone has stopped.
        if (!win32::isWindow(E().host)) E().pollsLeft = 0;
        *loading = E().pollsLeft > 0 ? 1 : 0;
        // The count drops after the answer is set: pollsLeft 2 answers 1, 1, then 0.
        if (E().pollsLeft > 0) --E().pollsLeft;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE goBack(BOOL* moved) override { return step("goBack", -1, moved); }
    HRESULT STDMETHODCALLTYPE goForward(BOOL* moved) override { return step("goForward", +1, moved); }
    HRESULT STDMETHODCALLTYPE initWithFrame(win32::RECT frame, BSTR frameName, BSTR groupName) override {
        EngineCall c = rec("initWithFrame");
        c.rect = frame;
        c.frameNameNull = frameName == nullptr;
        c.groupNameNull = groupName == nullptr;
        c.object = this;
        E().calls.push_back(c);
        return E().enter("initWithFrame");
    }

private:
    // Shared by goBack and goForward. Having nowhere to go is a success with moved at 0, distinct
    // from a scripted failure.
    HRESULT step(const char* op, int delta, BOOL* moved) {
        E().calls.push_back(rec(op, this));
        if (!moved) return com::E_POINTER;
        *moved = 0;
        if (HRESULT hr = E().enter(op); hr < 0) return hr;
        int next = E().historyIndex + delta;
        // The size is cast to int so that the comparison stays signed. With two entries and the
        // index at 1, forward gives 2 and stays put; with an empty history neither direction
        // moves.
        if (next < 0 || next >= int(E().history.size())) return com::S_OK;
        // Only the index changes: pollsLeft is left alone, so a step does not start a new run of
        // loading answers.
        E().historyIndex = next;
        *moved = 1;
        return com::S_OK;
    }
};

HRESULT createView(com::REFIID riid, void** ppv) {
    E().calls.push_back(rec("createView"));
    if (HRESULT hr = E().enter("createView"); hr < 0) return hr;
    auto* v = new SimView;
    // A plain pointer without a reference, good only while someone else keeps the view alive.
    E().lastView = v;
    HRESULT hr = v->QueryInterface(riid, ppv);
    // Gives up the creator's reference. The caller's comes from QueryInterface; if that failed,
    // this release destroys the view.
    v->Release();
    return hr;
}

// Wraps the common request class so that its calls can be recorded and failed.
class SimRequest final : public ComObject<webkit::IWebMutableURLRequest> {
public:
    // Takes over the caller's reference to inner, which the destructor releases.
    explicit SimRequest(webkit::IWebMutableURLRequest* inner) : ComObject(webkit::IID_IWebMutableURLRequest), inner_(inner) {}
    ~SimRequest() override { inner_->Release(); }
    HRESULT STDMETHODCALLTYPE initWithURL(BSTR url, webkit::WebURLRequestCachePolicy policy, double timeout) override {
        EngineCall c = rec("initWithURL", this);
        c.text = com::fromBSTR(url);
        c.textNull = url == nullptr;
        c.cachePolicy = policy;
        c.timeout = timeout;
        E().calls.push_back(c);
        // On a scripted failure the inner request is never initialized.
        if (HRESULT hr = E().enter("initWithURL"); hr < 0) return hr;
        return inner_->initWithURL(url, policy, timeout);
    }
    // The getters pass straight through unrecorded, so loadRequest can read the request without
    // adding calls of its own.
    HRESULT STDMETHODCALLTYPE URL(BSTR* result) override { return inner_->URL(result); }
    HRESULT STDMETHODCALLTYPE cachePolicy(webkit::WebURLRequestCachePolicy* result) override {
        return inner_->cachePolicy(result);
    }
    HRESULT STDMETHODCALLTYPE timeoutInterval(double* result) override { return inner_->timeoutInterval(result); }

private:
    webkit::IWebMutableURLRequest* inner_;
};

HRESULT createRequest(com::REFIID riid, void** ppv) {
    E().calls.push_back(rec("createRequest"));
    if (HRESULT hr = E().enter("createRequest"); hr < 0) return hr;
    void* inner = nullptr;
    // A real failure to make the inner object is passed on as it is, before there is a wrapper to
    // clean up.
    if (HRESULT hr = webkit::createRequestObject(webkit::IID_IWebMutableURLRequest, &inner); hr < 0) return hr;
    auto* r = new SimRequest(static_cast<webkit::IWebMutableURLRequest*>(inner));
    HRESULT hr = r->QueryInterface(riid, ppv);
    r->Release();
    return hr;
}

}  // namespace

SimEngine& SimEngine::instance() {
    static SimEngine e;
    return e;
}

// Assigning a fresh engine in place keeps references to instance() valid but drops callbacks,
// failures, call counts and poll settings, so a script has to be set up after this call.
void SimEngine::install() {
    *this = SimEngine();
    com::registerClass(webkit::CLSID_WebView, createView);
    // The common request class, wrapped so that its creation can be failed and counted.
    com::registerClass(webkit::CLSID_WebMutableURLRequest, createRequest);
}

std::vector<EngineCall> SimEngine::callsOf(const std::string& op) const {
    std::vector<EngineCall> out;
    for (auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

std::vector<std::u16string> SimEngine::loadedURLs() const {
    std::vector<std::u16string> out;
    for (auto& c : calls)
        if (c.op == "loadRequest") out.push_back(c.text);
    return out;
}

// Replaces any earlier failure for op and restarts its count, so skip is measured from now and not
// from install().
void SimEngine::fail(const std::string& op, com::HRESULT hr, int times, int skip) {
    failures_[op] = {hr, times, skip};
    counts_[op] = 0;
}

// With skip 1 and times 2, call 1 succeeds, calls 2 and 3 return hr, and call 4 succeeds again. A
// negative times has no upper end. Callers test for hr < 0, so a non-negative hr does not stop
// them.
com::HRESULT SimEngine::enter(const std::string& op) {
    int n = ++counts_[op];
    auto it = failures_.find(op);
    if (it == failures_.end()) return com::S_OK;
    const Failure& f = it->second;
    if (n <= f.skip) return com::S_OK;
    if (f.times >= 0 && n > f.skip + f.times) return com::S_OK;
    return f.hr;
}

}  // namespace sim
