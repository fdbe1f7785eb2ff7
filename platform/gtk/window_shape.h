// The top-level window's region and icons, as the window API last gave them.
#pragma once
#include <gtk/gtk.h>

#include "platform/win32/win32.h"

namespace gtkbackend {

class WindowShape {
public:
    ~WindowShape();
    // region: null for the whole rectangle. Kept, because an input shape given
    // before the window is mapped is lost: reapply() gives it again.
    void setRegion(GtkWidget* window, win32::HRGN region);
    void reapply(GtkWidget* window);
    void setIcon(GtkWidget* window, win32::WPARAM which, win32::HICON icon);

private:
    cairo_region_t* region_ = nullptr;
    GdkPixbuf* icons_[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
    win32::HICON handles_[2] = {nullptr, nullptr};
};

}  // namespace gtkbackend
