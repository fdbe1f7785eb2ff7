// The small part of the component model that the engine interface needs:
// status codes, interface identifiers, the base interfaces, COM strings and
// creation by class identifier. Declared by us.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win32/win32.h"

#define STDMETHODCALLTYPE WINAPI

namespace com {

using HRESULT = int32_t;
using ULONG = uint32_t;
using BOOL = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154u);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
    friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
GUID guidFromString(std::string_view text);

extern const IID IID_IUnknown;
extern const IID IID_IDispatch;

struct IUnknown {
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;
};

// COM strings: length-prefixed UTF-16, nullable. A null BSTR is not "".
using OLECHAR = char16_t;
using BSTR = OLECHAR*;
BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length);
BSTR SysAllocString(std::u16string_view text);
void SysFreeString(BSTR text);
uint32_t SysStringLen(BSTR text);  // 0 for null
std::u16string fromBSTR(BSTR text);  // "" for null
// Live COM strings (allocated and not yet freed); tests check the balance.
long liveStrings();

// Owns one COM string.
class BStr {
public:
    BStr() = default;
    explicit BStr(std::u16string_view text) : s_(SysAllocString(text)) {}
    BStr(const BStr&) = delete;
    BStr& operator=(const BStr&) = delete;
    ~BStr() { SysFreeString(s_); }
    BSTR get() const { return s_; }

private:
    BSTR s_ = nullptr;
};

// Holds one reference to an interface; releases it on destruction.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() { reset(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T** put() { reset(); return &p_; }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    void reset() {
        if (p_) { T* p = p_; p_ = nullptr; p->Release(); }
    }

private:
    T* p_ = nullptr;
};

// Creation by class identifier. Each engine backend registers its classes.
using ClassFactory = HRESULT (*)(REFIID riid, void** ppv);
void registerClass(REFCLSID clsid, ClassFactory factory);
void unregisterClass(REFCLSID clsid);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, uint32_t context, REFIID riid, void** ppv);
constexpr uint32_t CLSCTX_INPROC_SERVER = 1;

}  // namespace com
