#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "browser/addresses.h"
#include "platform/forms/runtime.h"
#include "tests/sim/fixture.h"
#include "tests/sim/panel_trace.h"

using namespace simtest;
using browser::MainForm;
namespace addr = browser::addresses;

namespace {

const std::u16string kMaker(addr::kMakerHome);
const std::u16string kSearch(addr::kSearch);
const std::u16string kBlockedMsg = u"Unable to load page :)";

using Loads = std::vector<std::u16string>;

class Input : public Started {
protected:
    sim::SimBackend& ui() { return app.backend; }
    void clickGoKey() { ui().clickAt(f(), 300, 550); }  // through the keyboard panel, when it is up
    void expectKeyboardLowered() {
        EXPECT_FALSE(f().Picture5.visible());
        EXPECT_EQ(f().Picture5.top(), 568);
        EXPECT_EQ(f().Picture5.height(), 1);
        EXPECT_FALSE(f().mbKeyboardShown);
    }
    void expectKeyboardUp(int height = 215) {
        EXPECT_TRUE(f().Picture5.visible());
        EXPECT_EQ(f().Picture5.top(), 355);
        EXPECT_EQ(f().Picture5.height(), height);
        EXPECT_TRUE(f().mbKeyboardShown);
    }
    // Loads at the moments the view ended a slide up.
    std::vector<size_t> loadsAtSlideUp() const { return slideUps_; }
    void watchViewSlides() {
        ui().onGeometry = [this](forms::Control& c) {
            if (&c == &f().Picture1 && c.height() == 415 && c.top() == 152) slideUps_.push_back(app.loadsAfterStart().size());
        };
    }

private:
    std::vector<size_t> slideUps_;
};

TEST_F(Input, ClickingTheAddressBarRaisesTheKeyboardAndSelectsTheText) {
    f().Text1.setText(u"http://old.example/");
    ui().click(f().Text1);
    EXPECT_EQ(app.runtime.focus(), &f().Text1);
    expectKeyboardUp();
    EXPECT_EQ(f().children().front(), &f().Picture5);
    EXPECT_TRUE(f().mbAddressFocused);
    EXPECT_EQ(f().Text1.selStart(), 0);
    EXPECT_EQ(f().Text1.selLength(), 19);
    EXPECT_TRUE(app.loadsAfterStart().empty());
}

TEST_F(Input, TheAddressBarCountsAsFocusedOnlyOnceTheKeyboardIsUp) {
    bool focusedDuringRise = true;
    ui().atPump(100, [&] { focusedDuringRise = f().mbAddressFocused; });
    ui().click(f().Text1);
    EXPECT_FALSE(focusedDuringRise);
    EXPECT_TRUE(f().mbAddressFocused);
}

// The road of an address: click, type, Enter. Two loads of the same address; the
// view slides up after the second only.
struct RoadCase {
    std::u16string typed;
    std::u16string requested;
    std::u16string barAfter;
    std::vector<std::u16string> prompts;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << utf8(c.typed); }

class AddressRoad : public Input, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(AddressRoad, LoadsTwiceAndSlidesAfterTheSecond) {
    const RoadCase& c = GetParam();
    watchViewSlides();
    bool keyboardDownAtFirstPoll = false;
    app.engine.onPoll = [&](int) {
        if (app.loadsAfterStart().size() == 1) keyboardDownAtFirstPoll = !f().Picture5.visible();
    };
    ui().click(f().Text1);
    ui().type(f().Text1, c.typed);
    ui().key(forms::vbKeyReturn);

