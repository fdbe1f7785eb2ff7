// The bridge object: its method table, the patch of entry 7, the forwarder's
// bytes and the protection of the memory they live in.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "browser/asm.h"
#include "tests/bridge/fake_view.h"
#include "tests/bridge/raw_call.h"

namespace bridge_test {
namespace {

using browser::ASM;
using browser::Module1::patchVtableSlot;
using browser::Module1::theASM;

void** firstWord(ASM* object) { return *reinterpret_cast<void***>(object); }

TEST(BridgeObject, FirstReadPatchesEntry7WithTheForwarder) {
    ASM* a = theASM();
    void** table = firstWord(a);
#if defined(__i386__)
    EXPECT_EQ(table[7], static_cast<const void*>(a->thunk()));
#else
    EXPECT_EQ(table[7], ASM::forwarderFunction());
#endif
    EXPECT_NE(table[7], ASM::placeholderCode());

    const unsigned char forwarder[12] = {0x59, 0x58, 0x51, 0x8B, 0x4C, 0x24, 0x04, 0x8B, 0x09, 0xFF, 0x61, 0x24};
    EXPECT_EQ(std::memcmp(a->thunk(), forwarder, sizeof forwarder), 0);
    // Inside the object's own memory.
    auto offset = reinterpret_cast<const char*>(a->thunk()) - reinterpret_cast<const char*>(a);
    EXPECT_GE(offset, 0);
    EXPECT_LE(offset + 12, std::ptrdiff_t(sizeof(ASM)));
}

TEST(BridgeObject, ReadingTheVariableInsideInitializeMakesNoSecondObject) {
    ASM* a = theASM();
    EXPECT_EQ(theASM(), a);
    EXPECT_EQ(ASM::objectsMade(), 1);
#if defined(__i386__)
    // A second object would have patched the shared table with its own thunk.
    EXPECT_EQ(firstWord(a)[7], static_cast<const void*>(a->thunk()));
#endif
}

TEST(BridgeObject, StandardEntriesAnswerAsADispatchComponent) {
    ASM* a = theASM();
    void** table = firstWord(a);
    using QueryInterface = com::HRESULT(WINAPI*)(ASM*, com::REFIID, void**);
    using Count = com::ULONG(WINAPI*)(ASM*);
    auto query = reinterpret_cast<QueryInterface>(table[0]);
    struct Query {
        const com::IID* iid;
        com::HRESULT status;
        void* object;
    } queries[] = {
        {&com::IID_IUnknown, com::S_OK, a},
        {&com::IID_IDispatch, com::S_OK, a},
        {&webkit::IID_IWebView, com::E_NOINTERFACE, nullptr},
    };
    int sentinel = 0;
    for (const Query& q : queries) {
        void* out = &sentinel;
        EXPECT_EQ(query(a, *q.iid, &out), q.status);
        EXPECT_EQ(out, q.object);
    }
    EXPECT_EQ(query(a, com::IID_IUnknown, nullptr), com::E_POINTER);
    EXPECT_GE(reinterpret_cast<Count>(table[1])(a), 1u);
    EXPECT_GE(reinterpret_cast<Count>(table[2])(a), 1u);

    uint32_t count = 7;
    void* info = nullptr;
    char16_t* name = nullptr;
    int32_t dispid = 0;
    using TypeInfoCount = com::HRESULT(WINAPI*)(ASM*, uint32_t*);
    using TypeInfo = com::HRESULT(WINAPI*)(ASM*, uint32_t, uint32_t, void**);
    using IDsOfNames = com::HRESULT(WINAPI*)(ASM*, com::REFIID, char16_t**, uint32_t, uint32_t, int32_t*);
    using Invoke = com::HRESULT(WINAPI*)(ASM*, int32_t, com::REFIID, uint32_t, uint16_t, void*, void*, void*,
                                         uint32_t*);
    EXPECT_EQ(reinterpret_cast<TypeInfoCount>(table[3])(a, &count), com::E_NOTIMPL);
    EXPECT_EQ(reinterpret_cast<TypeInfo>(table[4])(a, 0, 0, &info), com::E_NOTIMPL);
    EXPECT_EQ(reinterpret_cast<IDsOfNames>(table[5])(a, com::IID_IUnknown, &name, 1, 0, &dispid), com::E_NOTIMPL);
    EXPECT_EQ(reinterpret_cast<Invoke>(table[6])(a, 1, com::IID_IUnknown, 0, 1, nullptr, nullptr, nullptr, nullptr),
              com::E_NOTIMPL);
}

TEST(BridgeObject, PlaceholderBodyFailsWithError1) {
    FakeView view;
    const void* placeholder = ASM::placeholderCode();
#if defined(__i386__)
    webkit::IWebView* v = &view;
    RawResult r = rawStdcall(placeholder, {0, word(v), 0, 0, 341, 415, 0, 0});
    EXPECT_EQ(r.espDrift, 0);
    EXPECT_EQ(r.status, com::HRESULT(0x800A0001u));
#else
    auto entry = reinterpret_cast<ASM::InitWithFrameEntry>(const_cast<void*>(placeholder));
    EXPECT_EQ(entry(nullptr, &view, 0, 0, 341, 415, nullptr, nullptr), com::HRESULT(0x800A0001u));
#endif
    EXPECT_EQ(view.calls, 0);
}

TEST(PatchVtableSlot, WritesEntrySixPlusSlotOfTheObjectsTableAndNothingElse) {
    void** table = firstWord(theASM());
    int32_t code[3] = {};
    for (int32_t slot : {1, 0}) {
        SCOPED_TRACE(slot);
        void* before[8];
        std::memcpy(before, table, sizeof before);
        struct Restore {
            void** table;
            void* const* saved;
            ~Restore() { std::memcpy(table, saved, 8 * sizeof(void*)); }
        } restore{table, before};
        patchVtableSlot(slot, code);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(table[i], i == 6 + slot ? static_cast<void*>(code) : before[i]) << i;
    }
}

// The permissions column of /proc/self/maps for the mapping that holds address.
std::string permissions(const void* address) {
    auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        unsigned long long start = 0, end = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%llx-%llx %4s", &start, &end, perms) == 3 && start <= at && at < end)
            return perms;
    }
    return "";
}

TEST(BridgeMemory, ThunkIsNeverWritableOnceMadeAndTheTableIsWritable) {
    ASM* a = theASM();
    std::string thunk = permissions(a->thunk());
    std::string table = permissions(a->methodTable());
    ASSERT_EQ(thunk.size(), 4u);
    ASSERT_EQ(table.size(), 4u);
#if defined(__i386__)
    EXPECT_EQ(thunk.substr(0, 3), "r-x");
#else
    EXPECT_EQ(thunk.substr(0, 3), "r--");
#endif
    EXPECT_EQ(table.substr(0, 3), "rw-");
}

}  // namespace
}  // namespace bridge_test
