#include "browser/addresses.h"
#include "skin/skin.h"
#include "tests/sim/fixture.h"

using namespace simtest;

namespace {

struct SlideCase {
    const char* what;
    bool fromExpanded;
    bool bExpand;
};

void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.what; }

class ViewSlide : public Started, public ::testing::WithParamInterface<SlideCase> {};

// From either state the slide starts at its own start value, moves one pixel a
// step over 59 tops, pumps nothing, and sets the height once at its end.
TEST_P(ViewSlide, FromEachState) {
    const SlideCase& c = GetParam();
    f().expandCollapseView(c.fromExpanded);
    std::vector<int> tops, heights;
    app.backend.onGeometry = [&](forms::Control& ctl) {
        if (&ctl != &f().Picture1) return;
        tops.push_back(f().Picture1.top());
        heights.push_back(f().Picture1.height());
    };
    int pumps = app.backend.pumps;
    f().expandCollapseView(c.bExpand);

    ASSERT_EQ(tops.size(), 60u) << c.what;  // 59 tops, then the height
    for (int i = 0; i < 59; ++i) EXPECT_EQ(tops[size_t(i)], c.bExpand ? 210 - i : 152 + i) << c.what;
    EXPECT_EQ(heights[58], c.fromExpanded ? 415 : 357) << "the height is untouched by the loop";
    EXPECT_EQ(app.backend.pumps, pumps);
    EXPECT_EQ(f().Picture1.top(), c.bExpand ? 152 : 210);
    EXPECT_EQ(f().Picture1.height(), c.bExpand ? 415 : 357);
    EXPECT_EQ(f().Picture1.top() + f().Picture1.height(), 567);
    EXPECT_EQ(f().mbViewExpanded, c.bExpand);
    EXPECT_EQ(f().Text1.visible(), !c.bExpand);
}

INSTANTIATE_TEST_SUITE_P(States, ViewSlide,
                         ::testing::Values(SlideCase{"down to up", false, true}, SlideCase{"up to up", true, true},
                                           SlideCase{"up to down", true, false},
                                           SlideCase{"down to down", false, false}));

TEST_F(Started, ViewSlideIsIgnoredWhileTypingOrSearching) {
    for (bool browser::MainForm::*flag : {&browser::MainForm::mbAddressFocused, &browser::MainForm::mbSearchActive}) {
        for (bool bExpand : {true, false}) {
            f().expandCollapseView(!bExpand);
            f().*flag = true;
            int changes = 0;
            app.backend.onGeometry = [&](forms::Control&) { ++changes; };
            f().expandCollapseView(bExpand);
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(f().mbViewExpanded, !bExpand);
            EXPECT_EQ(f().Text1.visible(), bExpand);
            app.backend.onGeometry = nullptr;
            f().*flag = false;
        }
    }
}

TEST_F(Started, LaterActivationsChangeNothing) {
    f().loadPage(u"http://a.example/", false);
    size_t calls = app.engine.calls.size();
    app.backend.activate(f());
    EXPECT_EQ(app.engine.calls.size(), calls);
    EXPECT_TRUE(f().mbViewExpanded);
    EXPECT_EQ(f().Picture4.height(), 1);
}

TEST(SetUp, AddressBarFocusedDuringTheStartPageLeavesTheDesignedView) {
    App app;
    app.engine.pollsQueue = {3};
    app.backend.atPump(1, [&] { app.f().mbAddressFocused = true; });
    app.start();
    EXPECT_EQ(app.f().Picture1.top(), 210);
    EXPECT_EQ(app.f().Picture1.height(), 347);
    EXPECT_FALSE(app.f().mbViewExpanded);
}

TEST(SetUp, AStartPageThatFailsToLoadStillSlidesTheViewDown) {
    App app;
    app.engine.fail("loadRequest");
    app.start();
    ASSERT_EQ(app.prompts(), std::vector<std::u16string>{u"pelmora was unable to load the requested page."});
    EXPECT_EQ(app.f().Picture1.height(), 357);
    EXPECT_FALSE(app.runtime.ended());
}

TEST(SetUp, AFrameTheEngineRefusesEndsTheProgram) {
    App app;
    app.engine.fail("initWithFrame", com::HRESULT(0x80004005u));
    app.start();
    ASSERT_EQ(app.prompts().size(), 1u);
    EXPECT_EQ(app.prompts()[0], u"Run-time error -2147467259: Automation error");
    EXPECT_TRUE(app.runtime.ended());
    EXPECT_TRUE(app.engine.loadedURLs().empty());
}

