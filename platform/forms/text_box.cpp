#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace forms {

TextBox::TextBox(Control* container, std::u16string name, int index)
    : Control(ControlKind::TextBox, container, std::move(name), index) {}

void TextBox::setText(std::u16string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    if (Runtime* rt = runtime()) rt->backend().textChanged(*this);
}

void TextBox::setSelStart(int v) {
    int n = int(text_.size());
    selStart_ = std::clamp(v, 0, n);
    selLength_ = 0;
    if (Runtime* rt = runtime()) rt->backend().textChanged(*this);
}

void TextBox::setSelLength(int v) {
    int n = int(text_.size());
    selLength_ = std::clamp(v, 0, n - selStart_);
    if (Runtime* rt = runtime()) rt->backend().textChanged(*this);
}

void TextBox::userEdited(Badge<Backend>, std::u16string text, int selStart, int selLength) {
    text_ = std::move(text);
    int n = int(text_.size());
    selStart_ = std::clamp(selStart, 0, n);
    selLength_ = std::clamp(selLength, 0, n - selStart_);
}

}  // namespace forms
