// The window API the skin and the main window use, declared by us with the
// platform's names and published constant values.
#pragma once
#include <cstddef>
#include <cstdint>

#if defined(__i386__)
// With stdcall the called function pops its own arguments, so a declaration, its definition and
// the function pointer type used to call it must all agree, or the stack is left unbalanced.
#define WINAPI __attribute__((stdcall))
#else
#define WINAPI
#endif
#define CALLBACK WINAPI

namespace win32 {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using UINT = uint32_t;
using BOOL = int32_t;
using LONG_PTR = intptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t;  // 0x00BBGGRR

// Incomplete tag types: each typed handle points to a different struct, so the compiler rejects an
// HDC where an HWND is wanted.
struct HWND__;
struct HDC__;
struct HRGN__;
struct HICON__;
struct HINSTANCE__;
using HWND = HWND__*;
using HDC = HDC__*;
using HRGN = HRGN__*;
using HGDIOBJ = void*;
using HICON = HICON__*;
using HANDLE = void*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

struct RECT {
    LONG left, top, right, bottom;
};
struct POINT {
    LONG x, y;
};

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// The one index SetWindowLongA acts on; with another it returns 0 and changes nothing.
constexpr int GWL_WNDPROC = -4;

constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NCHITTEST = 0x0084;

constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;

// These two values also index a window's icon slots, so they must stay 0 and 1.
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

constexpr UINT GW_OWNER = 4;

constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

constexpr UINT IMAGE_ICON = 1;
constexpr UINT LR_SHARED = 0x8000;

constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// No result of RGB() can equal this, because RGB() leaves the top byte zero.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Red goes into the lowest byte: RGB(1, 2, 3) is 0x00030201.
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
// Each half is cut to 16 bits before joining, so a negative lo cannot spill sign bits into the
// upper word: MAKELPARAM(-1, 2) is 0x0002FFFF. The step through int32_t then sign-extends the
// result where LPARAM has 64 bits, so a negative hi makes the whole value negative.
inline constexpr LPARAM MAKELPARAM(int lo, int hi) {
    return LPARAM(int32_t((uint32_t(uint16_t(lo))) | (uint32_t(uint16_t(hi)) << 16)));
}

// user32: window procedures
LONG_PTR WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI GetWindowRect(HWND hWnd, RECT* lpRect);
HWND WINAPI GetWindow(HWND hWnd, UINT uCmd);
int WINAPI SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);
int WINAPI GetSystemMetrics(int nIndex);
HANDLE WINAPI LoadImageA(HINSTANCE hInst, const char* name, UINT type, int cx, int cy, UINT fuLoad);

// gdi32
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
BOOL WINAPI DeleteObject(HGDIOBJ ho);
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);

// kernel32
HMODULE WINAPI LoadLibraryA(const char* lpLibFileName);
void WINAPI RtlMoveMemory(void* Destination, const void* Source, size_t Length);

}  // namespace win32
