// The four sliding panels (keyboard, action sheet, favourites editor, chooser) and
// their handlers: Form_KeyUp (Escape lowers the panel that is up), Picture5_Click.
#include <algorithm>

#include "browser/main_form.h"
#include "platform/forms/runtime.h"

namespace browser {

namespace {

using forms::PictureBox;

// The top of every lowered panel and the first top of every slide up.
constexpr int kRestTop = 568;

constexpr int kKeyboardUp = 355;
constexpr int kActionSheetUp = 360;
constexpr int kAddFavsUp = 214;
constexpr int kChooseFavsUp = 282;

using SlideState = MainForm::SlideState;

// Counts a slide as under way for as long as it runs, errors included.
class UnderWay {
public:
    explicit UnderWay(SlideState& s) : s_(s) { ++s_.underWay; }
    ~UnderWay() { --s_.underWay; }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;

private:
    SlideState& s_;
};

// The takeover's road down: from where the panel stands to the rest top, its
// bottom edge held at 569, so that it ends at height 1 whatever the height was.
void slideToRest(MainForm& f, PictureBox& panel) {
    SlideState& s = f.slideState(panel);
    UnderWay scope(s);
    const unsigned generation = s.generation;
    for (int t = std::min(panel.top(), kRestTop); t <= kRestTop; ++t) {
        panel.setTop(t);
        panel.setHeight(kRestTop + 1 - t);
        forms::DoEvents();
        if (s.generation != generation) return;
    }
}

void raisePanel(MainForm& f, PictureBox& panel, int topWhenUp, bool& shown) {
    panel.zOrderFront();
    panel.setVisible(true);
    const unsigned generation = f.slideState(panel).generation;
    f.slidePanelUp(panel, topWhenUp);
    if (f.slideState(panel).generation != generation) return;  // lowered meanwhile
    shown = true;
}

// A lowering that starts while the same panel slides takes over: it bumps the
// panel's generation, and every slide of that panel started before stops at its
// next step.
void lowerPanel(MainForm& f, PictureBox& panel, int topWhenUp, bool& shown) {
    SlideState& s = f.slideState(panel);
    const bool takeOver = s.underWay > 0;
    const unsigned generation = ++s.generation;
    if (takeOver)
        slideToRest(f, panel);
    else
        f.slidePanelDown(panel, topWhenUp);
    if (s.generation != generation) return;  // a later lowering finished the job
    panel.setVisible(false);
    shown = false;
}

}  // namespace

void MainForm::wirePanelEvents() { Picture5.onClick = [this] { Picture5_Click(); }; }

void MainForm::slidePanelUp(PictureBox& panel, int topWhenUp) {
    SlideState& s = slideState(panel);
    UnderWay scope(s);
    const unsigned generation = s.generation;
    for (int t = kRestTop; t >= topWhenUp; --t) {
        panel.setTop(t);
        panel.setHeight(panel.height() + 1);
        forms::DoEvents();
        if (s.generation != generation) return;
    }
}

void MainForm::slidePanelDown(PictureBox& panel, int topWhenUp) {
    SlideState& s = slideState(panel);
    UnderWay scope(s);
    const unsigned generation = s.generation;
    for (int t = topWhenUp; t <= kRestTop; ++t) {
        panel.setTop(t);
        panel.setHeight(panel.height() - 1);
        forms::DoEvents();
        if (s.generation != generation) return;
    }
}

void MainForm::showKeyboard() {
    if (mbKeyboardShown) return;
    raisePanel(*this, Picture5, kKeyboardUp, mbKeyboardShown);
}

void MainForm::hideKeyboard() {
    if (!Picture5.visible()) return;
    lowerPanel(*this, Picture5, kKeyboardUp, mbKeyboardShown);
}

void MainForm::raiseActionSheet() { raisePanel(*this, Picture4, kActionSheetUp, mbActionSheetShown); }

void MainForm::hideActionSheet() { lowerPanel(*this, Picture4, kActionSheetUp, mbActionSheetShown); }

void MainForm::raiseAddFavs() { raisePanel(*this, picAddFavs, kAddFavsUp, mbAddFavsShown); }

void MainForm::hideAddFavs() {
    if (!mbAddFavsShown) return;
    lowerPanel(*this, picAddFavs, kAddFavsUp, mbAddFavsShown);
}

void MainForm::showChooseFavs() {
    if (mbChooseFavsShown) return;
    raisePanel(*this, picChooseFavs, kChooseFavsUp, mbChooseFavsShown);
}

void MainForm::hideChooseFavs() {
    if (!mbChooseFavsShown) return;
    lowerPanel(*this, picChooseFavs, kChooseFavsUp, mbChooseFavsShown);
}

void MainForm::Form_KeyUp(int keyCode, int) {
    if (keyCode != forms::vbKeyEscape) return;
    if (mbKeyboardShown)
        hideKeyboard();
    else if (mbAddFavsShown)
        hideAddFavs();
    else if (mbChooseFavsShown)
        hideChooseFavs();
}

void MainForm::Picture5_Click() { hideKeyboard(); }

}  // namespace browser
