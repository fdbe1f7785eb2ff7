// The phone-shaped window: region from the mask, placement, icons and the hooked
// window procedure.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/win32/win32.h"

namespace skin {

namespace Module2 {
// The procedure skinWindowProc replaced; zero while it is not installed.
extern win32::LONG_PTR prevWndProc;
win32::LRESULT CALLBACK skinWindowProc(win32::HWND hWnd, win32::UINT uMsg, win32::WPARAM wParam, win32::LPARAM lParam);
// Bits 16 to 31 as a signed 16-bit value.
int16_t hiWord(int32_t value);
// Cuts frm's window to the pixels of pic's picture that differ from its pixel (0, 0).
void shapeFormFromPicture(forms::Form& frm, forms::PictureBox& pic);
}  // namespace Module2

namespace modSharedWebkit {
// Centred across the screen, 350 twips more space below the window than above it.
void centerForm(forms::Form& frm);
}

namespace modIcon {
// The group's big and small icons to hWnd and, with setAsAppIcon, to the last
// window of its chain of owners.
void setWindowIcon(win32::HWND hWnd, const std::u16string& iconResName, bool setAsAppIcon);
}

}  // namespace skin
