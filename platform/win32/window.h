// Native windows as the window API sees them. platform/forms creates one for the
// form and for each windowed control; the backend answers for it through a host.
#pragma once
#include "platform/win32/win32.h"

namespace win32 {

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // The window's whole rectangle in screen pixels.
    virtual RECT screenRect() = 0;
    // The window's region changed (null: no region, the full rectangle).
    virtual void regionChanged(HRGN region, bool redraw) { (void)region; (void)redraw; }
    // WM_SETICON reached the default procedure.
    virtual void iconChanged(WPARAM which, HICON icon) { (void)which; (void)icon; }
};

// host may be null (a window nobody answers for: empty rectangle).
HWND createWindow(WindowHost* host, HWND owner = nullptr);
void destroyWindow(HWND hWnd);
bool isWindow(HWND hWnd);
void setWindowHost(HWND hWnd, WindowHost* host);
// The region last given with SetWindowRgn, owned by the window; null if none.
HRGN windowRegion(HWND hWnd);
// The icon last set with WM_SETICON for ICON_BIG or ICON_SMALL.
HICON windowIcon(HWND hWnd, WPARAM which);

}  // namespace win32
