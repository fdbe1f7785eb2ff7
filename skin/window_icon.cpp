/*
 * Loads an icon group at the system's big and small sizes and hands each image to a window with
 * WM_SETICON, on request also to the last owner in its chain. The big image is delivered before
 * the small size is even asked for, and the owner is served ahead of hWnd.
 */
#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "skin/skin.h"

namespace skin::modIcon {

void setWindowIcon(win32::HWND hWnd, const std::u16string& iconResName, bool setAsAppIcon) {
    using namespace win32;
    const std::string name = forms::toAnsi(iconResName);

    HWND owner = nullptr;
    if (setAsAppIcon) {
        // The last window of the chain of owners, or hWnd itself.
        owner = hWnd;
        // A window without an owner stays its own result and so receives each icon twice.
        while (owner) {
            HWND next = GetWindow(owner, GW_OWNER);
            if (!next) break;
            owner = next;
        }
    }

    int cx = GetSystemMetrics(SM_CXICON);
    int cy = GetSystemMetrics(SM_CYICON);
    // A shared image is not destroyed by its user, so no handle is released here.
    HANDLE big = LoadImageA(forms::App::hInstance(), name.c_str(), IMAGE_ICON, cx, cy, LR_SHARED);
    if (setAsAppIcon) SendMessageA(owner, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageA(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));

    cx = GetSystemMetrics(SM_CXSMICON);
    cy = GetSystemMetrics(SM_CYSMICON);
    HANDLE small = LoadImageA(forms::App::hInstance(), name.c_str(), IMAGE_ICON, cx, cy, LR_SHARED);
    if (setAsAppIcon) SendMessageA(owner, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageA(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

}  // namespace skin::modIcon
