#include "browser/main_form.h"
#include "platform/forms/error.h"
#include "skin/skin.h"

namespace skin::Module2 {

win32::LONG_PTR prevWndProc = 0;

int16_t hiWord(int32_t value) { return int16_t(uint16_t(uint32_t(value) >> 16)); }

namespace {
browser::MainForm& mainForm() {
    if (!browser::Form1) forms::raiseObjectNotSet();
    return *browser::Form1;
}

// A failing step is skipped and the next one runs.
template <class Step>
void resumeNext(Step step) {
    try {
        step();
    } catch (const forms::RuntimeError&) {
    }
}

// Asks for the slide while the view is in the given state. A failed read of the
// flag still asks: the request is the step after it.
void requestSlide(bool whileExpanded, bool bExpand) {
    bool ask = true;
    resumeNext([&] { ask = mainForm().mbViewExpanded == whileExpanded; });
    if (ask) resumeNext([&] { mainForm().expandCollapseView(bExpand); });
}
}  // namespace

win32::LRESULT CALLBACK skinWindowProc(win32::HWND hWnd, win32::UINT uMsg, win32::WPARAM wParam, win32::LPARAM lParam) {
    using namespace win32;
    LRESULT answer = CallWindowProcA(reinterpret_cast<WNDPROC>(prevWndProc), hWnd, uMsg, wParam, lParam);
    if (uMsg != WM_NCHITTEST) return answer;

    // Signed: a monitor above the primary one has negative y.
    const int64_t y = hiWord(int32_t(lParam));
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    const int64_t top = rect.top;

    // Near the top the address bar is uncovered; well below it the view goes back up.
    if (top <= y && y <= top + 40) requestSlide(true, false);
    if (y > top + 220) requestSlide(false, true);
    // The phone's upper part drags the window; the earlier answer decides, whatever slid.
    if (top <= y && y <= top + 160 && answer == HTCLIENT) answer = HTCAPTION;
    return answer;
}

}  // namespace skin::Module2
