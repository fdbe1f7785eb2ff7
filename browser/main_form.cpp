// Form1's layout and set-up, and its window-level handlers: Form_Load,
// Form_Activate, Form_Unload, Image1_Click (the home button), Picture1_Click;
// expandCollapseView and splashHTML.
#include "browser/main_form.h"

#include "browser/addresses.h"
#include "browser/asm.h"
#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/webkit/com.h"
#include "platform/win32/window.h"
#include "skin/skin.h"

namespace browser {

MainForm* Form1 = nullptr;

namespace {

using forms::CommandButton;
using forms::Image;
using forms::Label;
using forms::PictureBox;
using forms::TextBox;
using win32::RGB;

constexpr win32::COLORREF kWindowColour = RGB(255, 255, 255);  // the system's window colour

template <class T>
T& place(T& c, int left, int top, int width, int height) {
    c.move(left, top, width, height);
    return c;
}

PictureBox& panel(MainForm& f, const char16_t* name, int left, int top, int width, int height,
                  const char* picture) {
    auto& p = place(f.add<PictureBox>(f, name), left, top, width, height);
    p.setVisible(false);
    p.setBackColor(kWindowColour);
    p.setPicture(forms::loadPicture(picture));
    return p;
}

// The favourites editor: its panel, then its eight boxes, address and title by
// turns, as they stack.
PictureBox& favouritesEditor(MainForm& f) {
    auto& p = panel(f, u"picAddFavs", 32, 214, 321, 353, "favseditor.jpg");
    struct Box {
        const char16_t* name;
        int index, left, top, width;
    };
    static constexpr Box boxes[] = {
        {u"txtFavURL", 0, 76, 56, 229},  {u"txtFavName", 0, 76, 84, 227},  {u"txtFavURL", 1, 76, 124, 225},
        {u"txtFavName", 1, 74, 154, 227}, {u"txtFavURL", 2, 76, 192, 225},  {u"txtFavName", 2, 76, 220, 223},
        {u"txtFavURL", 3, 74, 260, 225},  {u"txtFavName", 3, 74, 288, 227},
    };
    for (const Box& b : boxes) {
        auto& t = place(f.add<TextBox>(p, b.name, b.index), b.left, b.top, b.width, 19);
        t.setFont({u"Arial", 12, false});
    }
    return p;
}

// The members 0 to 3 of a control array already made.
template <class T>
forms::ControlArray<T> members(MainForm& f, const char16_t* name) {
    forms::ControlArray<T> array;
    for (int i = 0; i < 4; ++i) array.add(static_cast<T*>(f.find(name, i)));
    return array;
}

// The chooser's four titles, on its panel.
forms::ControlArray<Label> favouriteLabels(MainForm& f) {
    static constexpr int tops[] = {42, 94, 142, 188};
    forms::ControlArray<Label> labels;
    for (int i = 0; i < 4; ++i) {
        auto& l = place(f.add<Label>(f.picChooseFavs, u"Label1", i), 12, tops[i], 277, 29);
        l.setFont({u"Arial", 11.25, true});
        l.setBackColor(RGB(255, 255, 255));
        labels.add(&l);
    }
    return labels;
}

TextBox& bandBox(MainForm& f, const char16_t* name, int left, int width) {
    auto& t = place(f.add<TextBox>(f, name), left, 178, width, 21);
    t.setFont({u"Arial", 11.25, false});
    t.setForeColor(RGB(64, 64, 64));
    return t;
}

}  // namespace

// The member initialisers run in declaration order, which is the stacking order.
MainForm::MainForm()
    : forms::Form(u"Form1"),
      picAddFavs(favouritesEditor(*this)),
      txtFavURL(members<TextBox>(*this, u"txtFavURL")),
      txtFavName(members<TextBox>(*this, u"txtFavName")),
      Image5(place(add<Image>(picAddFavs, u"Image5"), 98, 318, 129, 29)),
      Picture5(panel(*this, u"Picture5", 32, 350, 321, 215, "keyboard.jpg")),
      Image4(place(add<Image>(Picture5, u"Image4"), 244, 176, 77, 37)),
      picChooseFavs(panel(*this, u"picChooseFavs", 32, 284, 319, 287, "favschooser.jpg")),
      Label1(favouriteLabels(*this)),
      imgChooseFavsCancel(place(add<Image>(picChooseFavs, u"imgChooseFavsCancel"), 118, 234, 87, 43)),
      Picture4(place(add<PictureBox>(*this, u"Picture4"), 32, 348, 320, 210)),
      imgAddBookmark(place(add<Image>(Picture4, u"imgAddBookmark"), 22, 24, 279, 45)),
      Image3(place(add<Image>(Picture4, u"Image3"), 20, 76, 285, 49)),
      imgCancel(place(add<Image>(Picture4, u"imgCancel"), 18, 140, 289, 53)),
      Text1(bandBox(*this, u"Text1", 44, 189)),
      Picture1(place(add<PictureBox>(*this, u"Picture1"), 32, 210, 321, 347)),
      txtGoogle(bandBox(*this, u"txtGoogle", 252, 87)),
      Command1(place(add<CommandButton>(*this, u"Command1"), 140, 298, 79, 29)),
      Picture3(place(add<PictureBox>(*this, u"Picture3"), 414, -8, 385, 729)),
      Image6(place(add<Image>(*this, u"Image6"), 246, 172, 103, 31)),
      imgForward(place(add<Image>(*this, u"imgForward"), 118, 578, 33, 33)),
      imgBack(place(add<Image>(*this, u"imgBack"), 50, 576, 33, 33)),
      imgShowFavs(place(add<Image>(*this, u"imgShowFavs"), 232, 576, 47, 33)),
      imgAddFav(place(add<Image>(*this, u"imgAddFav"), 168, 574, 47, 33)),
      Image1(place(add<Image>(*this, u"Image1"), 142, 616, 101, 91)) {
    borderless = true;
    keyPreview = true;
    picture = forms::loadPicture("face.jpg");
    setLeftTwips(3705);
    setTopTwips(2895);
    setWidthTwips(13500);
    setHeightTwips(10920);

    Picture4.setAutoSize(true);
    Picture4.setPicture(forms::loadPicture("actionsheet.jpg"));
    Picture1.setBackColor(RGB(255, 192, 255));
    txtGoogle.setVisible(false);
    Command1.setCaption(u"OK");
    defaultButton = &Command1;
    Picture3.setVisible(false);
    Picture3.setAutoSize(true);
    Picture3.setBackColor(RGB(255, 0, 255));
    Picture3.setPicture(forms::loadPicture("mask.bmp"));

    tabOrder = {&Picture1, &Text1, &Picture3, &Picture4, &Picture5, &picAddFavs};
    for (int i = 0; i < 4; ++i) {
        tabOrder.push_back(&txtFavURL(i));
        tabOrder.push_back(&txtFavName(i));
    }
    tabOrder.push_back(&txtGoogle);
    tabOrder.push_back(&picChooseFavs);
    for (int i = 0; i < 4; ++i) tabOrder.push_back(&Label1(i));
    tabOrder.push_back(&Command1);

    wireEvents();
    wirePanelEvents();
    wireInputEvents();
    wireActionSheetEvents();
    wireEditorEvents();
    wireChooserEvents();
    Form1 = this;
}

MainForm::~MainForm() {
    if (Form1 == this) Form1 = nullptr;
}

void MainForm::wireEvents() {
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this] { Form_Unload(); };
    onFormKeyUp = [this](int k, int s) { Form_KeyUp(k, s); };
    Image1.onClick = [this] { Image1_Click(); };
    Picture1.onClick = [this] { Picture1_Click(); };
    imgBack.onClick = [this] { imgBack_Click(); };
    imgForward.onClick = [this] { imgForward_Click(); };
}

