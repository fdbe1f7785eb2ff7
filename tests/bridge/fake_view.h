// A view that records what its initWithFrame received and answers a chosen status.
#pragma once
#include <cstdint>

#include "platform/webkit/webkit.h"

namespace bridge_test {

struct FakeView : webkit::IWebView {
    com::HRESULT answer = com::S_OK;
    int calls = 0;
    const webkit::IWebView* self = nullptr;
    win32::RECT frame{};
    com::BSTR frameName = nullptr;
    com::BSTR groupName = nullptr;
    // Where the RECT lay: on 32-bit x86 that is the caller's stack, 8 bytes above esp.
    uintptr_t frameAddress = 0;

    com::HRESULT STDMETHODCALLTYPE initWithFrame(win32::RECT f, com::BSTR fn, com::BSTR gn) override {
        ++calls;
        self = this;
        frame = f;
        frameName = fn;
        groupName = gn;
        frameAddress = reinterpret_cast<uintptr_t>(&f);
        return answer;
    }

    com::HRESULT STDMETHODCALLTYPE QueryInterface(com::REFIID, void**) override { return com::E_NOTIMPL; }
    com::ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    com::ULONG STDMETHODCALLTYPE Release() override { return 1; }
    com::HRESULT STDMETHODCALLTYPE setHostWindow(win32::HWND) override { return com::E_NOTIMPL; }
    com::HRESULT STDMETHODCALLTYPE setCustomUserAgent(com::BSTR) override { return com::E_NOTIMPL; }
    com::HRESULT STDMETHODCALLTYPE mainFrame(webkit::IWebFrame**) override { return com::E_NOTIMPL; }
    com::HRESULT STDMETHODCALLTYPE isLoading(com::BOOL*) override { return com::E_NOTIMPL; }
    com::HRESULT STDMETHODCALLTYPE goBack(com::BOOL*) override { return com::E_NOTIMPL; }
    com::HRESULT STDMETHODCALLTYPE goForward(com::BOOL*) override { return com::E_NOTIMPL; }
};

}  // namespace bridge_test