    EXPECT_EQ(app.loadsAfterStart(), (Loads{c.requested, c.requested}));
    EXPECT_EQ(f().Text1.text(), c.barAfter);
    EXPECT_EQ(app.prompts(), c.prompts);
    EXPECT_TRUE(keyboardDownAtFirstPoll);
    EXPECT_EQ(loadsAtSlideUp(), std::vector<size_t>{2});
    EXPECT_TRUE(f().mbViewExpanded);
    EXPECT_FALSE(f().Text1.visible());
    EXPECT_FALSE(f().mbAddressFocused);
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    expectKeyboardLowered();
    EXPECT_EQ(app.backend.pointer, forms::MousePointer::Default);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, AddressRoad,
    ::testing::Values(RoadCase{u"example.org/a b", u"http://example.org/a b", u"http://example.org/a b", {}},
                      RoadCase{u"HTTP://Example.ORG/", u"HTTP://Example.ORG/", u"HTTP://Example.ORG/", {}},
                      RoadCase{u"https://s.example/", u"http://https://s.example/", u"http://https://s.example/", {}},
                      // the message shows once: the second load finds the maker's page in the bar
                      RoadCase{u"banned.example", kMaker, kMaker, {kBlockedMsg}}));

TEST_F(Input, EnterOnAnEmptyAddressBarLoadsTheBarePrefixOnce) {
    watchViewSlides();
    ui().click(f().Text1);
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.loadsAfterStart(), Loads{u"http://"});
    EXPECT_EQ(f().Text1.text(), u"http://");
    // The only load ran while the bar still counted as focused: no slide.
    EXPECT_TRUE(loadsAtSlideUp().empty());
    EXPECT_FALSE(f().mbViewExpanded);
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    expectKeyboardLowered();
}

TEST_F(Input, EnterWithTheFocusOnTheOkButtonDoesNothing) {
    f().Text1.setText(u"example.org");
    ASSERT_EQ(app.runtime.focus(), &f().Command1);
    int pumps = ui().pumps;
    ui().key(forms::vbKeyReturn);
    EXPECT_TRUE(app.loadsAfterStart().empty());
    EXPECT_EQ(ui().pumps, pumps);
}

struct LeaveCase {
    std::u16string text;
    Loads loads;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << '"' << utf8(c.text) << '"'; }

class LeavingTheAddressBar : public Input, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheAddressBar, LoadsUnlessEmptyOrTheBarePrefix) {
    ui().click(f().Text1);
    f().Text1.userEdited(GetParam().text, 0, 0);
    ui().click(f().Command1);  // the focus moves; the button's own Click then finds nothing to do
    EXPECT_EQ(app.loadsAfterStart(), GetParam().loads);
    EXPECT_FALSE(f().mbAddressFocused);
    expectKeyboardLowered();
}

INSTANTIATE_TEST_SUITE_P(Texts, LeavingTheAddressBar,
                         ::testing::Values(LeaveCase{u"", {}}, LeaveCase{u"http://", {}},
                                           LeaveCase{u"HTTP://", {}}, LeaveCase{u"hTtP://", {}},
                                           LeaveCase{u"http:/", {u"http://http:/"}},
                                           LeaveCase{u"http://x", {u"http://x"}},
                                           LeaveCase{u"HTTP://X.example", {u"HTTP://X.example"}},
                                           LeaveCase{u" http://", {u"http:// http://"}}));

// Enter reads the text only once the keyboard is down: keys typed during its fall count.
TEST_F(Input, KeysTypedWhileTheKeyboardFallsAreLoaded) {
    ui().click(f().Text1);
    ui().type(f().Text1, u"a.example");
    ui().atPump(5, [&] { ui().type(f().Text1, u"/z"); });
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.loadsAfterStart(), (Loads{u"http://a.example/z", u"http://a.example/z"}));
}

TEST_F(Input, WordsTypedWhileTheKeyboardFallsAreSearched) {
    ui().click(f().Image6);
    ui().type(f().txtGoogle, u"cats");
    ui().atPump(5, [&] { ui().type(f().txtGoogle, u" dogs"); });
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.loadsAfterStart(), Loads{kSearch + u"cats dogs"});
}

TEST_F(Input, LeavingTheSearchBoxWhileTheKeyboardRisesLowersNothing) {
    ui().click(f().Image6);
    ui().click(f().Command1);
    ASSERT_FALSE(f().Picture5.visible());
    ui().atPump(50, [&] { ui().click(f().Command1); });
    ui().click(f().txtGoogle);  // its GotFocus raises the keyboard; the flag is clear until the end
    expectKeyboardUp();
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
}

