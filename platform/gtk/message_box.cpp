#include "platform/gtk/message_box.h"

#include "platform/forms/backend.h"
#include "platform/forms/strings.h"

namespace gtkbackend {
namespace {

GtkMessageType typeFor(int style) {
    // The icon is the style's second digit group (16, 32, 48, 64).
    switch (style & 0x70) {
    case forms::vbCritical: return GTK_MESSAGE_ERROR;
    case forms::vbQuestion: return GTK_MESSAGE_QUESTION;
    case forms::vbExclamation: return GTK_MESSAGE_WARNING;
    case forms::vbInformation: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
    }
}

}  // namespace

void runMessageBox(GtkWindow* parent, const std::u16string& prompt, int style, const std::u16string& title) {
    GtkMessageType type = typeFor(style);
    std::string text = forms::toUtf8(prompt);
    std::string caption = forms::toUtf8(title);
    GtkWidget* dialog =
        gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                               GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

}  // namespace gtkbackend
