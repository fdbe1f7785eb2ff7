/*
 * Translates GDK key values and modifier bits into the run time's key codes and shift mask.
 * keyCodeFor tries two numeric ranges, then the named keys, and last the character the key types,
 * so a more specific match wins over the character table. Neither function keeps any state.
 */
#include "platform/gtk/keys.h"

#include <gdk/gdkkeysyms.h>

#include "platform/forms/keys.h"

namespace gtkbackend {

int keyCodeFor(guint keyval) {
    // The keypad digits are consecutive: KP_5 gives 5 + 96 = 101. They are tested first because
    // they also convert to characters, and the lookup at the end would treat them as plain digits.
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return int(keyval - GDK_KEY_KP_0) + 96;
    // Consecutive as well: F5 gives 4 + 112 = 116.
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return int(keyval - GDK_KEY_F1) + 112;
    switch (keyval) {
    case GDK_KEY_BackSpace: return forms::vbKeyBack;
    case GDK_KEY_Tab:
    // X11 sends this value for Shift+Tab; only the shift mask tells the two apart.
    case GDK_KEY_ISO_Left_Tab: return forms::vbKeyTab;
    case GDK_KEY_Clear: return 12;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: return forms::vbKeyReturn;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return 16;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return 17;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Menu: return 18;
    case GDK_KEY_Pause: return 19;
    case GDK_KEY_Caps_Lock: return 20;
    case GDK_KEY_Escape: return forms::vbKeyEscape;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up: return 33;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down: return 34;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: return 35;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: return 36;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return 37;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return 38;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return 39;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return 40;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert: return 45;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: return forms::vbKeyDelete;
    case GDK_KEY_KP_Multiply: return 106;
    case GDK_KEY_KP_Add: return 107;
    case GDK_KEY_KP_Subtract: return 109;
    case GDK_KEY_KP_Decimal: return 110;
    case GDK_KEY_KP_Divide: return 111;
    case GDK_KEY_Num_Lock: return 144;
    case GDK_KEY_Scroll_Lock: return 145;
    default: break;
    }
    // A key that types a character: the run time's one table, as every backend.
    if (guint32 ch = gdk_keyval_to_unicode(keyval)) return forms::keyForCharacter(char32_t(ch)).keyCode;
    // Reached by a key that is not listed and types no character, such as Super.
    return 0;
}

// Other bits, such as Caps Lock, are dropped, and Shift with Ctrl gives 1 + 2 = 3. X11 reports the
// state from before the event, so the press of Shift itself arrives without the Shift bit.
int shiftMaskFor(guint state) {
    int mask = 0;
    if (state & GDK_SHIFT_MASK) mask |= forms::vbShiftMask;
    if (state & GDK_CONTROL_MASK) mask |= forms::vbCtrlMask;
    if (state & GDK_MOD1_MASK) mask |= forms::vbAltMask;
    return mask;
}

}  // namespace gtkbackend
