// Text helpers of the run time. Text is UTF-16 everywhere but at the GTK boundary.
#pragma once
#include <string>
#include <string_view>

namespace forms {

// Lowers code unit by code unit with Unicode's simple case mapping; the length
// never changes and surrogates pass through unchanged.
std::u16string LCase(std::u16string_view text);

std::string toUtf8(std::u16string_view text);       // unpaired surrogates become U+FFFD
std::u16string fromUtf8(std::string_view text);     // invalid bytes become U+FFFD
// The system's ANSI code page: characters above 0xFF become '?'.
std::string toAnsi(std::u16string_view text);

}  // namespace forms
