#include "platform/forms/runtime.h"
#include "skin/skin.h"

namespace skin::modSharedWebkit {

void centerForm(forms::Form& frm) {
    constexpr float kLift = 350.0f;  // twips less space above the window than below it
    constexpr double kHalf = 0.5;

    // Read in the order the properties are asked for; each result is stored as a
    // single-precision value before it is set, unrounded to whole twips.
    const float formWidth = frm.widthTwips();
    const float screenWidth = forms::Screen::Width();
    const float left = float((double(screenWidth) - double(formWidth)) * kHalf);
    frm.setLeftTwips(left);

    const float formHeight = frm.heightTwips();
    const float screenHeight = forms::Screen::Height();
    const float top = float(((double(screenHeight) - double(kLift)) - double(formHeight)) * kHalf);
    frm.setTopTwips(top);
}

}  // namespace skin::modSharedWebkit
