// Loading pages and the history: loadPage, imgBack_Click, imgForward_Click.
#include "browser/addresses.h"
#include "browser/main_form.h"
#include "platform/forms/runtime.h"

namespace browser {

using forms::MousePointer;

void MainForm::loadPage(std::u16string sURL, bool bStartPage) {
    forms::Screen::SetMousePointer(MousePointer::Hourglass);
    // Each load owns its request; released on both paths.
    com::ComPtr<webkit::IWebMutableURLRequest> request;
    try {
        if (!addresses::hasPrefix(sURL)) {
            sURL = std::u16string(addresses::kPrefix) + sURL;
            Text1.setText(sURL);
        }
        if (addresses::isBlocked(sURL)) {
            forms::MsgBox(u"Unable to load page :)", forms::vbExclamation, u"Pelmora");
            forms::Screen::SetMousePointer(MousePointer::Default);
            Text1.setText(std::u16string(addresses::kMakerHome));
            sURL = addresses::kMakerHome;
        }
        forms::checkStatus(com::CoCreateInstance(webkit::CLSID_WebMutableURLRequest, nullptr,
                                                 com::CLSCTX_INPROC_SERVER, webkit::IID_IWebMutableURLRequest,
                                                 request.putVoid()));
        // This load's own reference: the form lets the view go at Unload, and the
        // wait below goes on until the view answers that it has stopped.
        com::ComPtr<webkit::IWebView> view;
        forms::checkStatus(webView().QueryInterface(webkit::IID_IWebView, view.putVoid()));
        {
            com::BStr url(sURL);
            forms::checkStatus(request->initWithURL(url.get(), webkit::WebURLRequestReloadIgnoringCacheData,
                                                    addresses::kTimeoutSeconds));
        }
        {
            com::BStr agent(addresses::kUserAgent);
            forms::checkStatus(view->setCustomUserAgent(agent.get()));
        }
        {
            com::ComPtr<webkit::IWebFrame> frame;
            forms::checkStatus(view->mainFrame(frame.put()));
            if (!frame) forms::raiseObjectNotSet();
            forms::checkStatus(frame->loadRequest(request.get()));
        }
        for (;;) {
            com::BOOL loading = 0;
            forms::checkStatus(view->isLoading(&loading));
            if (!loading) break;
            forms::DoEvents();
        }
        if (!bStartPage) {
            expandCollapseView(true);
            mbNavigatedOnce = true;
        }
        Command1.setFocus();
        forms::Screen::SetMousePointer(MousePointer::Default);
    } catch (const forms::RuntimeError&) {
        forms::Screen::SetMousePointer(MousePointer::Default);
        forms::MsgBox(u"pelmora was unable to load the requested page.", forms::vbExclamation, u"pelmora");
    }
}

void MainForm::imgBack_Click() {
    if (mbAddFavsShown || mbActionSheetShown || mbChooseFavsShown) return;
    com::BOOL moved = 0;
    forms::checkStatus(webView().goBack(&moved));
}

void MainForm::imgForward_Click() {
    if (mbAddFavsShown || mbActionSheetShown || mbChooseFavsShown) return;
    com::BOOL moved = 0;
    forms::checkStatus(webView().goForward(&moved));
}

}  // namespace browser
