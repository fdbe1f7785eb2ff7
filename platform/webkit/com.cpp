/*
 * Implements COM strings, identifier parsing and a table of class factories. CoCreateInstance
 * looks the class up in the table that registerClass fills and hands the request to its factory.
 * The string functions share one block layout and one live count, so a string made here must be
 * freed here.
 */
#include "platform/webkit/com.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace com {

const IID IID_IUnknown = guidFromString("{00000000-0000-0000-C000-000000000046}");
const IID IID_IDispatch = guidFromString("{00020400-0000-0000-C000-000000000046}");

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

long gLiveStrings = 0;

struct Registration {
    CLSID clsid;
    ClassFactory factory;
};
// Built on first use, so a class can be registered even while other files' statics are being
// initialised.
std::vector<Registration>& registry() {
    static std::vector<Registration> r;
    return r;
}

}  // namespace

// Takes just the hex digits and ignores everything else, so braces and dashes are optional; any
// count but 32 aborts. Data4 is filled byte by byte in text order, so "C000-000000000046" gives C0
// 00 00 00 00 00 00 46.
GUID guidFromString(std::string_view text) {
    // {8-4-4-4-12}
    GUID g{};
    std::string hex;
    for (char c : text)
        if (hexDigit(c) >= 0) hex += c;
    if (hex.size() != 32) std::abort();
    auto take = [&](size_t pos, size_t n) {
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v = v * 16 + uint64_t(hexDigit(hex[pos + i]));
        return v;
    };
    g.Data1 = uint32_t(take(0, 8));
    g.Data2 = uint16_t(take(8, 4));
    g.Data3 = uint16_t(take(12, 4));
    for (int i = 0; i < 8; ++i) g.Data4[i] = uint8_t(take(16 + size_t(i) * 2, 2));
    return g;
}

// Layout as the platform's: a 32-bit byte length before the characters, and a
// terminating NUL after them.
BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length) {
    // For "abc" the block is 4 + 4 * 2 = 12 bytes, the prefix holds 6, and the caller gets the
    // address 4 bytes in. A null text leaves the characters unset for the caller to fill.
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + (size_t(length) + 1) * sizeof(OLECHAR)));
    if (!block) return nullptr;
    uint32_t bytes = length * uint32_t(sizeof(OLECHAR));
    std::memcpy(block, &bytes, sizeof bytes);
    auto* chars = reinterpret_cast<OLECHAR*>(block + sizeof(uint32_t));
    if (text && length) std::memcpy(chars, text, size_t(length) * sizeof(OLECHAR));
    chars[length] = 0;
    ++gLiveStrings;
    return chars;
}

BSTR SysAllocString(std::u16string_view text) {
    return SysAllocStringLen(text.data(), uint32_t(text.size()));
}

void SysFreeString(BSTR text) {
    if (!text) return;
    --gLiveStrings;
    std::free(reinterpret_cast<char*>(text) - sizeof(uint32_t));
}

uint32_t SysStringLen(BSTR text) {
    if (!text) return 0;
    uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<char*>(text) - sizeof(uint32_t), sizeof bytes);
    return bytes / uint32_t(sizeof(OLECHAR));
}

// Goes by the stored length, so NULs inside the string survive.
std::u16string fromBSTR(BSTR text) {
    if (!text) return {};
    return std::u16string(text, SysStringLen(text));
}

long liveStrings() { return gLiveStrings; }

// Replaces an existing entry, so a class appears at most once and the other lookups can stop at
// the first match.
void registerClass(REFCLSID clsid, ClassFactory factory) {
    for (auto& r : registry())
        if (r.clsid == clsid) {
            r.factory = factory;
            return;
        }
    registry().push_back({clsid, factory});
}

void unregisterClass(REFCLSID clsid) {
    auto& r = registry();
    for (auto it = r.begin(); it != r.end(); ++it)
        if (it->clsid == clsid) {
            r.erase(it);
            return;
        }
}

// Clears *ppv before any later failure can return; the context is ignored.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, uint32_t, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return HRESULT(0x80040110u);  // CLASS_E_NOAGGREGATION
    for (auto& r : registry())
        if (r.clsid == clsid) return r.factory(riid, ppv);
    return REGDB_E_CLASSNOTREG;
}

}  // namespace com
