#include "platform/gtk/command_button.h"

#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/native_box.h"

namespace gtkbackend {
namespace {

void onClicked(GtkButton*, gpointer data) {
    if (Applying::active()) return;
    auto* b = static_cast<forms::CommandButton*>(data);
    // GTK clicks a focused button on the release of its space (or 250 ms after
    // the press): no pointer event is under way then.
    GdkEvent* e = gtk_get_current_event();
    const bool byPointer = e && (e->type == GDK_BUTTON_RELEASE || e->type == GDK_TOUCH_END);
    if (e) gdk_event_free(e);
    if (byPointer)
        postInput(*b, [b](forms::Runtime& rt, forms::InputBadge key) { rt.userClick(key, *b); });
    else
        postInput(*b, [b](forms::Runtime& rt, forms::InputBadge key) { rt.userKeyClick(key, *b); });
}

}  // namespace

std::unique_ptr<Native> createCommandButton(forms::CommandButton& b) {
    auto n = std::make_unique<Native>();
    n->control = &b;
    n->outer = pelmora_native_box_new();
    n->inner = gtk_button_new_with_label(forms::toUtf8(b.caption()).c_str());
    g_signal_connect(n->inner, "clicked", G_CALLBACK(onClicked), &b);
    gtk_container_add(GTK_CONTAINER(n->outer), n->inner);
    gtk_widget_show(n->inner);
    return n;
}

void applyButtonCaption(forms::CommandButton& b) {
    if (Native* n = nativeOf(b)) gtk_button_set_label(GTK_BUTTON(n->inner), forms::toUtf8(b.caption()).c_str());
}

}  // namespace gtkbackend
