#include "browser/addresses.h"

#include "platform/forms/strings.h"

namespace browser::addresses {

bool hasPrefix(std::u16string_view url) { return forms::LCase(url.substr(0, kPrefix.size())) == kPrefix; }

bool isBlocked(std::u16string_view url) {
    return url.size() > 20 && forms::LCase(url).find(kBlocked) != std::u16string::npos;
}

}  // namespace browser::addresses
