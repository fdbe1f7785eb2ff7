// A label: a caption drawn on its container's surface.
#pragma once
#include <string>

#include "platform/forms/captioned.h"

namespace forms {

class Label : public Captioned {
public:
    Label(Control* container, std::u16string name, int index = -1);
    std::u16string tag;
    bool opaque = true;
};

}  // namespace forms
