#include "browser/asm.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <new>
#include <system_error>
#include <type_traits>

#include "platform/win32/win32.h"

namespace browser {

using com::BSTR;
using com::HRESULT;
using webkit::IWebView;

namespace {

ASM* gTheASM = nullptr;
int gObjectsMade = 0;

// The standard entries. The object lives until the program ends and its memory is
// sealed after creation, so it keeps no reference count.
HRESULT WINAPI QueryInterface(ASM* self, com::REFIID riid, void** ppv) {
    if (!ppv) return com::E_POINTER;
    if (riid == com::IID_IUnknown || riid == com::IID_IDispatch) {
        *ppv = self;
        return com::S_OK;
    }
    *ppv = nullptr;
    return com::E_NOINTERFACE;
}
com::ULONG WINAPI AddRef(ASM*) { return 1; }
com::ULONG WINAPI Release(ASM*) { return 1; }
HRESULT WINAPI GetTypeInfoCount(ASM*, uint32_t*) { return com::E_NOTIMPL; }
HRESULT WINAPI GetTypeInfo(ASM*, uint32_t, uint32_t, void**) { return com::E_NOTIMPL; }
HRESULT WINAPI GetIDsOfNames(ASM*, com::REFIID, char16_t**, uint32_t, uint32_t, int32_t*) { return com::E_NOTIMPL; }
HRESULT WINAPI Invoke(ASM*, int32_t, com::REFIID, uint32_t, uint16_t, void*, void*, void*, uint32_t*) {
    return com::E_NOTIMPL;
}

// Takes the same 8 words as the real entry, so that a stray call still balances.
HRESULT WINAPI initWithFramePlaceholder(ASM*, IWebView*, int32_t, int32_t, int32_t, int32_t, BSTR, BSTR) {
    return ASM::kError1;
}

// Writable on purpose: patchVtableSlot rewrites entry 7 at run time.
void* gMethodTable[8] = {
    reinterpret_cast<void*>(&QueryInterface),   reinterpret_cast<void*>(&AddRef),
    reinterpret_cast<void*>(&Release),          reinterpret_cast<void*>(&GetTypeInfoCount),
    reinterpret_cast<void*>(&GetTypeInfo),      reinterpret_cast<void*>(&GetIDsOfNames),
    reinterpret_cast<void*>(&Invoke),           reinterpret_cast<void*>(&initWithFramePlaceholder),
};

#if defined(__i386__)
// The forwarder removes one word, so the view starts with esp one word higher than
// a plain call would leave it, off the 16-byte alignment the i386 System V rule
// promises at each call. Push the 8 words so that the view is the one that gets it.
__attribute__((naked)) HRESULT callEntry7(ASM::InitWithFrameEntry, ASM*, IWebView*, int32_t, int32_t, int32_t,
                                          int32_t, BSTR, BSTR) {
    asm("pushl %ebp\n\t"
        "movl %esp, %ebp\n\t"
        "andl $-16, %esp\n\t"
        "subl $4, %esp\n\t"  // 12 mod 16 before the 8 pushes, and so at the call
        "pushl 40(%ebp)\n\t"
        "pushl 36(%ebp)\n\t"
        "pushl 32(%ebp)\n\t"
        "pushl 28(%ebp)\n\t"
        "pushl 24(%ebp)\n\t"
        "pushl 20(%ebp)\n\t"
        "pushl 16(%ebp)\n\t"
        "pushl 12(%ebp)\n\t"
        "call *8(%ebp)\n\t"
        "leave\n\t"
        "ret");
}
#else
// 64-bit code cannot run the 32-bit bytes: the entry leads here instead, same contract.
HRESULT WINAPI forwardToView(ASM*, IWebView* V, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                             BSTR frameName, BSTR groupName) {
    return V->initWithFrame(win32::RECT{Left, Top, Right, Bottom}, frameName, groupName);
}
#endif

}  // namespace

namespace Module1 {

ASM* theASM() {
    if (gTheASM) return gTheASM;
    // A mapping of its own, so that its protection can change without touching anything else.
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t size = (sizeof(ASM) + page - 1) / page * page;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    ASM* object = new (memory) ASM;  // its Initialize sets gTheASM and patches entry 7
#if defined(__i386__)
    const int sealed = PROT_READ | PROT_EXEC;
#else
    const int sealed = PROT_READ;
#endif
    // Never writable and executable at once; nothing writes the object after this.
    if (mprotect(memory, size, sealed) != 0) {
        gTheASM = nullptr;
        throw std::system_error(errno, std::generic_category(), "sealing the engine call bridge");
    }
    gTheASM = object;
    return gTheASM;
}

void patchVtableSlot(int32_t slotIndex, int32_t* code) { patchVtableSlot(slotIndex, static_cast<const void*>(&code[0])); }

void patchVtableSlot(int32_t slotIndex, const void* code) {
    char* table = nullptr;
    win32::RtlMoveMemory(&table, theASM(), sizeof table);
    // Entries are pointer-sized: byte offset 24 + 4 * slotIndex on 32-bit x86.
    char* entry = table + std::ptrdiff_t(6 + slotIndex) * std::ptrdiff_t(sizeof(void*));
    win32::RtlMoveMemory(entry, &code, sizeof code);
}

}  // namespace Module1

ASM::ASM() : methodTable_(gMethodTable), asmThunk{} {
    static_assert(std::is_standard_layout_v<ASM> && offsetof(ASM, methodTable_) == 0,
                  "clients find the method table in the object's first word");
    ++gObjectsMade;
    Class_Initialize();
}

void ASM::Class_Initialize() {
    // pop ecx; pop eax; push ecx; mov ecx,[esp+4]; mov ecx,[ecx]; jmp [ecx+36]
    asmThunk[0] = int32_t(0x8B515859u);
    asmThunk[1] = int32_t(0x8B04244Cu);
    asmThunk[2] = int32_t(0x2461FF09u);
    // Before the patch: patchVtableSlot reaches the object through theASM, and an
    // empty variable would make a second object.
    gTheASM = this;
#if defined(__i386__)
    Module1::patchVtableSlot(1, asmThunk);
#else
    Module1::patchVtableSlot(1, reinterpret_cast<const void*>(&forwardToView));
#endif
}

HRESULT ASM::initWithFrame(IWebView* V, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, BSTR frameName,
                           BSTR groupName) {
    auto entry = reinterpret_cast<InitWithFrameEntry>(methodTable_[7]);
#if defined(__i386__)
    return callEntry7(entry, this, V, Left, Top, Right, Bottom, frameName, groupName);
#else
    return entry(this, V, Left, Top, Right, Bottom, frameName, groupName);
#endif
}

void** ASM::methodTable() const { return methodTable_; }
const int32_t* ASM::thunk() const { return asmThunk; }

int ASM::objectsMade() { return gObjectsMade; }
const void* ASM::placeholderCode() { return reinterpret_cast<const void*>(&initWithFramePlaceholder); }
const void* ASM::forwarderFunction() {
#if defined(__i386__)
    return nullptr;
#else
    return reinterpret_cast<const void*>(&forwardToView);
#endif
}

}  // namespace browser
