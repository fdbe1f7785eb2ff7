/*
 * Keeps a small window model behind opaque handles: createWindow allocates a record and registers
 * it as live, and destroyWindow marks it dead. SendMessageA calls the window's current procedure,
 * which starts as a forwarder to DefWindowProcA; a procedure put in its place with SetWindowLongA
 * passes messages on with CallWindowProcA. The rectangle is asked of the host, and region and icon
 * changes are reported to it. The registry has no lock, so callers must not use it from several
 * threads at once.
 */
#include "platform/win32/window.h"

#include <cairo.h>

#include <map>
#include <memory>

#include "platform/win32/call_trace.h"
#include "platform/win32/gdi.h"

namespace win32 {

// The host is borrowed and is not deleted here, while the region is owned and released with
// DeleteObject.
struct HWND__ {
    WindowHost* host = nullptr;
    HWND owner = nullptr;
    WNDPROC proc = nullptr;
    HRGN region = nullptr;
    HICON icons[2] = {nullptr, nullptr};
};

namespace {
// Handles stay allocated after destroy so that a stale handle is recognised.
std::map<HWND, bool>& windows() {
    static std::map<HWND, bool> w;
    return w;
}

LRESULT CALLBACK defaultProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}
}  // namespace

HWND createWindow(WindowHost* host, HWND owner) {
    HWND h = new HWND__;
    h->host = host;
    h->owner = owner;
    h->proc = defaultProc;
    windows()[h] = true;
    return h;
}

void destroyWindow(HWND hWnd) {
    auto it = windows().find(hWnd);
    // Turns away null, unknown and already destroyed handles, so a region is not deleted twice.
    if (it == windows().end() || !it->second) return;
    it->second = false;
    hWnd->host = nullptr;
    if (hWnd->region) DeleteObject(hWnd->region);
    hWnd->region = nullptr;
}

bool isWindow(HWND hWnd) {
    // The pointer is looked up, not dereferenced, so null or a stale handle may be passed.
    auto it = windows().find(hWnd);
    return it != windows().end() && it->second;
}

void setWindowHost(HWND hWnd, WindowHost* host) {
    if (isWindow(hWnd)) hWnd->host = host;
}

HRGN windowRegion(HWND hWnd) { return isWindow(hWnd) ? hWnd->region : nullptr; }

HICON windowIcon(HWND hWnd, WPARAM which) {
    return isWindow(hWnd) && which <= 1 ? hWnd->icons[which] : nullptr;
}

LONG_PTR WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG_PTR value) {
    if (!isWindow(hWnd) || nIndex != GWL_WNDPROC) return 0;
    // The caller keeps the old procedure so that its replacement can chain to it.
    auto old = reinterpret_cast<LONG_PTR>(hWnd->proc);
    hWnd->proc = reinterpret_cast<WNDPROC>(value);
    return old;
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    return proc(hWnd, msg, wParam, lParam);
}

LRESULT WINAPI SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The procedure runs to its end before the trace is written, so messages it sends itself are
    // recorded ahead of this one.
    LRESULT result = isWindow(hWnd) && hWnd->proc ? hWnd->proc(hWnd, msg, wParam, lParam) : 0;
    if (callTraceOn())
        traceCall({"SendMessageA", {reinterpret_cast<intptr_t>(hWnd), intptr_t(msg), intptr_t(wParam), lParam}, {}, result});
    return result;
}

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!isWindow(hWnd)) return 0;
    switch (msg) {
    case WM_NCHITTEST: {
        // Screen coordinates as signed 16-bit words; a borderless window is all
        // client area inside its region.
        int x = int16_t(uint32_t(lParam) & 0xFFFF);
        // An lParam of 0xFFF60064 gives x = 100 and y = -10.
        int y = int16_t((uint32_t(lParam) >> 16) & 0xFFFF);
        RECT r{};
        GetWindowRect(hWnd, &r);
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return HTNOWHERE;
        const cairo_region_t* shape = hWnd->region ? regionCairo(hWnd->region) : nullptr;
        // The region is relative to the window's corner, so the point is shifted first: with
        // r.left = 200, x = 210 tests column 10.
        if (shape && !cairo_region_contains_point(shape, x - r.left, y - r.top)) return HTNOWHERE;
        return HTCLIENT;
    }
    case WM_SETICON: {
        // Guards the index into the two icon slots; wParam is unsigned, so no lower check is
        // needed.
        if (wParam > 1) return 0;
        HICON old = hWnd->icons[wParam];
        hWnd->icons[wParam] = reinterpret_cast<HICON>(lParam);
        // The slot is already updated here, so a host that calls windowIcon from this callback
        // gets the new icon.
        if (hWnd->host) hWnd->host->iconChanged(wParam, hWnd->icons[wParam]);
        return reinterpret_cast<LRESULT>(old);
    }
    default:
        return 0;
    }
}

BOOL WINAPI GetWindowRect(HWND hWnd, RECT* rect) {
    // A live window without a host succeeds with an all-zero rectangle, in which the hit test
    // finds no point.
    if (!rect || !isWindow(hWnd)) return 0;
    *rect = hWnd->host ? hWnd->host->screenRect() : RECT{};
    return 1;
}

HWND WINAPI GetWindow(HWND hWnd, UINT cmd) {
    HWND result = isWindow(hWnd) && cmd == GW_OWNER ? hWnd->owner : nullptr;
    if (callTraceOn())
        traceCall({"GetWindow", {reinterpret_cast<intptr_t>(hWnd), intptr_t(cmd)}, {}, reinterpret_cast<intptr_t>(result)});
    return result;
}

int WINAPI SetWindowRgn(HWND hWnd, HRGN region, BOOL redraw) {
    int result = 0;
    if (isWindow(hWnd)) {
        // Setting the same handle again must not delete it, or the window would keep a dead
        // region. If hWnd is not live, the region is not taken over and stays with the caller.
        if (hWnd->region && hWnd->region != region) DeleteObject(hWnd->region);
        hWnd->region = region;
        if (hWnd->host) hWnd->host->regionChanged(region, redraw != 0);
        result = 1;
    }
    if (callTraceOn())
        traceCall({"SetWindowRgn", {reinterpret_cast<intptr_t>(hWnd), reinterpret_cast<intptr_t>(region), redraw}, {}, result});
    return result;
}

}  // namespace win32
