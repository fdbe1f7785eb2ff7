/*
 * Implements memory device contexts and regions, with cairo doing the region arithmetic. Every
 * region handle is entered in one set on creation and removed on deletion, and the calls check
 * that set before they follow a handle. Traced calls report their result last, failures included.
 */
#include "platform/win32/gdi.h"

#include <cairo.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/win32/call_trace.h"

namespace win32 {

// Either pixels holds exactly width * height entries or all three are empty; GetPixel relies on
// this for its bounds.
struct HDC__ {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// The cairo region is the true shape. The list may overlap or hold touching rectangles that cairo
// has merged.
struct HRGN__ {
    cairo_region_t* region = nullptr;
    std::vector<RECT> rects;  // as built, in order
};

namespace {
// Live regions, so that a stale or foreign handle is refused instead of freed twice.
std::set<HRGN>& regions() {
    static std::set<HRGN> r;
    return r;
}

// Compares the pointer value without following it, so a deleted handle can be asked about.
bool isRegion(HGDIOBJ object) { return object && regions().count(static_cast<HRGN>(object)) != 0; }

std::vector<RECT> bandedRects(const cairo_region_t* region) {
    std::vector<RECT> out;
    int n = cairo_region_num_rectangles(region);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        out.push_back(RECT{r.x, r.y, r.x + r.width, r.y + r.height});
    }
    return out;
}

// Counts cairo's rectangles, not the built list: (0,0,10,10) joined with (10,0,20,10) is one
// rectangle, hence SIMPLEREGION, though the list holds two.
int complexity(const cairo_region_t* region) {
    if (cairo_region_is_empty(region)) return NULLREGION;
    return cairo_region_num_rectangles(region) == 1 ? SIMPLEREGION : COMPLEXREGION;
}

intptr_t handle(const void* p) { return reinterpret_cast<intptr_t>(p); }
}  // namespace

HDC createMemoryDC(int width, int height, std::vector<COLORREF> pixels) {
    HDC dc = new HDC__;
    if (width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height)) {
        dc->width = width;
        dc->height = height;
        dc->pixels = std::move(pixels);
    }
    return dc;
}

void deleteDC(HDC hdc) { delete hdc; }

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    if (!hdc || x < 0 || y < 0 || x >= hdc->width || y >= hdc->height) return CLR_INVALID;
    // In an image 100 wide, (3, 2) is entry 2 * 100 + 3 = 203.
    return hdc->pixels[size_t(y) * size_t(hdc->width) + size_t(x)];
}

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    HRGN r = new HRGN__;
    // The platform orders the corners itself.
    int l = std::min(x1, x2), rr = std::max(x1, x2);
    int t = std::min(y1, y2), b = std::max(y1, y2);
    cairo_rectangle_int_t rect{l, t, rr - l, b - t};
    r->region = cairo_region_create_rectangle(&rect);
    // An empty rectangle still yields a valid region, but with nothing in its list.
    if (rr > l && b > t) r->rects.push_back(RECT{l, t, rr, b});
    regions().insert(r);
    if (callTraceOn()) traceCall({"CreateRectRgn", {x1, y1, x2, y2}, {}, handle(r)});
    return r;
}

// A bad handle or mode gives ERROR and leaves dst as it was. RGN_COPY does not look at src2, which
// may then be null.
int WINAPI CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
    int result = ERROR;
    bool known = isRegion(dst) && isRegion(src1) && (mode == RGN_COPY || isRegion(src2));
    if (known && mode >= RGN_AND && mode <= RGN_COPY) {
        // dst must differ from src2 here, because a vector cannot insert a range of its own
        // elements into itself.
        if (mode == RGN_OR && dst == src1 && dst != src2) {
            // The common case of growing a region: in place, no copy of what it holds.
            cairo_region_union(dst->region, src2->region);
            dst->rects.insert(dst->rects.end(), src2->rects.begin(), src2->rects.end());
        } else {
            // Working on a copy lets dst also be either source; its old region is destroyed only
            // once the result is complete.
            cairo_region_t* out = cairo_region_copy(src1->region);
            std::vector<RECT> rects;
            switch (mode) {
            case RGN_OR:
                cairo_region_union(out, src2->region);
                rects = src1->rects;
                rects.insert(rects.end(), src2->rects.begin(), src2->rects.end());
                break;
            case RGN_AND:
                cairo_region_intersect(out, src2->region);
                // The source rectangles no longer describe the result, so the list is rebuilt from
                // cairo's bands.
                rects = bandedRects(out);
                break;
            case RGN_XOR:
                cairo_region_xor(out, src2->region);
                rects = bandedRects(out);
                break;
            case RGN_DIFF:
                cairo_region_subtract(out, src2->region);
                rects = bandedRects(out);
                break;
            default:  // RGN_COPY
                rects = src1->rects;
                break;
            }
            cairo_region_destroy(dst->region);
            dst->region = out;
            dst->rects = std::move(rects);
        }
        result = complexity(dst->region);
    }
    if (callTraceOn()) traceCall({"CombineRgn", {handle(dst), handle(src1), handle(src2), mode}, {}, result});
    return result;
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    // Only regions are GDI objects here.
    BOOL ok = 0;
    if (isRegion(object)) {
        auto* r = static_cast<HRGN>(object);
        // Once out of the set, a second delete of this handle returns 0.
        regions().erase(r);
        cairo_region_destroy(r->region);
        delete r;
        ok = 1;
    }
    if (callTraceOn()) traceCall({"DeleteObject", {handle(object)}, {}, ok});
    return ok;
}

// The pointer lasts until the region is deleted or becomes the dst of a CombineRgn that replaces
// its cairo region.
const cairo_region_t* regionCairo(HRGN rgn) { return isRegion(rgn) ? rgn->region : nullptr; }

std::vector<RECT> regionRects(HRGN rgn) { return isRegion(rgn) ? rgn->rects : std::vector<RECT>{}; }

size_t liveRegionCount() { return regions().size(); }

}  // namespace win32
