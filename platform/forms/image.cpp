#include "platform/forms/image.h"

namespace forms {

Image::Image(Control* container, std::u16string name, int index)
    : Control(ControlKind::Image, container, std::move(name), index) {}

}  // namespace forms
