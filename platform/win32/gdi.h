// Device contexts over images, regions and icons, as the backends see them.
#pragma once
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
std::vector<RECT> regionRects(HRGN rgn);

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // premultiplied? no: straight ARGB32, row by row
};
const IconImage* iconImage(HICON icon);

}  // namespace win32
