// IWebView over a WebKitWebView placed on its host picture box's surface.
#pragma once
#include <webkit2/webkit2.h>

#include "platform/webkit/webkit.h"

namespace gtkbackend {

// Makes the run's first view and starts its web process now, while the window
// is still to be built; the first WebView made adopts that view.
void startFirstView();

class WebView final : public webkit::ComObject<webkit::IWebView> {
public:
    WebView();
    ~WebView() override;

    webkit::HRESULT STDMETHODCALLTYPE setHostWindow(webkit::HWND window) override;
    webkit::HRESULT STDMETHODCALLTYPE setCustomUserAgent(webkit::BSTR userAgent) override;
    webkit::HRESULT STDMETHODCALLTYPE mainFrame(webkit::IWebFrame** frame) override;
    webkit::HRESULT STDMETHODCALLTYPE isLoading(webkit::BOOL* loading) override;
    webkit::HRESULT STDMETHODCALLTYPE goBack(webkit::BOOL* succeeded) override;
    webkit::HRESULT STDMETHODCALLTYPE goForward(webkit::BOOL* succeeded) override;
    webkit::HRESULT STDMETHODCALLTYPE initWithFrame(webkit::RECT frame, webkit::BSTR frameName,
                                                    webkit::BSTR groupName) override;

    // The frame's loadRequest.
    webkit::HRESULT load(webkit::IWebMutableURLRequest* request);
    // The engine's widget; null once destroyed with its host.
    WebKitWebView* widget() const { return view_; }

private:
    bool alive() const;  // the view exists and its host window still does
    void stopTimer();
    static void onViewDestroyed(GtkWidget*, gpointer self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean onTimeout(gpointer self);
    static void onProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);

    webkit::HWND host_ = nullptr;
    WebKitWebView* view_ = nullptr;  // referenced
    guint timer_ = 0;
    // The engine's process died under the load under way: the view has stopped,
    // whatever it answers, until the next load.
    bool stopped_ = false;
    unsigned loads_ = 0;  // counts the loads asked for, to drop a stale page of ours
};

}  // namespace gtkbackend
