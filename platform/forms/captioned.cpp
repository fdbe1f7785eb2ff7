#include "platform/forms/captioned.h"

#include "platform/forms/runtime.h"

namespace forms {

void Captioned::setCaption(std::u16string v) {
    caption_ = std::move(v);
    if (Runtime* rt = runtime()) rt->backend().captionChanged(*this);
}

}  // namespace forms
