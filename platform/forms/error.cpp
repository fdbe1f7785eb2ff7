#include "platform/forms/error.h"

#include "platform/forms/strings.h"

namespace forms {

RuntimeError::RuntimeError(int32_t number, std::u16string description)
    : std::runtime_error(toUtf8(description)), number_(number), description_(std::move(description)) {}

void raiseError(int32_t number, std::u16string description) { throw RuntimeError(number, std::move(description)); }

void raiseObjectNotSet() { raiseError(errObjectNotSet, u"Object variable or With block variable not set"); }

void checkStatus(int32_t hr) {
    if (hr >= 0) return;
    // A status of the control facility carries the run time's own error number.
    if ((uint32_t(hr) & 0xFFFF0000u) == 0x800A0000u)
        raiseError(int32_t(uint32_t(hr) & 0xFFFFu), u"Application-defined or object-defined error");
    raiseError(hr, u"Automation error");
}

}  // namespace forms
