// An image control without a picture: a transparent click area.
#pragma once
#include <string>

#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
public:
    Image(Control* container, std::u16string name, int index = -1);
};

}  // namespace forms
