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
using Motion = SlideState::Motion;

// One raise or lowering that moves the panel: a new generation, under way until
// it ends or a later one takes the panel over.
class Slide {
public:
    Slide(SlideState& s, Motion m) : s_(s), generation_(++s.generation) { s_.motion = m; }
    ~Slide() {
        if (current()) s_.motion = Motion::None;
    }
    Slide(const Slide&) = delete;
    Slide& operator=(const Slide&) = delete;
    bool current() const { return s_.generation == generation_; }

private:
    SlideState& s_;
    const unsigned generation_;
};

// A takeover's road: from where the panel stands to the rest top with its bottom
// edge at 569, or to its top when up with its bottom edge at 570, so that it ends
// at height 1 or at its height when up whatever the height was.
void slideTo(MainForm& f, PictureBox& panel, int target, int bottom) {
    SlideState& s = f.slideState(panel);
    const unsigned generation = s.generation;
    int from = std::min(panel.top(), kRestTop);
    if (target < kRestTop) from = std::max(from, target);
    const int step = target >= from ? 1 : -1;
    for (int t = from;; t += step) {
        panel.setTop(t);
        panel.setHeight(bottom - t);
        forms::DoEvents();
        if (s.generation != generation || t == target) return;
    }
}

// A raise nested in a rise of the same panel returns at once: the outer rise
// brings the panel up. A raise over a lowering under way takes it over.
void raisePanel(MainForm& f, PictureBox& panel, int topWhenUp, bool& shown) {
    SlideState& s = f.slideState(panel);
    if (s.motion == Motion::Rising) return;
    // The editor is shown ahead of its raise so that its first box can take the
    // focus: still at rest while its flag is clear and nothing moves it.
    const bool atRest = s.motion == Motion::None && (!panel.visible() || !shown);
    Slide slide(s, Motion::Rising);
    panel.zOrderFront();
    panel.setVisible(true);
    if (atRest)
        f.slidePanelUp(panel, topWhenUp);
    else
        slideTo(f, panel, topWhenUp, kRestTop + 2);
    if (!slide.current()) return;
    shown = true;
}

// A lowering of a panel at rest does nothing; one that starts while the same panel
// slides takes over, and every slide of that panel started before stops at its
// next step.
void lowerPanel(MainForm& f, PictureBox& panel, int topWhenUp, bool& shown) {
    SlideState& s = f.slideState(panel);
    if (s.motion == Motion::None && !panel.visible()) return;
    const bool takeOver = s.motion != Motion::None;
    Slide slide(s, Motion::Falling);
    if (takeOver)
        slideTo(f, panel, kRestTop, kRestTop + 1);
    else
        f.slidePanelDown(panel, topWhenUp);
    if (!slide.current()) return;
    panel.setVisible(false);
    shown = false;
}

}  // namespace

void MainForm::wirePanelEvents() { Picture5.onClick = [this] { Picture5_Click(); }; }

void MainForm::slidePanelUp(PictureBox& panel, int topWhenUp) {
    SlideState& s = slideState(panel);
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
