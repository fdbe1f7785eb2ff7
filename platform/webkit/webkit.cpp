/*
 * Defines the engine's class and interface identifiers, parsed from text during static
 * initialisation, and keeps the one live-object count that every ComObject raises when constructed
 * and lowers when destroyed.
 */
#include "platform/webkit/webkit.h"

namespace webkit {

const com::CLSID CLSID_WebView = com::guidFromString("{D6BCA079-F61C-4E1E-B453-32A0477D02E3}");
const com::IID IID_IWebView = com::guidFromString("{174BBEFD-058E-49C7-91DF-6F110AA4AC28}");
const com::IID IID_IWebFrame = com::guidFromString("{B4B22EF7-DD43-4D01-A992-99C4A8B1F845}");
const com::CLSID CLSID_WebMutableURLRequest = com::guidFromString("{2FB5499A-BB5D-4469-8517-789FEC8FD9BA}");
const com::IID IID_IWebMutableURLRequest = com::guidFromString("{F4B85F1D-F3B2-493D-B786-0930E804A3BA}");

namespace {
long gLive = 0;
}

long liveObjects() { return gLive; }
void countObject(int delta) { gLive += delta; }

}  // namespace webkit
