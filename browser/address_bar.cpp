// Address bar, search box, Enter and Go: built in their own change.
#include "browser/main_form.h"

namespace browser {
void MainForm::wireInputEvents() {}
void MainForm::Command1_Click() {}
void MainForm::Image4_Click() {}
void MainForm::Image6_Click() {}
void MainForm::Text1_GotFocus() {}
void MainForm::Text1_KeyDown(int, int) {}
void MainForm::Text1_LostFocus() {}
void MainForm::txtGoogle_GotFocus() {}
void MainForm::txtGoogle_LostFocus() {}
void MainForm::searchWeb() {}
}  // namespace browser
