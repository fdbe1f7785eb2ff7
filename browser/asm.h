// The engine call bridge: a component whose one method takes the view and the
// four edges of a rectangle and hands them on to the view's initWithFrame as one
// RECT by value.
//
// The object is C-style COM: its first word points to the class's method table, a
// writable array of code addresses. Entries 0-6 are the base and dispatch
// interfaces', entry 7 is initWithFrame. Creating the object patches entry 7: on
// 32-bit x86 it then leads to the 12 bytes of machine code in the object's
// asmThunk, which drop the bridge object from the stack and jump to entry 9 of the
// view; elsewhere it leads to a function that makes the same call.
#pragma once
#include <cstdint>

#include "platform/webkit/webkit.h"

namespace browser {

class ASM;

namespace Module1 {
// Created on first read; never cleared. Reading it inside the object's own
// Initialize yields that object.
ASM* theASM();
// Replaces entry 6 + slotIndex of theASM's method table with the address of code[0].
void patchVtableSlot(int32_t slotIndex, int32_t* code);
void patchVtableSlot(int32_t slotIndex, const void* code);
}  // namespace Module1

class ASM {
public:
    // Entry 7 as every caller of the component calls it; stdcall on 32-bit x86.
    using InitWithFrameEntry = com::HRESULT(WINAPI*)(ASM* self, webkit::IWebView* V, int32_t Left, int32_t Top,
                                                    int32_t Right, int32_t Bottom, com::BSTR frameName,
                                                    com::BSTR groupName);
    // Error 1 raised by a class method, as a status: severity error, the run time's
    // facility (0x0A), code 1. Only the placeholder body answers it.
    static constexpr com::HRESULT kError1 = com::HRESULT(0x800A0001u);

    ASM(const ASM&) = delete;
    ASM& operator=(const ASM&) = delete;

    // Calls entry 7 of the object's method table, as every caller of the method does.
    com::HRESULT initWithFrame(webkit::IWebView* V, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                               com::BSTR frameName, com::BSTR groupName);
    // The method table and the forwarder's bytes, for tests.
    void** methodTable() const;
    const int32_t* thunk() const;

    // For tests: objects made so far, the code entry 7 leads to before the patch,
    // and the forwarder function it leads to after it on builds other than 32-bit x86.
    static int objectsMade();
    static const void* placeholderCode();
    static const void* forwarderFunction();

private:
    friend ASM* Module1::theASM();
    ASM();  // runs Class_Initialize
    void Class_Initialize();

    void** methodTable_;   // the object's first word
    int32_t asmThunk[3];   // 12 contiguous bytes: the forwarder's code on 32-bit x86
};

}  // namespace browser
