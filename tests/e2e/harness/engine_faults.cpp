/*
 * Puts wrappers around the browser engine's view and frame so that chosen operations fail on
 * demand and page loads reach the log. Registration stores the failing names and installs a
 * factory, which builds the real view, listens to its signals and returns it wrapped. A wrapper
 * method looks its own name up in the shared set, answers E_FAIL without calling the real object
 * if listed, and otherwise forwards. mainFrame wraps the frame as well, which brings loadRequest
 * under the same control.
 */
#include "tests/e2e/harness/engine_faults.h"

#include "platform/forms/strings.h"
#include "platform/gtk/webkit_engine.h"
#include "platform/gtk/webkit_view.h"
#include "tests/e2e/harness/log.h"

namespace harness {
namespace {

using com::BOOL;
using com::BSTR;
using com::E_FAIL;
using com::E_POINTER;
using com::HRESULT;
using webkit::ComObject;

// Looked up on each call, so the names apply to existing objects too; they are the wrapped
// methods' names plus createView.
std::set<std::string> gFailing;

bool failing(const char* operation) { return gFailing.count(operation) > 0; }

std::string addressOf(webkit::IWebMutableURLRequest* request) {
    BSTR url = nullptr;
    request->URL(&url);
    std::string address = forms::toUtf8(com::fromBSTR(url));
    com::SysFreeString(url);
    return address;
}

class FrameUnderTest final : public ComObject<webkit::IWebFrame> {
public:
    // Takes over the caller's reference without an AddRef; the destructor gives it back.
    explicit FrameUnderTest(webkit::IWebFrame* inner) : ComObject(webkit::IID_IWebFrame), inner_(inner) {}
    ~FrameUnderTest() override { inner_->Release(); }
    HRESULT STDMETHODCALLTYPE loadRequest(webkit::IWebMutableURLRequest* request) override {
        if (failing("loadRequest")) return E_FAIL;
        HRESULT hr = inner_->loadRequest(request);
        // Logged only when the engine accepted the request; how the load ended comes from the
        // signal handlers.
        if (hr >= 0) log("load " + addressOf(request));
        return hr;
    }

private:
    webkit::IWebFrame* inner_;  // referenced
};

class ViewUnderTest final : public ComObject<webkit::IWebView> {
public:
    explicit ViewUnderTest(webkit::IWebView* inner) : ComObject(webkit::IID_IWebView), inner_(inner) {}
    ~ViewUnderTest() override { inner_->Release(); }

    HRESULT STDMETHODCALLTYPE setHostWindow(win32::HWND window) override {
        if (failing("setHostWindow")) return E_FAIL;
        return inner_->setHostWindow(window);
    }
    HRESULT STDMETHODCALLTYPE initWithFrame(win32::RECT frame, BSTR frameName, BSTR groupName) override {
        if (failing("initWithFrame")) return E_FAIL;
        return inner_->initWithFrame(frame, frameName, groupName);
    }
    HRESULT STDMETHODCALLTYPE setCustomUserAgent(BSTR agent) override {
        if (failing("setCustomUserAgent")) return E_FAIL;
        return inner_->setCustomUserAgent(agent);
    }
    HRESULT STDMETHODCALLTYPE mainFrame(webkit::IWebFrame** frame) override {
        if (!frame) return E_POINTER;
        *frame = nullptr;
        if (failing("mainFrame")) return E_FAIL;
        webkit::IWebFrame* inner = nullptr;
        // On failure the caller's pointer stays null and no wrapper is made.
        if (HRESULT hr = inner_->mainFrame(&inner); hr < 0) return hr;
        *frame = new FrameUnderTest(inner);
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE isLoading(BOOL* loading) override { return answer("isLoading", loading, &IWebView::isLoading); }
    HRESULT STDMETHODCALLTYPE goBack(BOOL* moved) override { return answer("goBack", moved, &IWebView::goBack); }
    HRESULT STDMETHODCALLTYPE goForward(BOOL* moved) override { return answer("goForward", moved, &IWebView::goForward); }

private:
    // An operation with one BOOL out-parameter: cleared before it may fail.
    HRESULT answer(const char* op, BOOL* out, HRESULT (STDMETHODCALLTYPE IWebView::*method)(BOOL*)) {
        if (!out) return E_POINTER;
        *out = 0;
        if (failing(op)) return E_FAIL;
        // A pointer to a virtual method still dispatches on the object, so &IWebView::goBack
        // reaches the real view's goBack.
        return (inner_->*method)(out);
    }
    webkit::IWebView* inner_;  // referenced
};

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    // WebKit ends a failed load with this event too, so such a load logs a failed and a finished
    // line.
    if (event == WEBKIT_LOAD_FINISHED) log("load finished");
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer) {
    log(std::string("load failed ") + (error ? error->message : ""));
    // FALSE lets WebKit go on with its own handling of the error.
    return FALSE;
}

void onProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) { log("web process terminated"); }

HRESULT createViewUnderTest(com::REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (failing("createView")) return E_FAIL;
    void* made = nullptr;
    // Asks for IWebView whatever riid is, since the wrapper forwards to that interface.
    if (HRESULT hr = gtkbackend::createView(webkit::IID_IWebView, &made); hr < 0) return hr;
    auto* inner = static_cast<webkit::IWebView*>(made);
    // The adapter's factory makes its own view class; the engine's signals are
    // watched on its widget, after the adapter's own handlers.
    WebKitWebView* widget = static_cast<gtkbackend::WebView*>(inner)->widget();
    g_signal_connect(widget, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
    g_signal_connect(widget, "load-failed", G_CALLBACK(onLoadFailed), nullptr);
    g_signal_connect(widget, "web-process-terminated", G_CALLBACK(onProcessTerminated), nullptr);
    auto* v = new ViewUnderTest(inner);
    // A successful query adds the caller's reference and the Release below drops the creation one,
    // so a refused riid destroys the wrapper, which releases the real view.
    HRESULT hr = v->QueryInterface(riid, ppv);
    v->Release();
    return hr;
}

}  // namespace

void registerEngineUnderTest(std::set<std::string> failing) {
    gFailing = std::move(failing);
    com::registerClass(webkit::CLSID_WebView, createViewUnderTest);
}

}  // namespace harness
