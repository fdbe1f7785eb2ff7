// GTK counts text positions in characters (code points); the run time counts
// UTF-16 code units.
#pragma once
#include <string_view>

namespace gtkbackend {

// The UTF-16 offset of the character at charIndex (clamped to the text).
int utf16Offset(std::u16string_view text, int charIndex);
// The character index of a UTF-16 offset; an offset inside a surrogate pair
// counts the pair's character as begun.
int charIndex(std::u16string_view text, int utf16Offset);

}  // namespace gtkbackend