TEST_F(Input, EscapeWhileTypingLowersTheKeyboardAndTheNextKeyRaisesIt) {
    ui().click(f().Text1);
    ui().type(f().Text1, u"ab");
    ui().key(forms::vbKeyEscape);
    expectKeyboardLowered();
    EXPECT_EQ(app.runtime.focus(), &f().Text1);
    EXPECT_TRUE(f().mbAddressFocused);
    ui().type(f().Text1, u"c");
    expectKeyboardUp();
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.loadsAfterStart(), (Loads{u"http://abc", u"http://abc"}));
}

// The road of a search: the words go after the search address exactly as typed.
class SearchRoad : public Input, public ::testing::WithParamInterface<std::u16string> {};

TEST_P(SearchRoad, SendsTheWordsUnchangedAndLeavesTheAddressBarAlone) {
    const std::u16string& words = GetParam();
    f().Text1.setText(u"http://before.example/");
    watchViewSlides();
    forms::Control* focusDuringLoad = &f().Text1;
    bool boxHiddenDuringLoad = false;
    app.engine.onPoll = [&](int) {
        focusDuringLoad = app.runtime.focus();
        boxHiddenDuringLoad = !f().txtGoogle.visible();
    };

    ui().click(f().Image6);
    EXPECT_TRUE(f().txtGoogle.visible());
    EXPECT_EQ(app.runtime.focus(), &f().txtGoogle);
    EXPECT_TRUE(f().mbSearchActive);
    expectKeyboardUp();
    ui().type(f().txtGoogle, words);
    ui().key(forms::vbKeyReturn);

    EXPECT_EQ(app.loadsAfterStart(), Loads{kSearch + words});
    EXPECT_EQ(focusDuringLoad, nullptr);  // the form itself, no text box
    EXPECT_TRUE(boxHiddenDuringLoad);
    EXPECT_FALSE(f().txtGoogle.visible());
    EXPECT_EQ(f().txtGoogle.text(), u"");
    EXPECT_EQ(f().Text1.text(), u"http://before.example/");
    EXPECT_EQ(loadsAtSlideUp(), std::vector<size_t>{1});
    EXPECT_TRUE(f().mbViewExpanded);
    EXPECT_FALSE(f().mbSearchActive);
    EXPECT_FALSE(f().mbAddressFocused);
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    expectKeyboardLowered();
    EXPECT_TRUE(app.prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(Words, SearchRoad,
                         ::testing::Values(u"two words", u"a&b=c", u"c# tips", u" Mixed Case ", u"%20&amp;?q=x#y",
                                           u"http"));

TEST_F(Input, ASearchForTheBlockedAddressLoadsTheMakersPage) {
    ui().click(f().Image6);
    ui().type(f().txtGoogle, u"about HTTP://Banned.Example now");
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.prompts(), std::vector<std::u16string>{kBlockedMsg});
    EXPECT_EQ(app.loadsAfterStart(), Loads{kMaker});
    EXPECT_EQ(f().Text1.text(), kMaker);
    EXPECT_FALSE(f().txtGoogle.visible());
    EXPECT_EQ(f().txtGoogle.text(), u"");
}

TEST_F(Input, EnterInAnEmptyActiveSearchBoxDoesNothing) {
    ui().click(f().Image6);
    int pumps = ui().pumps;
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(ui().pumps, pumps);
    EXPECT_TRUE(app.loadsAfterStart().empty());
    expectKeyboardUp();
    EXPECT_TRUE(f().txtGoogle.visible());
}

TEST_F(Input, TheSearchAreaDoesNothingWhileTheSearchIsActive) {
    ui().click(f().Image6);
    ui().type(f().txtGoogle, u"kept");
    int pumps = ui().pumps;
    ui().click(f().Image6);
    EXPECT_EQ(ui().pumps, pumps);
    EXPECT_EQ(f().txtGoogle.text(), u"kept");
    EXPECT_TRUE(f().mbSearchActive);
}

TEST_F(Input, TheSearchBoxLeftWithoutASearchKeepsItsWordsButIsNoLongerActive) {
    ui().click(f().Image6);
    ui().type(f().txtGoogle, u"words");
    ui().click(f().Command1);
    EXPECT_FALSE(f().mbSearchActive);
    expectKeyboardLowered();
    EXPECT_TRUE(f().txtGoogle.visible());
    EXPECT_EQ(f().txtGoogle.text(), u"words");
    // A click into the box itself brings the keyboard but not the search.
    ui().click(f().txtGoogle);
    expectKeyboardUp();
    ui().key(forms::vbKeyReturn);
    EXPECT_TRUE(app.loadsAfterStart().empty());
}

// Leaving the address bar for the search area loads the bar's text first; that
// load's focus request takes the focus from the box before the area marks it active.
TEST_F(Input, TheSearchAreaClickedFromTheAddressBarLoadsTheBarThenSearchesOnceClickedInto) {
    f().Text1.setText(u"a.example");
    ui().click(f().Text1);
    ui().click(f().Image6);
    EXPECT_EQ(app.loadsAfterStart(), Loads{u"http://a.example"});
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    EXPECT_TRUE(f().mbSearchActive);
    EXPECT_TRUE(f().txtGoogle.visible());
    expectKeyboardLowered();

    ui().click(f().txtGoogle);
    expectKeyboardUp();
    ui().type(f().txtGoogle, u"cats");
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.loadsAfterStart(), (Loads{u"http://a.example", kSearch + u"cats"}));
    EXPECT_EQ(f().Text1.text(), u"http://a.example");
}

