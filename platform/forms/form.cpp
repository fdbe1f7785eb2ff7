#include "platform/forms/form.h"

#include <cmath>

#include "platform/forms/runtime.h"

namespace forms {

Form::Form(std::u16string name) : Control(ControlKind::Form, nullptr, std::move(name), -1) {}

Form::~Form() = default;

void Form::adopt(std::unique_ptr<Control> c) { owned_.push_back(std::move(c)); }

void Form::setLeftTwips(float v) {
    left_ = v;
    notifyGeometry();
}
void Form::setTopTwips(float v) {
    top_ = v;
    notifyGeometry();
}
void Form::setWidthTwips(float v) {
    width_ = v;
    notifyGeometry();
}
void Form::setHeightTwips(float v) {
    height_ = v;
    notifyGeometry();
}

int Form::pixelWidth() const { return int(std::lround(width_ / kTwipsPerPixel)); }
int Form::pixelHeight() const { return int(std::lround(height_ / kTwipsPerPixel)); }

Control* Form::activeControl() const {
    Runtime* rt = Runtime::currentOrNull();
    return rt && rt->form() == this ? rt->focus() : nullptr;
}

Control* Form::find(std::u16string_view name, int index) const {
    for (auto& c : owned_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

}  // namespace forms
