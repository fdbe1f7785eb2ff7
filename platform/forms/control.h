// The control tree of the run time: geometry in the container's scale (pixels;
// the form's own place and size are in twips, the screen's scale),
// visibility, z-order, focus and the events a control raises.
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/window.h"

namespace forms {

class Form;
class Runtime;

// What a backend keeps for a control: the backend's own type, made and owned by
// the backend; the control only points at it.
class NativeObject {
protected:
    ~NativeObject() = default;
};

enum class ControlKind { Form, PictureBox, TextBox, CommandButton, Label, Image };

struct Font {
    std::u16string name = u"Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// Properties a backend applies through Backend::propertyChanged.
enum class Property { Font, ForeColor, BackColor, Enabled, TabStop };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    const std::u16string& name() const { return name_; }
    int index() const { return index_; }  // member of a control array, else -1
    Control* container() const { return container_; }
    Form& form() const;
    // Children in z-order, the front one first.
    const std::vector<Control*>& children() const { return children_; }

    // Windowed controls have a native window of their own; click areas and labels
    // are drawn on their container's surface, under its windowed children.
    bool windowed() const;
    win32::HWND hWnd() const { return hwnd_; }

    int left() const { return int(std::lround(left_)); }
    int top() const { return int(std::lround(top_)); }
    int width() const { return int(std::lround(width_)); }
    int height() const { return int(std::lround(height_)); }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);   // raises error 380 below 0
    void setHeight(int v);  // raises error 380 below 0
    void move(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    // Visible and every container up to the form visible.
    bool shown() const;
    void setVisible(bool v);

    // ZOrder 0: to the front of the container's children.
    void zOrderFront();

    // Can this control hold the focus (a windowed control, shown and enabled)?
    bool canFocus() const;
    void setFocus();

    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);  // disabling the holder moves the focus to the form

    // Shown by the controls that draw text or a background; kept by all.
    const Font& font() const { return font_; }
    void setFont(Font v);
    win32::COLORREF foreColor() const { return foreColor_; }
    void setForeColor(win32::COLORREF v);
    win32::COLORREF backColor() const { return backColor_; }
    void setBackColor(win32::COLORREF v);

    std::function<void()> onClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;

    // The backend's own object for this control, while it has one.
    NativeObject* native = nullptr;

protected:
    Control(ControlKind kind, Control* container, std::u16string name, int index);
    Runtime* runtime() const;
    // Apply to the native window, unless the form is gone.
    void notifyGeometry();
    void notify(Property p);
    // A property the control's own image depends on changed.
    virtual void appearanceChanged() {}

private:
    friend class Form;
    friend class Runtime;
    ControlKind kind_;
    Control* container_;
    std::u16string name_;
    int index_;
    std::vector<Control*> children_;
    win32::HWND hwnd_ = nullptr;
    std::unique_ptr<win32::WindowHost> host_;
    // Single precision, as the form's twips are; whole pixels for the others.
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool tabStop_ = true;
    bool enabled_ = true;
    Font font_;
    win32::COLORREF foreColor_ = 0;
    win32::COLORREF backColor_ = 0x00FFFFFF;
};

}  // namespace forms
