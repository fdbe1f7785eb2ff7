// The controls a form is built from. Each is a thin bag of properties over Control;
// setting a property applies it to the native window at once.
#pragma once
#include <memory>
#include <string>
#include <vector>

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

    win32::COLORREF backColor = 0x00FFFFFF;
    bool border = false;

private:
    std::shared_ptr<const Picture> picture_;
    bool autoSize_ = false;
    bool autoRedraw_ = false;
    win32::HDC dc_ = nullptr;
    bool dcStale_ = true;
    int dcWidth_ = 0, dcHeight_ = 0;  // the size the image was made at
};

class TextBox : public Control {
public:
    TextBox(Control* container, std::u16string name, int index = -1);

    const std::u16string& text() const { return text_; }
    void setText(std::u16string text);  // selection goes to 0, 0
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int v);   // clamps the length to the text
    void setSelLength(int v);

    Font font;
    win32::COLORREF foreColor = 0;
    win32::COLORREF backColor = 0x00FFFFFF;
    bool border = false;

    // The user edited the text or moved the selection (backends call these).
    void userEdited(std::u16string text, int selStart, int selLength);

private:
    std::u16string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

class CommandButton : public Control {
public:
    CommandButton(Control* container, std::u16string name, int index = -1);
    const std::u16string& caption() const { return caption_; }
    void setCaption(std::u16string v);

private:
    std::u16string caption_;
};

class Label : public Control {
public:
    Label(Control* container, std::u16string name, int index = -1);
    const std::u16string& caption() const { return caption_; }
    void setCaption(std::u16string v);
    std::u16string tag;
    Font font;
    win32::COLORREF foreColor = 0;
    win32::COLORREF backColor = 0x00FFFFFF;
    bool opaque = true;

private:
    std::u16string caption_;
};

// An image control without a picture: a transparent click area.
class Image : public Control {
public:
    Image(Control* container, std::u16string name, int index = -1);
};

// Members 0..n-1 of a control array.
template <class T>
class ControlArray {
public:
    T& operator()(int i) const { return *members_.at(size_t(i)); }
    int count() const { return int(members_.size()); }
    void add(T* member) { members_.push_back(member); }

private:
    std::vector<T*> members_;
};

}  // namespace forms
