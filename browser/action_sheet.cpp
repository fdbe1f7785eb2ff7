// The action sheet's handlers: the Clicks of imgAddFav (the toolbar's plus
// button), Image3 (add to the home screen) and imgCancel. The Click of
// imgAddBookmark opens the favourites editor (favourites_editor.cpp).
#include "browser/main_form.h"
#include "platform/forms/runtime.h"

namespace browser {

void MainForm::wireActionSheetEvents() {
    imgAddFav.onClick = [this] { imgAddFav_Click(); };
    Image3.onClick = [this] { Image3_Click(); };
    imgCancel.onClick = [this] { imgCancel_Click(); };
}

// The editor's flag is not looked at: with the editor up the sheet rises in front of it.
void MainForm::imgAddFav_Click() {
    if (mbActionSheetShown || mbChooseFavsShown) return;
    // The keyboard goes all the way down before the sheet moves.
    if (mbKeyboardShown) hideKeyboard();
    raiseActionSheet();
}

void MainForm::Image3_Click() { forms::MsgBox(u"Not implemented.", forms::vbInformation, u"pelmora"); }

void MainForm::imgCancel_Click() {
    if (mbActionSheetShown) hideActionSheet();
}

}  // namespace browser
