// A single-line text box: its text and selection, in UTF-16 units.
#pragma once
#include <string>

#include "platform/forms/badge.h"
#include "platform/forms/control.h"

namespace forms {

class Backend;

class TextBox : public Control {
public:
    TextBox(Control* container, std::u16string name, int index = -1);

    const std::u16string& text() const { return text_; }
    void setText(std::u16string text);  // selection goes to 0, 0
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int v);   // clamps the length to the text
    void setSelLength(int v);

    bool border = false;

    // The user edited the text or moved the selection (only a backend can say so).
    void userEdited(Badge<Backend>, std::u16string text, int selStart, int selLength);

private:
    std::u16string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace forms
