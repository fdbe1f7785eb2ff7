// The engine's component interface as the browser calls it. Entries 0-2 are the
// base interface's; initWithFrame is entry 9 of IWebView and takes its RECT by value.
#pragma once
#include "platform/webkit/com.h"
#include "platform/win32/win32.h"

namespace webkit {

using com::BOOL;
using com::BSTR;
using com::HRESULT;
using win32::HWND;
using win32::RECT;
using std::size_t;

enum WebURLRequestCachePolicy : int32_t {
    WebURLRequestUseProtocolCachePolicy = 0,
    WebURLRequestReloadIgnoringCacheData = 1,
    WebURLRequestReturnCacheDataElseLoad = 2,
    WebURLRequestReturnCacheDataDontLoad = 3,
};

extern const com::CLSID CLSID_WebView;           // {D6BCA079-F61C-4E1E-B453-32A0477D02E3}
extern const com::IID IID_IWebView;              // {174BBEFD-058E-49C7-91DF-6F110AA4AC28}
extern const com::IID IID_IWebFrame;             // {B4B22EF7-DD43-4D01-A992-99C4A8B1F845}
extern const com::CLSID CLSID_WebMutableURLRequest;  // {2FB5499A-BB5D-4469-8517-789FEC8FD9BA}
extern const com::IID IID_IWebMutableURLRequest;     // {F4B85F1D-F3B2-493D-B786-0930E804A3BA}

struct IWebMutableURLRequest : com::IUnknown {
    virtual HRESULT STDMETHODCALLTYPE initWithURL(BSTR url, WebURLRequestCachePolicy cachePolicy,
                                                  double timeoutInterval) = 0;
    // Read back by the engine that loads the request.
    virtual HRESULT STDMETHODCALLTYPE URL(BSTR* result) = 0;  // caller frees
    virtual HRESULT STDMETHODCALLTYPE cachePolicy(WebURLRequestCachePolicy* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE timeoutInterval(double* result) = 0;
};

struct IWebFrame : com::IUnknown {
    virtual HRESULT STDMETHODCALLTYPE loadRequest(IWebMutableURLRequest* request) = 0;
};

struct IWebView : com::IUnknown {
    virtual HRESULT STDMETHODCALLTYPE setHostWindow(HWND window) = 0;             // 3
    virtual HRESULT STDMETHODCALLTYPE setCustomUserAgent(BSTR userAgent) = 0;     // 4
    virtual HRESULT STDMETHODCALLTYPE mainFrame(IWebFrame** frame) = 0;           // 5
    virtual HRESULT STDMETHODCALLTYPE isLoading(BOOL* loading) = 0;               // 6
    virtual HRESULT STDMETHODCALLTYPE goBack(BOOL* succeeded) = 0;                // 7
    virtual HRESULT STDMETHODCALLTYPE goForward(BOOL* succeeded) = 0;             // 8
    virtual HRESULT STDMETHODCALLTYPE initWithFrame(RECT frame, BSTR frameName,
                                                    BSTR groupName) = 0;          // 9
};

// Engine objects alive now, over every class (tests check the balance).
long liveObjects();
void countObject(int delta);

// Helper for the engine implementations: the standard base-interface answers.
template <class Interface>
class ComObject : public Interface {
public:
    explicit ComObject(const com::IID& iid) : iid_(iid) { countObject(1); }
    virtual ~ComObject() { countObject(-1); }
    HRESULT STDMETHODCALLTYPE QueryInterface(com::REFIID riid, void** ppv) override {
        if (!ppv) return com::E_POINTER;
        if (riid == com::IID_IUnknown || riid == iid_) {
            *ppv = static_cast<Interface*>(this);
            AddRef();
            return com::S_OK;
        }
        *ppv = nullptr;
        return com::E_NOINTERFACE;
    }
    com::ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    com::ULONG STDMETHODCALLTYPE Release() override {
        com::ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }

private:
    com::IID iid_;
    com::ULONG refs_ = 1;
};

// The URL request class, the same for every engine; registered by registerRequestClass.
void registerRequestClass();
HRESULT createRequestObject(com::REFIID riid, void** ppv);

}  // namespace webkit
