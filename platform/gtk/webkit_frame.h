// The view's main frame: loads requests into its view.
#pragma once
#include "platform/gtk/webkit_view.h"

namespace gtkbackend {

class WebFrame final : public webkit::ComObject<webkit::IWebFrame> {
public:
    explicit WebFrame(WebView* view);  // holds a reference to the view
    ~WebFrame() override;
    webkit::HRESULT STDMETHODCALLTYPE loadRequest(webkit::IWebMutableURLRequest* request) override;

private:
    WebView* view_;
};

}  // namespace gtkbackend
