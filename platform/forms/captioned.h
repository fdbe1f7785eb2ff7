// A control that shows a caption: the button and the label.
#pragma once
#include <string>

#include "platform/forms/control.h"

namespace forms {

class Captioned : public Control {
public:
    const std::u16string& caption() const { return caption_; }
    void setCaption(std::u16string v);

protected:
    using Control::Control;

private:
    std::u16string caption_;
};

}  // namespace forms
