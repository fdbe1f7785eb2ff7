// The busy pointer over every part of one top-level window, the web view's
// window included. Widgets set cursors of their own on their windows (the entry's
// text cursor, the page's cursors), so each window gets the busy cursor and has
// its own back afterwards.
#pragma once
#include <gtk/gtk.h>

#include <map>

namespace gtkbackend {

class BusyPointer {
public:
    ~BusyPointer();
    void set(GtkWidget* toplevel, bool busy);
    // A widget may have put its own cursor back meanwhile (the page does on every
    // pointer move): give the busy one again.
    void reassert();
    bool busy() const { return toplevel_ != nullptr; }

private:
    void cover(GdkWindow* w, GdkCursor* cursor);
    void restore();
    GtkWidget* toplevel_ = nullptr;
    GdkCursor* cursor_ = nullptr;
    std::map<GdkWindow*, GdkCursor*> saved_;  // both referenced
};

}  // namespace gtkbackend