// The Go key: acts only while the address bar holds text; the click moves no focus.
struct GoCase {
    const char* name;
    std::u16string bar;   // set before anything is clicked
    bool focusBar;        // click the address bar
    std::u16string words; // non-empty: click the search area and type them
    bool leaveSearch;     // then leave the box and click back into it (not active)
    Loads loads;
    bool keyboardUp;      // after the click on the Go key
};

void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }

class GoKey : public Input, public ::testing::WithParamInterface<GoCase> {};

TEST_P(GoKey, Cases) {
    const GoCase& c = GetParam();
    f().Text1.setText(c.bar);
    if (c.focusBar) ui().click(f().Text1);
    if (!c.words.empty()) {
        ui().click(f().Image6);
        ui().type(f().txtGoogle, c.words);
        if (c.leaveSearch) {
            ui().click(f().Command1);
            ui().click(f().txtGoogle);
        }
    }
    ASSERT_TRUE(f().mbKeyboardShown);
    forms::Control* focus = app.runtime.focus();
    bool focusKept = true;
    app.engine.onPoll = [&](int) {
        if (app.loadsAfterStart().size() == 1) focusKept = focusKept && app.runtime.focus() != &f().Command1;
    };
    int pumps = ui().pumps;
    clickGoKey();

    EXPECT_EQ(app.loadsAfterStart(), c.loads);
    if (c.keyboardUp) {
        expectKeyboardUp();
        EXPECT_EQ(ui().pumps, pumps);
        EXPECT_EQ(app.runtime.focus(), focus);
    } else {
        expectKeyboardLowered();
    }
    if (!c.loads.empty()) {
        EXPECT_TRUE(focusKept) << "the first load started with the focus where it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, GoKey,
    ::testing::Values(
        GoCase{"addressBarWithText", u"example.org", true, u"", false, {u"http://example.org", u"http://example.org"},
               false},
        GoCase{"addressBarEmpty", u"", true, u"", false, {}, true},
        GoCase{"searchWithAnEmptyAddressBar", u"", false, u"cats", false, {}, true},
        GoCase{"searchWithTextInTheAddressBar", u"http://bar.example/", false, u"cats", false, {kSearch + u"cats"},
               false},
        GoCase{"searchBoxFocusedButNotActive", u"http://bar.example/", false, u"cats", true, {}, false}),
    [](const ::testing::TestParamInfo<GoCase>& i) { return std::string(i.param.name); });

// --- Input that arrives while the keyboard slides.

TEST_F(Input, AKeyDuringTheKeyboardsRiseRaisesItAgainNested) {
    ui().atPump(5, [&] { ui().type(f().Text1, u"x"); });
    ui().click(f().Text1);
    expectKeyboardUp(1 + 2 * 214);
    EXPECT_TRUE(f().mbAddressFocused);
    EXPECT_EQ(f().Text1.text(), u"x");
    // The extra height stays through later slides.
    ui().key(forms::vbKeyEscape);
    EXPECT_EQ(f().Picture5.top(), 568);
    EXPECT_EQ(f().Picture5.height(), 1 + 214);
    ui().type(f().Text1, u"y");
    expectKeyboardUp(1 + 2 * 214);
}

// Escape or a click on the keyboard while it rises: the keyboard ends lowered and
// works as before afterwards.
struct RiseCase {
    const char* name;
    int atPump;
    std::function<void(MainForm&, sim::SimBackend&)> act;
};

void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }

