// Device contexts over images, regions and icons, as the backends see them.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/win32/win32.h"

typedef struct _cairo_region cairo_region_t;

namespace win32 {

// A device context over a persistent memory image: width * height COLORREFs,
// row by row from the top (fewer or more: a context that reads no pixel).
HDC createMemoryDC(int width, int height, std::vector<COLORREF> pixels);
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

}  // namespace win32
