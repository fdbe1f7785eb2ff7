#include "platform/forms/keys.h"

namespace forms {

KeyStroke keyForCharacter(char32_t ch) {
    if (ch >= U'a' && ch <= U'z') return {int(ch - U'a') + 'A', 0};
    if (ch >= U'A' && ch <= U'Z') return {int(ch), vbShiftMask};
    if (ch >= U'0' && ch <= U'9') return {int(ch), 0};
    struct Pair {
        char32_t plain, shifted;
        int code;
    };
    // Each key with the character it types alone and with Shift.
    static constexpr Pair kKeys[] = {
        {U' ', 0, vbKeySpace}, {U'0', U')', '0'}, {U'1', U'!', '1'}, {U'2', U'@', '2'}, {U'3', U'#', '3'},
        {U'4', U'$', '4'},     {U'5', U'%', '5'}, {U'6', U'^', '6'}, {U'7', U'&', '7'}, {U'8', U'*', '8'},
        {U'9', U'(', '9'},     {U';', U':', 186}, {U'=', U'+', 187}, {U',', U'<', 188}, {U'-', U'_', 189},
        {U'.', U'>', 190},     {U'/', U'?', 191}, {U'`', U'~', 192}, {U'[', U'{', 219}, {U'\\', U'|', 220},
        {U']', U'}', 221},     {U'\'', U'"', 222},
    };
    for (const Pair& k : kKeys) {
        if (ch == k.plain) return {k.code, 0};
        if (k.shifted && ch == k.shifted) return {k.code, vbShiftMask};
    }
    return {};
}

}  // namespace forms
