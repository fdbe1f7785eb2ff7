#include "platform/forms/error.h"

#include "platform/forms/strings.h"

namespace forms {

RuntimeError::RuntimeError(int32_t number, std::u16string description)
    : std::runtime_error(toUtf8(description)), number_(number), description_(std::move(description)) {}

void raiseError(int32_t number, std::u16string description) { throw RuntimeError(number, std::move(description)); }

void checkStatus(int32_t hr) {
    if (hr < 0) raiseError(hr, u"Automation error");
}

}  // namespace forms
