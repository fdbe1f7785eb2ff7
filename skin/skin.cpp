// Placeholders until the skinned window lands.
#include "skin/skin.h"

namespace skin {
namespace Module2 {
// While this is zero, CallWindowProcA returns 0 without calling anything, and so does
// skinWindowProc.
win32::LONG_PTR prevWndProc = 0;
win32::LRESULT CALLBACK skinWindowProc(win32::HWND hWnd, win32::UINT uMsg, win32::WPARAM wParam, win32::LPARAM lParam) {
    return win32::CallWindowProcA(reinterpret_cast<win32::WNDPROC>(prevWndProc), hWnd, uMsg, wParam, lParam);
}
// Shifting the unsigned value brings in zeros, and the narrowing restores the sign: the bits
// 0xFFF60064 give -10.
int16_t hiWord(int32_t value) { return int16_t(uint32_t(value) >> 16); }
void shapeFormFromPicture(forms::Form&, forms::PictureBox&) {}
}  // namespace Module2
namespace modSharedWebkit {
void centerForm(forms::Form&) {}
}
namespace modIcon {
void setWindowIcon(win32::HWND, const std::u16string&, bool) {}
}
}  // namespace skin
