// Sliding panels: built in their own change.
#include "browser/main_form.h"

namespace browser {
void MainForm::wirePanelEvents() {}
void MainForm::Form_KeyUp(int, int) {}
void MainForm::Picture5_Click() {}
void MainForm::showKeyboard() {}
void MainForm::hideKeyboard() {}
void MainForm::raiseActionSheet() {}
void MainForm::hideActionSheet() {}
void MainForm::raiseAddFavs() {}
void MainForm::hideAddFavs() {}
void MainForm::showChooseFavs() {}
void MainForm::hideChooseFavs() {}
void MainForm::slidePanelUp(forms::PictureBox&, int) {}
void MainForm::slidePanelDown(forms::PictureBox&, int) {}
}  // namespace browser
