// The engine call bridge: a component whose one method takes the view and the
// four edges of a rectangle and hands them on to the view's initWithFrame as one
// RECT by value.
#pragma once
#include <cstdint>

#include "platform/webkit/webkit.h"

namespace browser {

class ASM;

namespace Module1 {
// Created on first read; never cleared.
ASM* theASM();
// Replaces entry 6 + slotIndex of theASM's method table with the address of code[0].
void patchVtableSlot(int32_t slotIndex, int32_t* code);
}  // namespace Module1

class ASM {
public:
    // Calls entry 7 of the object's method table, as every caller of the method does.
    com::HRESULT initWithFrame(webkit::IWebView* V, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                               com::BSTR frameName, com::BSTR groupName);
    // The method table and the forwarder's bytes, for tests.
    void** methodTable() const;
    const int32_t* thunk() const;
};

}  // namespace browser
