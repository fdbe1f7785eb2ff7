// The address bar, the search box, Enter (the default button) and the keyboard's
// Go key: Command1_Click, Image4_Click, Image6_Click, Text1_GotFocus,
// Text1_KeyDown, Text1_LostFocus, txtGoogle_GotFocus, txtGoogle_LostFocus.
#include "browser/addresses.h"
#include "browser/main_form.h"
#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"

namespace browser {

void MainForm::wireInputEvents() {
    Command1.onClick = [this] { Command1_Click(); };
    Image4.onClick = [this] { Image4_Click(); };
    Image6.onClick = [this] { Image6_Click(); };
    Text1.onGotFocus = [this] { Text1_GotFocus(); };
    Text1.onKeyDown = [this](int k, int s) { Text1_KeyDown(k, s); };
    Text1.onLostFocus = [this] { Text1_LostFocus(); };
    txtGoogle.onGotFocus = [this] { txtGoogle_GotFocus(); };
    txtGoogle.onLostFocus = [this] { txtGoogle_LostFocus(); };
}

void MainForm::Command1_Click() {
    if (mbAddressFocused) {
        hideKeyboard();
        // Read after the slide: keys typed during it count.
        loadPage(Text1.text(), false);
    } else if (!txtGoogle.text().empty() && mbSearchActive) {
        hideKeyboard();
        searchWeb();
    }
}

void MainForm::searchWeb() {
    if (!mbSearchActive) return;
    hideKeyboard();
    mbSearchActive = false;
    txtGoogle.setVisible(false);
    setFocus();  // the form itself: no text box may hold the focus during the search
    loadPage(std::u16string(addresses::kSearch) + txtGoogle.text(), false);
    txtGoogle.setText(u"");
}

void MainForm::Image4_Click() {
    if (Text1.text().empty()) return;
    hideKeyboard();
    Command1_Click();
}

void MainForm::Image6_Click() {
    if (mbSearchActive) return;
    // The box takes the focus before the keyboard rises (its GotFocus raises it),
    // so that the keys typed during the rise go into the box.
    txtGoogle.setVisible(true);
    txtGoogle.setFocus();
    // The request may have run the address bar's load and moved the focus on.
    auto holds = [this] { return forms::Runtime::current().focus() == &txtGoogle; };
    if (!holds()) return;
    showKeyboard();  // the box held the focus already, with the keyboard down
    if (holds()) mbSearchActive = true;
}

void MainForm::Text1_GotFocus() {
    // Selected at once, so that keys typed during the keyboard's rise replace the
    // old address as later keys would.
    selectAddress();
    const std::u16string before = Text1.text();
    showKeyboard();
    // The slide pumps events: the bar may have lost the focus meanwhile.
    if (forms::Runtime::current().focus() != &Text1) return;
    mbAddressFocused = true;
    if (Text1.text() == before) selectAddress();  // keys typed meanwhile stay as typed
}

void MainForm::selectAddress() {
    Text1.setSelStart(0);
    Text1.setSelLength(int(Text1.text().size()));
}

void MainForm::Text1_KeyDown(int, int) {
    if (!mbKeyboardShown) showKeyboard();
}

void MainForm::Text1_LostFocus() {
    hideKeyboard();
    mbAddressFocused = false;
    const std::u16string text = Text1.text();
    if (forms::LCase(text) != addresses::kPrefix && !text.empty()) loadPage(text, false);
}

void MainForm::txtGoogle_GotFocus() { showKeyboard(); }

void MainForm::txtGoogle_LostFocus() {
    mbSearchActive = false;
    if (mbKeyboardShown) hideKeyboard();
}

}  // namespace browser
