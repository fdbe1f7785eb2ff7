/*
 * Runs the GTK backend's own behaviour and writes what it did to the test log. Every override but
 * beep calls the base method first, so its line describes state already applied. A message box
 * takes two routes: a hook on GTK's map signal logs the opening, and the override logs the closing
 * once the base call returns. Pointer lines depend on a remembered cursor, recorded by
 * setMousePointer and dropped when a later pointer change or destroy finds it gone.
 */
#include "tests/e2e/harness/backend_observer.h"

#include <set>
#include <string>

#include "platform/forms/strings.h"
#include "platform/gtk/native.h"
#include "tests/e2e/harness/log.h"

namespace harness {
namespace {

const char* typeName(GtkMessageType t) {
    switch (t) {
    case GTK_MESSAGE_ERROR: return "error";
    case GTK_MESSAGE_QUESTION: return "question";
    case GTK_MESSAGE_WARNING: return "warning";
    case GTK_MESSAGE_INFO: return "info";
    default: return "none";
    }
}

// An emission hook stays installed only while it returns TRUE, hence the same answer for widgets
// that are skipped; params[0] is the widget that emitted the signal.
gboolean onMap(GSignalInvocationHint*, guint, const GValue* params, gpointer) {
    GObject* widget = G_OBJECT(g_value_get_object(&params[0]));
    if (!GTK_IS_MESSAGE_DIALOG(widget)) return TRUE;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    gchar* text = nullptr;
    // g_object_get hands over a copy of the text, freed below, whereas the title belongs to the
    // window and must not be freed.
    g_object_get(widget, "message-type", &type, "text", &text, nullptr);
    const char* title = gtk_window_get_title(GTK_WINDOW(widget));
    log(std::string("msgbox open icon=") + typeName(type) + " title=" + (title ? title : "") +
        " text=" + (text ? text : ""));
    g_free(text);
    return TRUE;
}

// The type names of the widgets whose windows, w and below, show cursor.
void owners(GdkWindow* w, GdkCursor* cursor, std::set<std::string>& names) {
    // A window without a cursor of its own answers null here, so one that merely inherits its
    // parent's cursor is not named.
    if (gdk_window_get_cursor(w) == cursor) {
        gpointer owner = nullptr;
        gdk_window_get_user_data(w, &owner);
        if (owner) names.insert(G_OBJECT_TYPE_NAME(owner));
    }
    for (GList* l = gdk_window_peek_children(w); l; l = l->next) owners(GDK_WINDOW(l->data), cursor, names);
}

std::string nameOf(const forms::Control& c) {
    std::string name = forms::toUtf8(c.name());
    // A negative index adds nothing: Foo with index -1 stays Foo, with index 0 it becomes Foo(0).
    if (c.index() >= 0) name += "(" + std::to_string(c.index()) + ")";
    return name;
}

}  // namespace

ObservedBackend::ObservedBackend() {
    // The class holds the signal; a hook sees every dialog the backend maps.
    g_type_class_ref(GTK_TYPE_WIDGET);
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, onMap, nullptr, nullptr);
}

void ObservedBackend::destroy(forms::Form& form) {
    GtkBackend::destroy(form);
    noteDefaultPointer();
    log("window destroyed");
}

void ObservedBackend::visibilityChanged(forms::Control& c) {
    GtkBackend::visibilityChanged(c);
    if (c.kind() == forms::ControlKind::PictureBox) log("visible " + nameOf(c) + "=" + (c.visible() ? "1" : "0"));
}

void ObservedBackend::textChanged(forms::TextBox& t) {
    GtkBackend::textChanged(t);
    log("text " + nameOf(t) + "=" + forms::toUtf8(t.text()) + " sel=" + std::to_string(t.selStart()) + "+" +
        std::to_string(t.selLength()));
}

void ObservedBackend::captionChanged(forms::Control& c) {
    GtkBackend::captionChanged(c);
    if (c.kind() == forms::ControlKind::Label)
        log("caption " + nameOf(c) + "=" + forms::toUtf8(static_cast<forms::Label&>(c).caption()));
}

void ObservedBackend::messageBox(const std::u16string& prompt, int style, const std::u16string& title) {
    GtkBackend::messageBox(prompt, style, title);
    log("msgbox closed");
}

void ObservedBackend::beep() {
    log("beep");
    GtkBackend::beep();
}

void ObservedBackend::setMousePointer(forms::MousePointer pointer) {
    GtkBackend::setMousePointer(pointer);
    GtkWidget* w = window();
    GdkWindow* top = w && gtk_widget_get_realized(w) ? gtk_widget_get_window(w) : nullptr;
    GdkCursor* cursor = top ? gdk_window_get_cursor(top) : nullptr;
    if (pointer != forms::MousePointer::Hourglass || !cursor) {
        noteDefaultPointer();
        return;
    }
    busy_ = cursor;
    // A set, so two widgets of one type give one name, and the order does not depend on the window
    // tree.
    std::set<std::string> names;
    owners(top, cursor, names);
    std::string line = "pointer wait over";
    for (auto& name : names) line += " " + name;
    log(line);
}

void ObservedBackend::noteDefaultPointer() {
    if (!busy_) return;
    GtkWidget* w = window();
    GdkWindow* top = w && gtk_widget_get_realized(w) ? gtk_widget_get_window(w) : nullptr;
    // The window still shows the recorded cursor: busy_ is kept so that a later call can report
    // the end.
    if (top && !gdk_window_is_destroyed(top) && gdk_window_get_cursor(top) == busy_) return;
    busy_ = nullptr;
    log("pointer default");
}

}  // namespace harness
