/*
 * Joins the registered prefix and a resource name by plain concatenation, so the prefix must
 * supply the separating slash.
 */
#include "platform/win32/resources.h"

namespace win32 {
namespace {

std::string& prefix() {
    static std::string p;
    return p;
}

}  // namespace

void setResourcePrefix(std::string p) { prefix() = std::move(p); }

std::string resourcePath(const std::string& name) { return prefix().empty() ? std::string() : prefix() + name; }

}  // namespace win32
