/*
 * Converts positions by walking the text from its start, a surrogate pair counting as one
 * character of two units.
 */
#include "platform/gtk/text_offsets.h"

namespace gtkbackend {
namespace {
bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// Code units of the character starting at i.
size_t unitsAt(std::u16string_view t, size_t i) {
    // An unpaired surrogate counts as one character.
    return isHigh(t[i]) && i + 1 < t.size() && isLow(t[i + 1]) ? 2 : 1;
}
}  // namespace

int utf16Offset(std::u16string_view text, int charIdx) {
    size_t i = 0;
    for (int n = 0; n < charIdx && i < text.size(); ++n) i += unitsAt(text, i);
    return int(i);
}

int charIndex(std::u16string_view text, int offset) {
    int n = 0;
    // For "a", a pair and "b", offsets 2 and 3 both give 2.
    for (size_t i = 0; i < text.size() && int(i) < offset; i += unitsAt(text, i)) ++n;
    return n;
}

}  // namespace gtkbackend
