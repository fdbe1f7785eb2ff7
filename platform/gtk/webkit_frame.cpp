/*
 * Forwards load requests to a WebView, which it keeps referenced from constructor to destructor so
 * that the pointer stays valid.
 */
#include "platform/gtk/webkit_frame.h"

namespace gtkbackend {

WebFrame::WebFrame(WebView* view) : ComObject(webkit::IID_IWebFrame), view_(view) { view_->AddRef(); }

WebFrame::~WebFrame() { view_->Release(); }

webkit::HRESULT STDMETHODCALLTYPE WebFrame::loadRequest(webkit::IWebMutableURLRequest* request) {
    if (!request) return com::E_POINTER;
    return view_->load(request);
}

}  // namespace gtkbackend
