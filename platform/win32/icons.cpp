#include "platform/win32/gdi.h"

namespace win32 {

int WINAPI GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}

HANDLE WINAPI LoadImageA(HINSTANCE, const char*, UINT, int, int, UINT) { return nullptr; }

const IconImage* iconImage(HICON) { return nullptr; }

}  // namespace win32
