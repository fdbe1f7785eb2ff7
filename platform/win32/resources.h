// Where the program's embedded resources (pictures, icon groups) are found: under
// one GResource path prefix that the program registers at start-up. The run time
// knows no program's resources of its own; until a prefix is registered it finds none.
#pragma once
#include <string>

namespace win32 {

// prefix: a GResource folder, ending in '/' ("/org/example/assets/").
void setResourcePrefix(std::string prefix);
// The GResource path of a resource name; empty while no prefix is registered.
std::string resourcePath(const std::string& name);

}  // namespace win32
