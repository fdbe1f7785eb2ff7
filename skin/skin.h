// The phone-shaped window: region from the mask, placement, icons and the hooked
// window procedure.
#pragma once
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/win32/win32.h"

namespace skin {

namespace Module2 {
extern win32::LONG_PTR prevWndProc;
win32::LRESULT CALLBACK skinWindowProc(win32::HWND hWnd, win32::UINT uMsg, win32::WPARAM wParam, win32::LPARAM lParam);
int16_t hiWord(int32_t value);
void shapeFormFromPicture(forms::Form& frm, forms::PictureBox& pic);
}  // namespace Module2

namespace modSharedWebkit {
void centerForm(forms::Form& frm);
}

namespace modIcon {
void setWindowIcon(win32::HWND hWnd, const std::u16string& iconResName, bool setAsAppIcon);
}

}  // namespace skin
