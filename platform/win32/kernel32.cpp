/*
 * Opens shared objects for library names with dlopen, after an optional translation through one
 * process-wide table that mapLibraryName fills, and copies raw memory between buffers that may
 * overlap.
 */
#include <dlfcn.h>

#include <cstring>
#include <map>
#include <string>

#include "platform/win32/library.h"
#include "platform/win32/win32.h"

namespace win32 {
namespace {
std::map<std::string, std::string>& libraryNames() {
    static std::map<std::string, std::string> names;
    return names;
}
}  // namespace

void mapLibraryName(const char* name, const char* path) { libraryNames()[name] = path; }

HMODULE WINAPI LoadLibraryA(const char* name) {
    if (!name) return nullptr;
    std::string file = name;
    auto it = libraryNames().find(file);
    // A name without an entry goes to dlopen unchanged, so the loader's own search rules apply.
    if (it != libraryNames().end()) file = it->second;
    return static_cast<HMODULE>(dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL));
}

void WINAPI RtlMoveMemory(void* destination, const void* source, size_t length) {
    std::memmove(destination, source, length);
}

}  // namespace win32
