// Key codes as the platform numbers them, and the one table from a typed
// character to its key that every backend uses.
#pragma once

namespace forms {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyDelete = 46;

// Shift-state bits of the key events.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

struct KeyStroke {
    int keyCode = 0;  // 0: no key types this character
    int shift = 0;    // vbShiftMask when the key needs Shift to type it
};

// The key of a US keyboard that types ch: letters and digits are their upper-case
// and digit codes, punctuation its key's code (the '.' key is 190, never Delete).
KeyStroke keyForCharacter(char32_t ch);

}  // namespace forms
