#include "platform/win32/gdi.h"

#include <cairo.h>

#include <vector>

namespace win32 {

struct HDC__ {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

struct HRGN__ {
    cairo_region_t* region = nullptr;
    std::vector<RECT> rects;  // as built, in order
};

HDC createMemoryDC(int width, int height, const COLORREF* pixels) {
    HDC dc = new HDC__;
    if (width > 0 && height > 0 && pixels) {
        dc->width = width;
        dc->height = height;
        dc->pixels.assign(pixels, pixels + size_t(width) * size_t(height));
    }
    return dc;
}

void deleteDC(HDC hdc) { delete hdc; }

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    if (!hdc || x < 0 || y < 0 || x >= hdc->width || y >= hdc->height) return CLR_INVALID;
    return hdc->pixels[size_t(y) * size_t(hdc->width) + size_t(x)];
}

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    HRGN r = new HRGN__;
    int l = x1 < x2 ? x1 : x2, rr = x1 < x2 ? x2 : x1;
    int t = y1 < y2 ? y1 : y2, b = y1 < y2 ? y2 : y1;
    cairo_rectangle_int_t rect{l, t, rr - l, b - t};
    r->region = cairo_region_create_rectangle(&rect);
    if (rr > l && b > t) r->rects.push_back(RECT{l, t, rr, b});
    return r;
}

int WINAPI CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
    if (!dst || !src1 || !src2 || mode != RGN_OR) return ERROR;
    cairo_region_t* out = cairo_region_copy(src1->region);
    cairo_region_union(out, src2->region);
    std::vector<RECT> rects = src1->rects;
    rects.insert(rects.end(), src2->rects.begin(), src2->rects.end());
    cairo_region_destroy(dst->region);
    dst->region = out;
    dst->rects = std::move(rects);
    if (cairo_region_is_empty(out)) return NULLREGION;
    return cairo_region_num_rectangles(out) == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    // Only regions are GDI objects here.
    auto* r = static_cast<HRGN>(object);
    if (!r) return 0;
    cairo_region_destroy(r->region);
    delete r;
    return 1;
}

const cairo_region_t* regionCairo(HRGN rgn) { return rgn ? rgn->region : nullptr; }

std::vector<RECT> regionRects(HRGN rgn) { return rgn ? rgn->rects : std::vector<RECT>{}; }

}  // namespace win32
