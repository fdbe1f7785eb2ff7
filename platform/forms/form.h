// The form: a top-level native window whose size and place are in twips and whose
// children are in pixels.
#pragma once
#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/controls.h"

namespace forms {

constexpr int kTwipsPerPixel = 15;

class Form : public Control {
public:
    explicit Form(std::u16string name);
    ~Form() override;

    // Makes a control owned by this form; the first made of a container is its
    // front child. Native windows are made when the form loads.
    template <class T>
    T& add(Control& container, std::u16string name, int index = -1) {
        auto c = std::make_unique<T>(&container, std::move(name), index);
        T& ref = *c;
        adopt(std::move(c));
        return ref;
    }

    // Twips, single precision: the same place and size as left(), top(), width()
    // and height(), unrounded.
    float leftTwips() const { return left_; }
    float topTwips() const { return top_; }
    float widthTwips() const { return width_; }
    float heightTwips() const { return height_; }
    void setLeftTwips(float v);
    void setTopTwips(float v);
    void setWidthTwips(float v);
    void setHeightTwips(float v);
    // The client area in pixels (no border).
    int pixelWidth() const;
    int pixelHeight() const;

    bool keyPreview = false;
    bool borderless = false;
    CommandButton* defaultButton = nullptr;
    std::shared_ptr<const Picture> picture;  // drawn unscaled at the top-left corner
    std::u16string caption;
    // The tab order; controls that cannot hold the focus are skipped.
    std::vector<Control*> tabOrder;

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onUnload;
    std::function<void(int keyCode, int shift)> onFormKeyDown;
    std::function<void(int keyCode, int shift)> onFormKeyUp;

    bool loaded() const { return loaded_; }
    bool unloaded() const { return unloaded_; }
    // The control that holds the focus; null when the form itself does.
    Control* activeControl() const;

    // Every control of the form, in creation order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return owned_; }
    Control* find(std::u16string_view name, int index = -1) const;

private:
    friend class Runtime;
    void adopt(std::unique_ptr<Control> c);
    std::vector<std::unique_ptr<Control>> owned_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

}  // namespace forms
