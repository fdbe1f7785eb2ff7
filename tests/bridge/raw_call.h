// Calls a method-table entry with hand-pushed stack words, the way a component
// client does, and measures how far the call moved esp.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace bridge_test {

template <class T>
uint32_t word(T* pointer) {
    return uint32_t(reinterpret_cast<uintptr_t>(pointer));
}

#if defined(__i386__)
struct RawResult {
    int32_t status;
    int32_t espDrift;  // bytes; 0 when the callee removed exactly the words pushed
};

// The first word is pushed last, so it lies nearest the return address. esp is
// put back by hand afterwards, so that a wrong drift is reported, not a crash.
inline RawResult rawStdcall(const void* entry, std::initializer_list<uint32_t> words) {
    const void* target = entry;
    uint32_t count = uint32_t(words.size());
    uint32_t drift;
    asm volatile(
        "movl %%esp, %%esi\n\t"
        "1:\n\t"
        "pushl -4(%[w],%[n],4)\n\t"
        "decl %[n]\n\t"
        "jnz 1b\n\t"
        "call *%[fn]\n\t"
        "movl %%esp, %%edx\n\t"
        "subl %%esi, %%edx\n\t"
        "movl %%esi, %%esp\n\t"
        : "=d"(drift), [fn] "+a"(target), [n] "+c"(count)
        : [w] "D"(words.begin())
        : "esi", "memory", "cc");
    return RawResult{int32_t(reinterpret_cast<uintptr_t>(target)), int32_t(drift)};
}
#endif

}  // namespace bridge_test