TEST(SetUp, AStatusOfTheRunTimesOwnCarriesItsErrorNumber) {
    App app;
    app.engine.fail("initWithFrame", com::HRESULT(0x800A0001u));
    app.start();
    ASSERT_EQ(app.prompts().size(), 1u);
    EXPECT_EQ(app.prompts()[0], u"Run-time error 1: Application-defined or object-defined error");
}

TEST(Load, AViewThatCannotBeMadeEndsTheProgram) {
    App app;
    app.engine.fail("createView");
    app.start();
    EXPECT_EQ(app.prompts().size(), 1u);
    EXPECT_TRUE(app.runtime.ended());
    EXPECT_FALSE(app.backend.formShown);
}

TEST_F(Started, HostBoxClickBeeps) {
    app.backend.click(f().Picture1);
    EXPECT_EQ(app.backend.beeps, 1);
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
}

TEST_F(Started, HomeButtonUnloadsAndRestoresTheWindowProcedure) {
    win32::LONG_PTR hooked = win32::SetWindowLongA(f().hWnd(), win32::GWL_WNDPROC, 0);
    win32::SetWindowLongA(f().hWnd(), win32::GWL_WNDPROC, hooked);
    EXPECT_EQ(hooked, reinterpret_cast<win32::LONG_PTR>(&skin::Module2::skinWindowProc));
    win32::LONG_PTR previous = skin::Module2::prevWndProc;
    ASSERT_NE(previous, 0);

    // The window procedure the Unload puts back, seen from inside the Unload.
    win32::LONG_PTR restored = 0;
    auto unload = f().onUnload;
    f().onUnload = [&] {
        unload();
        restored = win32::SetWindowLongA(f().hWnd(), win32::GWL_WNDPROC, previous);
    };
    app.backend.click(f().Image1);
    EXPECT_EQ(restored, previous);
    EXPECT_EQ(skin::Module2::prevWndProc, 0);
    EXPECT_TRUE(f().unloaded());
    // A second Unload finds nothing to restore.
    f().Form_Unload();
    EXPECT_EQ(skin::Module2::prevWndProc, 0);
}

TEST(MainWindow, SplashIsTheFixedFragment) {
    App app;
    const std::u16string page =
        u"<div style=\"opacity:0;-webkit-transition:opacity 1s ease-in\" onclick=\"this.style.opacity=1\">"
        u"<div style=\"opacity:1;-webkit-transition:opacity 1s\" onclick=\"this.style.opacity=0.5\">"
        u"Hello World</div></div>";
    EXPECT_EQ(simtest::utf8(app.f().splashHTML()), simtest::utf8(page));
}

TEST(MainWindow, LayoutAndStacking) {
    App app;
    auto& f = app.f();
    // The form's own children, front first, as laid out.
    std::vector<std::u16string> windowed;
    for (forms::Control* c : f.children())
        if (c->windowed()) windowed.push_back(c->name());
    EXPECT_EQ(windowed, (std::vector<std::u16string>{u"picAddFavs", u"Picture5", u"picChooseFavs", u"Picture4",
                                                     u"Text1", u"Picture1", u"txtGoogle", u"Command1", u"Picture3"}));
    // The favourites editor's boxes, front first: address and title by turns.
    std::vector<std::pair<std::u16string, int>> boxes;
    for (forms::Control* c : f.picAddFavs.children())
        if (c->windowed()) boxes.emplace_back(c->name(), c->index());
    std::vector<std::pair<std::u16string, int>> byTurns;
    for (int i = 0; i < 4; ++i) {
        byTurns.emplace_back(u"txtFavURL", i);
        byTurns.emplace_back(u"txtFavName", i);
    }
    EXPECT_EQ(boxes, byTurns);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(&f.txtFavURL(i), f.find(u"txtFavURL", i));
        EXPECT_EQ(&f.txtFavName(i), f.find(u"txtFavName", i));
        EXPECT_EQ(&f.Label1(i), f.find(u"Label1", i));
    }
    EXPECT_EQ(f.Picture4.width(), 320);
    EXPECT_EQ(f.Picture4.height(), 210);  // takes its picture's size
    EXPECT_EQ(f.Picture3.width(), 385);
    EXPECT_EQ(f.Picture3.height(), 729);
    EXPECT_EQ(f.defaultButton, &f.Command1);
    EXPECT_EQ(f.Command1.caption(), u"OK");
    EXPECT_FALSE(f.txtGoogle.visible());
    EXPECT_EQ(f.Text1.foreColor(), win32::RGB(64, 64, 64));
    EXPECT_TRUE(f.keyPreview);
    EXPECT_EQ(f.Label1(2).top(), 142);
    EXPECT_EQ(f.txtFavURL(3).left(), 74);
    EXPECT_EQ(f.txtFavName(1).top(), 154);
}

}  // namespace
