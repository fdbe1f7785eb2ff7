// The favourites editor's handlers: the Click of imgAddBookmark (the action
// sheet's first button), showAddFavs, the Click of Image5 (save) and the
// GotFocus of the txtFavURL and txtFavName arrays.
#include <string>

#include "browser/favourites.h"
#include "browser/main_form.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"

namespace browser {

namespace {

void selectAll(forms::TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(int(box.text().size()));
}

std::u16string number(int n) { return std::u16string(1, char16_t(u'0' + n)); }

// Groups are numbered 1 to 4 in the editor's picture; slot k is group k + 1.
std::u16string notSaved(int slot, const forms::RuntimeError& e) {
    const std::u16string lead = slot == 3 ? u"Favourite 4 was not saved: "
                                          : u"Favourites " + number(slot + 1) + u" to 4 were not saved: ";
    return lead + e.description();
}

}  // namespace

void MainForm::wireEditorEvents() {
    imgAddBookmark.onClick = [this] { imgAddBookmark_Click(); };
    Image5.onClick = [this] { Image5_Click(); };
    for (int16_t i = 0; i < 4; ++i) {
        txtFavURL(i).onGotFocus = [this, i] { txtFavURL_GotFocus(i); };
        txtFavName(i).onGotFocus = [this, i] { txtFavName_GotFocus(i); };
    }
}

void MainForm::imgAddBookmark_Click() {
    hideActionSheet();  // whatever the sheet's flag says
    const bool opening = !mbAddFavsShown;
    showAddFavs();
    // The opening gave the first box the focus before the rise: a move the user
    // made from it within the editor meanwhile (Tab, a click) stands.
    if (opening && editorHoldsTheFocus()) return;
    txtFavURL(0).setFocus();
}

bool MainForm::editorHoldsTheFocus() const {
    const forms::Control* at = forms::Runtime::current().focus();
    for (int16_t k = 0; k < 4; ++k)
        if (at == &txtFavURL(k) || at == &txtFavName(k)) return true;
    return false;
}

// With the editor up its boxes keep what was typed: only a closed editor refills.
// The first address box takes the focus once filled and before the rise, so that
// the keys typed while the editor rises go into the boxes rather than being lost;
// the panel is shown in front at rest for it, as the raise would at its start.
void MainForm::showAddFavs() {
    if (mbAddFavsShown) return;
    for (int32_t k = 0; k < 4; ++k) {
        std::u16string name, url;
        readFav(k, name, url);
        txtFavURL(k).setText(url);
        txtFavName(k).setText(name);
    }
    if (!picAddFavs.visible()) {
        picAddFavs.setTop(568);  // where the rise starts, not a line at the laid-out top
        picAddFavs.zOrderFront();
        picAddFavs.setVisible(true);
    }
    txtFavURL(0).setFocus();
    // Leaving the address bar loads its text, and an opening nested in that load
    // may have raised the editor already.
    if (mbAddFavsShown) return;
    raiseAddFavs();
}

// A store that cannot be written stops the save at that write: the slots before it
// stay written, the message says what failed, and the editor stays up with the
// boxes as typed so that the user can try again.
void MainForm::Image5_Click() {
    if (mbKeyboardShown) hideKeyboard();
    for (int32_t k = 0; k < 4; ++k) {
        try {
            saveFav(k, txtFavName(k).text(), txtFavURL(k).text());
        } catch (const forms::RuntimeError& e) {
            forms::MsgBox(notSaved(k, e), forms::vbExclamation, u"pelmora");
            return;
        }
    }
    hideAddFavs();
    // The keyboard may have risen while the editor slid down.
    if (mbKeyboardShown) hideKeyboard();
    Command1.setFocus();
}

void MainForm::txtFavName_GotFocus(int16_t Index) { selectAll(txtFavName(Index)); }

void MainForm::txtFavURL_GotFocus(int16_t Index) { selectAll(txtFavURL(Index)); }

}  // namespace browser