class InterruptedRise : public Input, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(InterruptedRise, LeavesTheKeyboardLoweredAndUsable) {
    const RiseCase& c = GetParam();
    PanelTrace trace(ui(), f().Picture5, f().mbKeyboardShown);
    ui().atPump(c.atPump, [&] { c.act(f(), ui()); });
    ui().click(f().Text1);

    expectKeyboardLowered();
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_TRUE(app.prompts().empty());
    EXPECT_EQ(app.runtime.focus(), &f().Text1);
    EXPECT_TRUE(f().mbAddressFocused);

    ui().type(f().Text1, u"a.example");
    expectKeyboardUp();
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(app.loadsAfterStart(), (Loads{u"http://a.example", u"http://a.example"}));
    expectKeyboardLowered();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterruptedRise,
    ::testing::Values(
        RiseCase{"escapeEarly", 3, [](MainForm&, sim::SimBackend& b) { b.key(forms::vbKeyEscape); }},
        RiseCase{"escapeLate", 200, [](MainForm&, sim::SimBackend& b) { b.key(forms::vbKeyEscape); }},
        RiseCase{"clickOnThePanel", 120, [](MainForm& f, sim::SimBackend& b) { b.clickAt(f, 100, 560); }},
        RiseCase{"clickAtTheLastStep", 214, [](MainForm& f, sim::SimBackend& b) { b.clickAt(f, 100, 400); }},
        RiseCase{"twoClicks", 50,
                 [](MainForm& f, sim::SimBackend& b) {
                     b.clickAt(f, 100, 560);
                     b.atPump(1, [&f, &b] { b.clickAt(f, 100, 560); });
                 }}),
    [](const ::testing::TestParamInfo<RiseCase>& i) { return std::string(i.param.name); });

TEST_F(Input, EnterAgainDuringTheKeyboardsFallLoadsInsideTheSlide) {
    PanelTrace trace(ui(), f().Picture5, f().mbKeyboardShown);
    ui().click(f().Text1);
    ui().type(f().Text1, u"a.example");
    ui().atPump(5, [&] { ui().key(forms::vbKeyReturn); });
    ui().key(forms::vbKeyReturn);

    // The inner Enter loads, then the bar's LostFocus, then the outer Enter.
    const std::u16string a = u"http://a.example";
    EXPECT_EQ(app.loadsAfterStart(), (Loads{a, a, a}));
    expectKeyboardLowered();
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_TRUE(app.prompts().empty());
    EXPECT_TRUE(f().mbViewExpanded);
    EXPECT_FALSE(f().mbAddressFocused);
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
}

TEST_F(Input, LeavingTheAddressBarWhileTheKeyboardRisesLowersItAndLoads) {
    f().Text1.setText(u"a.example");
    ui().atPump(50, [&] { ui().click(f().Command1); });
    ui().click(f().Text1);
    expectKeyboardLowered();
    EXPECT_EQ(app.loadsAfterStart(), Loads{u"http://a.example"});
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    // The bar's GotFocus goes on after its slide and still sets the flag.
    EXPECT_TRUE(f().mbAddressFocused);
}

}  // namespace
