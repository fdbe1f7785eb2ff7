// A push button with a caption.
#pragma once
#include "platform/forms/captioned.h"

namespace forms {

class CommandButton : public Captioned {
public:
    CommandButton(Control* container, std::u16string name, int index = -1);
};

}  // namespace forms
