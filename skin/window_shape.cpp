#include <cmath>
#include <limits>

#include "platform/forms/error.h"
#include "skin/skin.h"

namespace skin::Module2 {

namespace {
// The run time's conversion to a 32-bit integer: nearest, a half to the even neighbour.
int32_t cLng(double value) {
    double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        forms::raiseError(6, u"Overflow");
    return int32_t(r);
}
}  // namespace

void shapeFormFromPicture(forms::Form& frm, forms::PictureBox& pic) {
    pic.setAutoSize(true);
    pic.setAutoRedraw(true);
    // The scan changes nothing in the box, so one device context serves every read.
    win32::HDC dc = pic.hDC();
    const win32::COLORREF key = win32::GetPixel(dc, 0, 0);
    const int32_t h = cLng(pic.scaleHeight());
    const int32_t w = cLng(pic.scaleWidth());

    win32::HRGN region = win32::CreateRectRgn(0, 0, 0, 0);
    for (int32_t y = 0; y < h; ++y) {
        int32_t x = 0;
        while (x < w) {
            while (x < w && win32::GetPixel(dc, x, y) == key) ++x;
            if (x == w) break;
            const int32_t start = x;
            while (x < w && win32::GetPixel(dc, x, y) != key) ++x;
            // Each run's region lives only until it is merged.
            win32::HRGN run = win32::CreateRectRgn(start, y, x, y + 1);
            win32::CombineRgn(region, region, run, win32::RGN_OR);
            win32::DeleteObject(run);
        }
    }
    // The window owns the region from here on.
    win32::SetWindowRgn(frm.hWnd(), region, 1);
}

}  // namespace skin::Module2
