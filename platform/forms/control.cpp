#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace forms {

Control::Control(ControlKind kind, Control* container, std::u16string name, int index)
    : kind_(kind), container_(container), name_(std::move(name)), index_(index) {
    if (container_) container_->children_.push_back(this);
}

Control::~Control() = default;

Form& Control::form() const {
    const Control* c = this;
    while (c->container_) c = c->container_;
    return *static_cast<Form*>(const_cast<Control*>(c));
}

bool Control::windowed() const {
    return kind_ == ControlKind::Form || kind_ == ControlKind::PictureBox || kind_ == ControlKind::TextBox ||
           kind_ == ControlKind::CommandButton;
}

Runtime* Control::runtime() const {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt) return nullptr;
    Form& f = form();
    if (!f.loaded() || f.unloaded()) return nullptr;
    return rt;
}

void Control::notifyGeometry() {
    if (Runtime* rt = runtime()) rt->backend().geometryChanged(*this);
}

void Control::setLeft(int v) {
    left_ = float(v);
    notifyGeometry();
}

void Control::setTop(int v) {
    top_ = float(v);
    notifyGeometry();
}

void Control::setWidth(int v) {
    if (v < 0) raiseError(errInvalidPropertyValue, u"Invalid property value");
    width_ = float(v);
    notifyGeometry();
}

void Control::setHeight(int v) {
    if (v < 0) raiseError(errInvalidPropertyValue, u"Invalid property value");
    height_ = float(v);
    notifyGeometry();
}

void Control::move(int left, int top, int width, int height) {
    if (width < 0 || height < 0) raiseError(errInvalidPropertyValue, u"Invalid property value");
    left_ = float(left);
    top_ = float(top);
    width_ = float(width);
    height_ = float(height);
    notifyGeometry();
}

bool Control::shown() const {
    for (const Control* c = this; c; c = c->container_) {
        if (c->kind_ == ControlKind::Form) {
            const Form& f = static_cast<const Form&>(*c);
            return f.loaded() && !f.unloaded();
        }
        if (!c->visible_) return false;
    }
    return false;
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (Runtime* rt = runtime()) {
        rt->backend().visibilityChanged(*this);
        if (!v) rt->focusBarred(*this);
    }
}

void Control::zOrderFront() {
    if (!container_) return;
    auto& siblings = container_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) {
        siblings.erase(it);
        siblings.insert(siblings.begin(), this);
    }
    if (Runtime* rt = runtime()) rt->backend().zOrderChanged(*this);
}

void Control::notify(Property p) {
    if (Runtime* rt = runtime()) rt->backend().propertyChanged(*this, p);
}

void Control::setTabStop(bool v) {
    tabStop_ = v;
    notify(Property::TabStop);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    notify(Property::Enabled);
    // A disabled control cannot hold the focus, as a hidden one cannot.
    if (Runtime* rt = runtime(); rt && !v) rt->focusBarred(*this);
}

void Control::setFont(Font v) {
    font_ = std::move(v);
    appearanceChanged();
    notify(Property::Font);
}

void Control::setForeColor(win32::COLORREF v) {
    foreColor_ = v;
    appearanceChanged();
    notify(Property::ForeColor);
}

void Control::setBackColor(win32::COLORREF v) {
    backColor_ = v;
    appearanceChanged();
    notify(Property::BackColor);
}

bool Control::canFocus() const {
    return windowed() && kind_ != ControlKind::Form && enabled_ && shown();
}

void Control::setFocus() {
    Runtime* rt = runtime();
    if (!rt) return;  // the form is gone: nothing to focus
    if (kind_ == ControlKind::Form) {
        rt->requestFocus(nullptr);
        return;
    }
    if (!canFocus()) raiseError(errInvalidProcedureCall, u"Invalid procedure call or argument");
    rt->requestFocus(this);
}

}  // namespace forms
