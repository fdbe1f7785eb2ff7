// Form1: the program's one window and the owner of all browser state.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/webkit/webkit.h"

namespace browser {

class MainForm : public forms::Form {
public:
    MainForm();
    ~MainForm() override;

    // Controls, in stacking order (the first of a container on top).
    forms::PictureBox& picAddFavs;
    forms::ControlArray<forms::TextBox> txtFavURL;
    forms::ControlArray<forms::TextBox> txtFavName;
    forms::Image& Image5;
    forms::PictureBox& Picture5;
    forms::Image& Image4;
    forms::PictureBox& picChooseFavs;
    forms::ControlArray<forms::Label> Label1;
    forms::Image& imgChooseFavsCancel;
    forms::PictureBox& Picture4;
    forms::Image& imgAddBookmark;
    forms::Image& Image3;
    forms::Image& imgCancel;
    forms::TextBox& Text1;
    forms::PictureBox& Picture1;
    forms::TextBox& txtGoogle;
    forms::CommandButton& Command1;
    forms::PictureBox& Picture3;
    forms::Image& Image6;
    forms::Image& imgForward;
    forms::Image& imgBack;
    forms::Image& imgShowFavs;
    forms::Image& imgAddFav;
    forms::Image& Image1;

    // Public members.
    bool mbViewExpanded = false;
    bool mbNavigatedOnce = false;
    void expandCollapseView(bool bExpand);
    std::u16string splashHTML() const;

    // State fields.
    bool mbAddressFocused = false;
    com::ComPtr<webkit::IWebView> moWebView;  // released at Unload
    bool mbActionSheetShown = false;
    bool mbKeyboardShown = false;
    bool mbAddFavsShown = false;
    bool mbSearchActive = false;
    bool mbChooseFavsShown = false;
    bool bActivated = false;

    // Handlers (public so that tests can raise them the way the run time does).
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Form_KeyUp(int keyCode, int shift);
    void Image1_Click();
    void Picture1_Click();
    void imgBack_Click();
    void imgForward_Click();

    void Command1_Click();
    void Image4_Click();
    void Image6_Click();
    void Text1_GotFocus();
    void Text1_KeyDown(int keyCode, int shift);
    void Text1_LostFocus();
    void txtGoogle_GotFocus();
    void txtGoogle_LostFocus();
    void Picture5_Click();

    void imgAddFav_Click();
    void Image3_Click();
    void imgCancel_Click();
    void imgAddBookmark_Click();
    void Image5_Click();
    void txtFavName_GotFocus(int16_t Index);
    void txtFavURL_GotFocus(int16_t Index);
    void imgShowFavs_Click();
    void Label1_Click(int16_t Index);
    void imgChooseFavsCancel_Click();

    // Private procedures, reachable for tests.
    void loadPage(std::u16string sURL, bool bStartPage);
    void searchWeb();
    void selectAddress();
    void showKeyboard();
    void hideKeyboard();
    void raiseActionSheet();
    void hideActionSheet();
    void raiseAddFavs();
    void hideAddFavs();
    void showChooseFavs();
    void hideChooseFavs();
    void showAddFavs();
    bool editorHoldsTheFocus() const;  // one of the eight boxes holds it
    void slidePanelUp(forms::PictureBox& panel, int topWhenUp);
    void slidePanelDown(forms::PictureBox& panel, int topWhenUp);

    // A panel's slides: a generation that every raise or lowering that moves the
    // panel bumps, so that the slides it takes over stop at their next step, and
    // which way the slide of the current generation goes.
    struct SlideState {
        enum class Motion { None, Rising, Falling };
        unsigned generation = 0;
        Motion motion = Motion::None;
    };
    SlideState& slideState(const forms::PictureBox& panel) { return slideStates_[&panel]; }

private:
    // moWebView, or error 91 when it holds no view.
    webkit::IWebView& webView() const;
    std::map<const forms::PictureBox*, SlideState> slideStates_;
    void wireEvents();
    void wirePanelEvents();
    void wireInputEvents();
    void wireActionSheetEvents();
    void wireEditorEvents();
    void wireChooserEvents();
};

// The program's single global reference to its window.
extern MainForm* Form1;

}  // namespace browser
