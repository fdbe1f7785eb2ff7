// The favourites chooser's handlers: the Clicks of imgShowFavs (the toolbar's
// book button), Label1 (one favourite's row) and imgChooseFavsCancel.
#include <string>

#include "browser/favourites.h"
#include "browser/main_form.h"

namespace browser {

void MainForm::wireChooserEvents() {
    imgShowFavs.onClick = [this] { imgShowFavs_Click(); };
    for (int16_t i = 0; i < 4; ++i) Label1(i).onClick = [this, i] { Label1_Click(i); };
    imgChooseFavsCancel.onClick = [this] { imgChooseFavsCancel_Click(); };
}

void MainForm::imgShowFavs_Click() {
    if (mbAddFavsShown || mbActionSheetShown || mbChooseFavsShown) return;
    // Filled before the chooser starts to move.
    for (int32_t k = 0; k < 4; ++k) {
        std::u16string name, url;
        readFav(k, name, url);
        Label1(k).setCaption(name);
        Label1(k).tag = url;
    }
    showChooseFavs();
}

void MainForm::Label1_Click(int16_t Index) {
    // The address clicked is the one loaded, whatever the slide lets run meanwhile.
    const std::u16string url = Label1(Index).tag;
    if (url.empty()) return;
    Text1.setText(url);
    hideChooseFavs();
    loadPage(url, false);
}

void MainForm::imgChooseFavsCancel_Click() { hideChooseFavs(); }

}  // namespace browser
