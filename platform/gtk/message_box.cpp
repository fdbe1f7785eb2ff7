#include "platform/gtk/message_box.h"

#include "platform/forms/backend.h"
#include "platform/forms/strings.h"

namespace gtkbackend {
namespace {

// The icon is the style's second digit group (16, 32, 48, 64).
GtkMessageType typeFor(int style) {
    switch (style & 0x70) {
    case forms::vbCritical: return GTK_MESSAGE_ERROR;
    case forms::vbQuestion: return GTK_MESSAGE_QUESTION;
    case forms::vbExclamation: return GTK_MESSAGE_WARNING;
    case forms::vbInformation: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
    }
}

}  // namespace

const char* messageBoxIconName(int style) {
    switch (style & 0x70) {
    case forms::vbCritical: return "dialog-error";
    case forms::vbQuestion: return "dialog-question";
    case forms::vbExclamation: return "dialog-warning";
    case forms::vbInformation: return "dialog-information";
    default: return nullptr;
    }
}

GtkWidget* newMessageBox(GtkWindow* parent, const std::u16string& prompt, int style, const std::u16string& title) {
    std::string text = forms::toUtf8(prompt);
    std::string caption = forms::toUtf8(title);
    GtkWidget* dialog =
        gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                               typeFor(style), GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    // GTK 3.24 draws no icon for a message type by itself: the box gets its image.
    if (const char* icon = messageBoxIconName(style)) {
        GtkWidget* image = gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG);
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialog), image);
        G_GNUC_END_IGNORE_DEPRECATIONS
        gtk_widget_show(image);
        // Setting the image resets the type; the type names the box for assistive tools.
        g_object_set(dialog, "message-type", typeFor(style), nullptr);
    }
    return dialog;
}

void runMessageBox(GtkWindow* parent, const std::u16string& prompt, int style, const std::u16string& title) {
    GtkWidget* dialog = newMessageBox(parent, prompt, style, title);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

}  // namespace gtkbackend
