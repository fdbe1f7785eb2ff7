// Which shared object LoadLibraryA opens for a library name; the engine backend
// maps the engine's name to the library it uses.
#pragma once

namespace win32 {
void mapLibraryName(const char* name, const char* path);
}
