#include "platform/forms/command_button.h"

namespace forms {

CommandButton::CommandButton(Control* container, std::u16string name, int index)
    : Captioned(ControlKind::CommandButton, container, std::move(name), index) {}

}  // namespace forms
