/*
 * Supplies the URL request object that a browser fills through initWithURL and an engine reads
 * back through the getters. Creation by class identifier reaches createRequestObject once
 * registerRequestClass has run.
 */
#include "platform/webkit/webkit.h"

namespace webkit {
namespace {

class URLRequest final : public ComObject<IWebMutableURLRequest> {
public:
    URLRequest() : ComObject(IID_IWebMutableURLRequest) {}
    ~URLRequest() override { com::SysFreeString(url_); }

    // Keeps its own copy of the URL, so the caller still owns and frees the string passed in. A
    // null URL stays null rather than becoming "".
    HRESULT STDMETHODCALLTYPE initWithURL(BSTR url, WebURLRequestCachePolicy policy, double timeout) override {
        com::SysFreeString(url_);
        url_ = url ? com::SysAllocStringLen(url, com::SysStringLen(url)) : nullptr;
        policy_ = policy;
        timeout_ = timeout;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE URL(BSTR* result) override {
        if (!result) return com::E_POINTER;
        *result = url_ ? com::SysAllocStringLen(url_, com::SysStringLen(url_)) : nullptr;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE cachePolicy(WebURLRequestCachePolicy* result) override {
        if (!result) return com::E_POINTER;
        *result = policy_;
        return com::S_OK;
    }
    HRESULT STDMETHODCALLTYPE timeoutInterval(double* result) override {
        if (!result) return com::E_POINTER;
        *result = timeout_;
        return com::S_OK;
    }

private:
    BSTR url_ = nullptr;
    WebURLRequestCachePolicy policy_ = WebURLRequestUseProtocolCachePolicy;
    double timeout_ = 60.0;
};

}  // namespace

HRESULT createRequestObject(com::REFIID riid, void** ppv) {
    auto* r = new URLRequest;
    HRESULT hr = r->QueryInterface(riid, ppv);
    // The object starts with one reference and a successful QueryInterface adds the caller's.
    // Dropping the first leaves the caller as sole owner, or deletes the object if the interface
    // was refused.
    r->Release();
    return hr;
}

void registerRequestClass() { com::registerClass(CLSID_WebMutableURLRequest, createRequestObject); }

}  // namespace webkit
