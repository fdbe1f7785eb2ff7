// Placeholder until the bridge lands: calls the view directly.
#include "browser/asm.h"

namespace browser {
namespace {
ASM gASM;
}
namespace Module1 {
ASM* theASM() { return &gASM; }
void patchVtableSlot(int32_t, int32_t*) {}
}  // namespace Module1
com::HRESULT ASM::initWithFrame(webkit::IWebView* V, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                com::BSTR frameName, com::BSTR groupName) {
    return V->initWithFrame(win32::RECT{Left, Top, Right, Bottom}, frameName, groupName);
}
void** ASM::methodTable() const { return nullptr; }
const int32_t* ASM::thunk() const { return nullptr; }
}  // namespace browser
