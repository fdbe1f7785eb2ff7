// A picture box: a windowed container that shows a picture on its back colour.
#pragma once
#include <memory>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class PictureBox : public Control {
public:
    PictureBox(Control* container, std::u16string name, int index = -1);
    ~PictureBox() override;

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture);  // resizes when autoSize
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v);
    // With auto-redraw on: a device context over the persistent image (the picture
    // on the back colour). Without it: a context that reads no pixel.
    win32::HDC hDC();
    // Inner size in the box's own scale (pixels; the boxes have no border).
    double scaleWidth() const { return width(); }
    double scaleHeight() const { return height(); }

    bool border = false;

private:
    void appearanceChanged() override { dcStale_ = true; }
    std::shared_ptr<const Picture> picture_;
    bool autoSize_ = false;
    bool autoRedraw_ = false;
    win32::HDC dc_ = nullptr;
    bool dcStale_ = true;
    int dcWidth_ = 0, dcHeight_ = 0;  // the size the image was made at
};

}  // namespace forms
