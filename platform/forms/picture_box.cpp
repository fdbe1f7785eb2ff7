/*
 * Keeps a picture box's picture, its size and a memory device context in step. The setters mark
 * the context stale, and hDC rebuilds it on the next request, so several changes cost one rebuild.
 */
#include "platform/forms/picture_box.h"

#include <algorithm>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/win32/gdi.h"

namespace forms {

PictureBox::PictureBox(Control* container, std::u16string name, int index)
    : Control(ControlKind::PictureBox, container, std::move(name), index) {}

PictureBox::~PictureBox() {
    if (dc_) win32::deleteDC(dc_);
}

void PictureBox::setPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    dcStale_ = true;
    if (autoSize_ && picture_) move(left(), top(), picture_->width, picture_->height);
    if (Runtime* rt = runtime()) rt->backend().pictureChanged(*this);
}

void PictureBox::setAutoSize(bool v) {
    autoSize_ = v;
    if (v && picture_ && (width() != picture_->width || height() != picture_->height))
        move(left(), top(), picture_->width, picture_->height);
}

void PictureBox::setAutoRedraw(bool v) {
    if (autoRedraw_ != v) dcStale_ = true;
    autoRedraw_ = v;
}

win32::HDC PictureBox::hDC() {
    int w = width(), h = height();
    // The box owns the context and deletes it on a rebuild, so a handle from an earlier call is
    // dead once the picture or size has changed and hDC is called again.
    if (dc_ && !dcStale_ && w == dcWidth_ && h == dcHeight_) return dc_;
    dcWidth_ = w;
    dcHeight_ = h;
    if (dc_) win32::deleteDC(dc_);
    if (!autoRedraw_) {
        // No persistent image: nothing to read.
        dc_ = win32::createMemoryDC(0, 0, {});
    } else {
        std::vector<win32::COLORREF> image(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), backColor());
        if (picture_) {
            const std::vector<win32::COLORREF>& pixels = picture_->pixels();
            // Copies unscaled from the top left: a 60 x 60 picture in a 100 x 80 box leaves the
            // rest in the back colour, and a larger one is cropped.
            for (int y = 0; y < std::min(h, picture_->height); ++y)
                for (int x = 0; x < std::min(w, picture_->width); ++x)
                    image[size_t(y) * size_t(w) + size_t(x)] = pixels[size_t(y) * size_t(picture_->width) + size_t(x)];
        }
        dc_ = win32::createMemoryDC(w, h, std::move(image));
    }
    dcStale_ = false;
    return dc_;
}

}  // namespace forms
