// Device contexts over images, regions and icons, as the backends see them.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/win32.h"

typedef struct _cairo_region cairo_region_t;

namespace win32 {

// A device context over a persistent memory image: width * height COLORREFs,
// row by row from the top. The pixels are copied.
HDC createMemoryDC(int width, int height, const COLORREF* pixels);
void deleteDC(HDC hdc);

// The region's pixels as a cairo region (owned by the region).
const cairo_region_t* regionCairo(HRGN rgn);
// The region's rectangles, as the calls built it (for tests and the backends).
// After a mode other than RGN_OR: the region's own banded rectangles.
std::vector<RECT> regionRects(HRGN rgn);
// Regions created and not yet deleted (a leak shows here).
size_t liveRegionCount();

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // straight (not premultiplied) ARGB32, row by row from the top
};
// The icon's image at the size it was loaded at; null for a null or unknown handle.
const IconImage* iconImage(HICON icon);
// Every image of the icon group the icon was loaded from, at their own sizes, in the
// group's order (for a window manager that takes several sizes); empty if unknown.
std::vector<const IconImage*> iconGroupImages(HICON icon);

// A record of one window API call, for tests that check which calls were made in
// which order. Recorded as each call returns, so a call made inside another
// (a window procedure's) comes first.
struct TracedCall {
    std::string function;        // "GetWindow", "SendMessageA", ...
    std::vector<intptr_t> args;  // numbers and handles, in the call's order
    std::string text;            // a string argument (LoadImageA's name); empty if none
    intptr_t result = 0;
};
// Traced: GetWindow, GetSystemMetrics, LoadImageA, SendMessageA, CreateRectRgn,
// CombineRgn, DeleteObject, SetWindowRgn. Null stops the trace.
void setCallTrace(std::function<void(const TracedCall&)> trace);
bool callTraceOn();
void traceCall(TracedCall call);

}  // namespace win32