void MainForm::Form_Load() {
    skin::modIcon::setWindowIcon(hWnd(), u"AAA", true);
    setWidthTwips(5955);
    skin::Module2::prevWndProc =
        win32::SetWindowLongA(hWnd(), win32::GWL_WNDPROC, reinterpret_cast<win32::LONG_PTR>(&skin::Module2::skinWindowProc));
    forms::checkStatus(com::CoCreateInstance(webkit::CLSID_WebView, nullptr, com::CLSCTX_INPROC_SERVER,
                                             webkit::IID_IWebView, moWebView.putVoid()));
    forms::checkStatus(webView().setHostWindow(Picture1.hWnd()));
    win32::LoadLibraryA(forms::toAnsi(u"WebKit").c_str());
}

void MainForm::Form_Activate() {
    if (bActivated) return;
    bActivated = true;
    for (forms::PictureBox* p : {&Picture4, &Picture5, &picAddFavs, &picChooseFavs}) {
        p->setHeight(1);
        p->setVisible(false);
    }
    skin::Module2::shapeFormFromPicture(*this, Picture3);
    skin::modSharedWebkit::centerForm(*this);
    int right = int(Picture1.scaleWidth()) + 20;
    forms::checkStatus(Module1::theASM()->initWithFrame(moWebView.get(), 0, 0, right, 415, nullptr, nullptr));
    loadPage(std::u16string(addresses::kStartPage), true);
    expandCollapseView(false);
}

void MainForm::expandCollapseView(bool bExpand) {
    if (mbAddressFocused || mbSearchActive) return;
    int start = bExpand ? 210 : 152;
    int end = bExpand ? 152 : 210;
    int step = bExpand ? -1 : 1;
    for (int top = start;; top += step) {
        Picture1.setTop(top);
        if (top == end) break;
    }
    Picture1.setHeight(bExpand ? 415 : 357);
    mbViewExpanded = bExpand;
    Text1.setVisible(!bExpand);
}

void MainForm::Form_Unload() {
    if (skin::Module2::prevWndProc != 0) {
        win32::SetWindowLongA(hWnd(), win32::GWL_WNDPROC, skin::Module2::prevWndProc);
        skin::Module2::prevWndProc = 0;
    }
    moWebView.reset();
}

webkit::IWebView& MainForm::webView() const {
    if (!moWebView) forms::raiseObjectNotSet();
    return *moWebView.get();
}

void MainForm::Image1_Click() { forms::Unload(*this); }

void MainForm::Picture1_Click() { forms::Beep(); }

std::u16string MainForm::splashHTML() const {
    return u"<div style=\"opacity:0;-webkit-transition:opacity 1s ease-in\" "
           u"onclick=\"this.style.opacity=1\"><div style=\"opacity:1;-webkit-transition:opacity 1s\" "
           u"onclick=\"this.style.opacity=0.5\">Hello World</div></div>";
}

}  // namespace browser
