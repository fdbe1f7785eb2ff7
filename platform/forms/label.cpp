/*
 * Passes a label's construction on to Captioned under the Label kind.
 */
#include "platform/forms/label.h"

namespace forms {

Label::Label(Control* container, std::u16string name, int index)
    : Captioned(ControlKind::Label, container, std::move(name), index) {}

}  // namespace forms
