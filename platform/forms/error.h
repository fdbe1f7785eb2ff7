// The run time's error: a number and a description, raised as a C++ exception.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace forms {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int32_t number, std::u16string description);
    int32_t number() const { return number_; }
    const std::u16string& description() const { return description_; }

private:
    int32_t number_;
    std::u16string description_;
};

[[noreturn]] void raiseError(int32_t number, std::u16string description);
// Error 91: a call through an object variable that holds no object.
[[noreturn]] void raiseObjectNotSet();
// A failing status (negative) of an engine call raises the run time's error.
void checkStatus(int32_t hr);

// Thrown out of DoEvents once an untrapped error has ended the program, so that the
// handlers it interrupted unwind instead of going on. Not an error: nobody traps it.
struct ProgramEnded {};

constexpr int32_t errInvalidProcedureCall = 5;
constexpr int32_t errPathFileAccess = 75;
constexpr int32_t errObjectNotSet = 91;
constexpr int32_t errInvalidPropertyValue = 380;

}  // namespace forms
