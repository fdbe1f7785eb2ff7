/*
 * Keeps a GtkEntry and its forms::TextBox in step, in both directions. Entry signals go through
 * report to userEdited; applyText carries the program's text and selection the other way, with an
 * Applying object alive so that report ignores the signals this causes. Positions are converted on
 * each crossing, because GTK counts characters and the TextBox counts UTF-16 units.
 */
#include "platform/gtk/text_box.h"

#include <cstdio>

#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/native_box.h"
#include "platform/gtk/surface.h"
#include "platform/gtk/text_offsets.h"

namespace gtkbackend {
namespace {

// Hands on text and selection together, and only while an input badge exists and no Applying is
// active.
void report(GtkEditable* e, forms::TextBox& t) {
    const forms::InputBadge* key = inputBadge();
    if (Applying::active() || !key) return;
    std::u16string text = forms::fromUtf8(gtk_entry_get_text(GTK_ENTRY(e)));
    int a = 0, b = 0;
    gtk_editable_get_selection_bounds(e, &a, &b);
    // With nothing selected, both ends are the cursor position, giving length 0.
    if (a == b) a = b = gtk_editable_get_position(e);
    // After one leading surrogate pair, a selection of characters 1 to 2 becomes start 2, length
    // 1.
    int start = utf16Offset(text, MIN(a, b));
    int end = utf16Offset(text, MAX(a, b));
    t.userEdited(*key, std::move(text), start, end - start);
}

void onChanged(GtkEditable* e, gpointer data) { report(e, *static_cast<forms::TextBox*>(data)); }
void onSelectionMoved(GObject* e, GParamSpec*, gpointer data) {
    report(GTK_EDITABLE(e), *static_cast<forms::TextBox*>(data));
}

gboolean onRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
    if (e->button != 1) return FALSE;
    auto* t = static_cast<forms::TextBox*>(data);
    postInput(*t, [t](forms::Runtime& rt, forms::InputBadge key) { rt.userClick(key, *t); });
    // FALSE lets the entry handle the release as well.
    return FALSE;
}

// The entry's own style provider, kept on it so that a change can replace it.
constexpr char kStyleKey[] = "pelmora-style";

// Without the theme's transitions: a change the program makes shows at once.
std::string styleFor(const forms::TextBox& t) {
    char size[32];
    const forms::Font& font = t.font();
    std::snprintf(size, sizeof size, "%.2fpt", font.size);
    return "entry { font-family: \"" + forms::toUtf8(font.name) + "\"; font-size: " + size +
           "; font-weight: " + (font.bold ? "bold" : "normal") + "; color: " + cssColour(t.foreColor()) +
           "; caret-color: " + cssColour(t.foreColor()) + "; background-color: " + cssColour(t.backColor()) +
           "; background-image: none; border: " + (t.border ? "1px solid #7a7a7a" : "none") +
           "; border-radius: 0; box-shadow: none; outline: none; margin: 0; padding: 0 1px; min-height: 0;"
           " transition: none; }";
}

}  // namespace

std::unique_ptr<Native> createTextBox(forms::TextBox& t) {
    auto n = std::make_unique<Native>();
    n->control = &t;
    n->outer = pelmora_native_box_new();
    if (t.shown()) makeEntry(t, *n);
    return n;
}

// Each entry costs the start-up half a millisecond: a box that does not show
// gets its entry when it first does.
void makeEntry(forms::TextBox& t, Native& native) {
    // Makes repeated calls harmless, which makeShownEntries relies on.
    if (native.inner) return;
    Native* n = &native;
    n->inner = gtk_entry_new();
    gtk_entry_set_has_frame(GTK_ENTRY(n->inner), FALSE);
    // Lowers the width the entry asks for, so that a narrow box can hold it.
    gtk_entry_set_width_chars(GTK_ENTRY(n->inner), 1);
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(n->inner), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // Hands our reference to the entry, which drops it when destroyed. Must precede
    // applyTextStyle, which finds the provider by this key.
    g_object_set_data_full(G_OBJECT(n->inner), kStyleKey, css, g_object_unref);
    g_signal_connect(n->inner, "changed", G_CALLBACK(onChanged), &t);
    g_signal_connect(n->inner, "notify::cursor-position", G_CALLBACK(onSelectionMoved), &t);
    g_signal_connect(n->inner, "notify::selection-bound", G_CALLBACK(onSelectionMoved), &t);
    g_signal_connect(n->inner, "button-release-event", G_CALLBACK(onRelease), &t);
    gtk_container_add(GTK_CONTAINER(n->outer), n->inner);
    gtk_widget_show(n->inner);
    applyTextStyle(t, *n);
    // Looks the entry up through nativeOf, so it has an effect only once that finds this Native.
    applyText(t);
}

void makeShownEntries(forms::Control& c) {
    // A container that is not shown ends the walk, so the boxes inside it get no entry yet.
    if (!c.shown()) return;
    if (c.kind() == forms::ControlKind::TextBox)
        if (Native* n = nativeOf(c)) makeEntry(static_cast<forms::TextBox&>(c), *n);
    for (forms::Control* child : c.children()) makeShownEntries(*child);
}

void applyTextStyle(forms::TextBox& t, Native& n) {
    if (!n.inner) return;
    auto* css = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(n.inner), kStyleKey));
    // Loading replaces the provider's former rules, so styles do not pile up.
    gtk_css_provider_load_from_data(css, styleFor(t).c_str(), -1, nullptr);
}

void applyText(forms::TextBox& t) {
    Native* n = nativeOf(t);
    if (!n || !n->inner) return;
    // Must live until the end of the function: setting the text and the selection both emit
    // signals that reach report at once.
    Applying applying;
    std::string text = forms::toUtf8(t.text());
    // Setting equal text again would needlessly reset the cursor.
    if (text != gtk_entry_get_text(GTK_ENTRY(n->inner))) gtk_entry_set_text(GTK_ENTRY(n->inner), text.c_str());
    int start = charIndex(t.text(), t.selStart());
    int end = charIndex(t.text(), t.selStart() + t.selLength());
    // Comes after the text, since setting that moves the cursor and the positions refer to the new
    // text.
    gtk_editable_select_region(GTK_EDITABLE(n->inner), start, end);
}

}  // namespace gtkbackend
