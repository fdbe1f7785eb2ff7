#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "browser/addresses.h"
#include "platform/forms/runtime.h"
#include "tests/sim/fixture.h"
#include "tests/support/row_name.h"
#include "tests/sim/panel_trace.h"
#include "platform/win32/window.h"

using namespace simtest;
using browser::MainForm;
namespace addr = browser::addresses;

namespace {

const std::u16string kMaker(addr::kMakerHome);
const std::u16string kSearch(addr::kSearch);
const std::u16string kBlockedMsg = u"Unable to load page :)";

using Loads = std::vector<std::u16string>;

class Input : public Started {
public:
    sim::SimBackend& ui() { return app.backend; }
    MainForm& f() { return app.f(); }
    // The pointer over the phone's frame: near its top, and well below it.
    void pointerAtTheTop() { pointerAt(10); }
    void pointerLow() { pointerAt(300); }

protected:
    void pointerAt(int dy) {
        win32::RECT r{};
        win32::GetWindowRect(f().hWnd(), &r);
        ui().pointerAt(r.left + 5, r.top + dy);
    }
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
    app.backend.edit(f().Text1, GetParam().text, 0, 0);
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

// Leaving the address bar for the search area loads the bar's text once; that
// load's focus request takes the focus from the search box before the area's
// Click ends, so the box is not active and the view follows the pointer again.
TEST_F(Input, TheSearchAreaClickedFromAFocusedAddressBarLoadsTheBarOnceAndLeavesThePhoneWorking) {
    f().Text1.setText(u"a.example");
    ui().click(f().Text1);
    ui().click(f().Image6);
    EXPECT_EQ(app.loadsAfterStart(), Loads{u"http://a.example"});
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    EXPECT_FALSE(f().mbSearchActive);
    EXPECT_FALSE(f().mbAddressFocused);
    EXPECT_TRUE(f().mbViewExpanded);
    expectKeyboardLowered();

    pointerAtTheTop();
    EXPECT_FALSE(f().mbViewExpanded);
    EXPECT_TRUE(f().Text1.visible());
    pointerLow();
    EXPECT_TRUE(f().mbViewExpanded);
    pointerAtTheTop();
    EXPECT_FALSE(f().mbViewExpanded);
    EXPECT_EQ(app.loadsAfterStart(), Loads{u"http://a.example"});

    // The search works from here.
    ui().click(f().Image6);
    EXPECT_TRUE(f().mbSearchActive);
    EXPECT_EQ(app.runtime.focus(), &f().txtGoogle);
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
    ByRowName{});

// --- Input that arrives while the keyboard slides.

// Keys typed while the keyboard slides, each at the pump at which it comes: the
// bar holds them in the order typed, in place of the address it held before the
// click, the keyboard is never taller than 215, and Enter loads them all.
enum class During { GotFocusRise, KeyDownRise, EscapeFall };

struct TypingCase {
    const char* name;
    During during;
    std::vector<int> pumps;  // one a key, counted from the slide's start
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingDuringASlide : public Input, public ::testing::WithParamInterface<TypingCase> {};

std::vector<int> every(int first, int step, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(first + i * step);
    return out;
}

TEST_P(TypingDuringASlide, KeepsTheKeysInOrder) {
    const TypingCase& c = GetParam();
    const std::u16string text = u"kitten.example/abc";
    const std::u16string before = u"kit";  // typed with the keyboard up, before the slide
    f().Text1.setText(u"http://old.example/");
    PanelTrace trace(ui(), f().Picture5, f().mbKeyboardShown);
    size_t next = 0;
    auto during = [&](size_t from) {
        const size_t n = c.pumps.size();
        ui().typeAt(f().Text1, text.substr(from, n), c.pumps);
        next = from + n;
    };
    switch (c.during) {
    case During::GotFocusRise:
        during(0);
        ui().click(f().Text1);
        break;
    case During::KeyDownRise:
        ui().click(f().Text1);
        ui().type(f().Text1, before);
        ui().key(forms::vbKeyEscape);
        expectKeyboardLowered();
        during(before.size() + 1);
        ui().type(f().Text1, text.substr(before.size(), 1));  // its KeyDown raises the keyboard
        break;
    case During::EscapeFall:
        ui().click(f().Text1);
        ui().type(f().Text1, before);
        during(before.size());
        ui().key(forms::vbKeyEscape);
        expectKeyboardLowered();
        break;
    }
    ui().type(f().Text1, text.substr(next));

    EXPECT_EQ(utf8(f().Text1.text()), utf8(text));
    expectKeyboardUp();
    EXPECT_LE(trace.maxHeight(), 215);
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_TRUE(f().mbAddressFocused);
    ui().key(forms::vbKeyReturn);
    const std::u16string a = u"http://" + text;
    EXPECT_EQ(app.loadsAfterStart(), (Loads{a, a}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypingDuringASlide,
    ::testing::Values(TypingCase{"noKeysDuringTheGotFocusRise", During::GotFocusRise, {}},
                      TypingCase{"gotFocusRiseEveryPump", During::GotFocusRise, every(1, 1, 12)},
                      TypingCase{"gotFocusRiseEvery14Pumps", During::GotFocusRise, every(1, 14, 15)},
                      TypingCase{"gotFocusRiseAllAtOnce", During::GotFocusRise, every(2, 0, 6)},
                      TypingCase{"gotFocusRiseAtItsLastSteps", During::GotFocusRise, every(211, 1, 4)},
                      TypingCase{"gotFocusRiseOneKeyAtItsLastStep", During::GotFocusRise, {214}},
                      TypingCase{"gotFocusRiseWholeAddress", During::GotFocusRise, every(5, 11, 18)},
                      TypingCase{"keyDownRiseEveryPump", During::KeyDownRise, every(1, 1, 8)},
                      TypingCase{"keyDownRiseEvery14Pumps", During::KeyDownRise, every(1, 14, 10)},
                      TypingCase{"keyDownRiseAllAtOnce", During::KeyDownRise, every(1, 0, 5)},
                      TypingCase{"escapeFallEveryPump", During::EscapeFall, every(1, 1, 8)},
                      TypingCase{"escapeFallEvery14Pumps", During::EscapeFall, every(1, 14, 10)},
                      TypingCase{"escapeFallAtItsLastSteps", During::EscapeFall, every(212, 1, 3)}),
    ByRowName{});

// Words typed at once after the click on the search area, each key at the pump at
// which it comes: the box holds them in order, the keyboard rises once to 215,
// the search is active when it is up, and Enter searches exactly the words.
enum class SearchFrom { Start, AfterASearch, LeftWithoutASearch };

struct SearchTypingCase {
    const char* name;
    SearchFrom from;
    std::vector<int> pumps;  // one a key, counted from the click
};

void PrintTo(const SearchTypingCase& c, std::ostream* os) { *os << c.name; }

class SearchTypingDuringTheRise : public Input, public ::testing::WithParamInterface<SearchTypingCase> {};

TEST_P(SearchTypingDuringTheRise, KeepsTheWordsInOrder) {
    const SearchTypingCase& c = GetParam();
    const std::u16string words = u"hello world from a user";
    switch (c.from) {
    case SearchFrom::Start: break;
    case SearchFrom::AfterASearch:
        ui().click(f().Image6);
        ui().type(f().txtGoogle, u"first");
        ui().key(forms::vbKeyReturn);
        ASSERT_FALSE(f().txtGoogle.visible());
        break;
    case SearchFrom::LeftWithoutASearch:  // visible, empty, not active, keyboard down
        ui().click(f().Image6);
        ui().click(f().Command1);
        ASSERT_TRUE(f().txtGoogle.visible());
        ASSERT_FALSE(f().Picture5.visible());
        break;
    }
    const size_t before = app.loadsAfterStart().size();
    PanelTrace trace(ui(), f().Picture5, f().mbKeyboardShown);
    const size_t n = std::min(c.pumps.size(), words.size());
    ui().typeAt(f().txtGoogle, words.substr(0, n), c.pumps);
    ui().click(f().Image6);
    ui().type(f().txtGoogle, words.substr(n));

    EXPECT_EQ(utf8(f().txtGoogle.text()), utf8(words));
    expectKeyboardUp();
    EXPECT_LE(trace.maxHeight(), 215);
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_EQ(app.runtime.focus(), &f().txtGoogle);
    EXPECT_TRUE(f().mbSearchActive);
    ui().key(forms::vbKeyReturn);
    const Loads loads = app.loadsAfterStart();
    EXPECT_EQ(Loads(loads.begin() + long(before), loads.end()), Loads{kSearch + words});
    expectKeyboardLowered();
    EXPECT_FALSE(f().txtGoogle.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SearchTypingDuringTheRise,
    ::testing::Values(SearchTypingCase{"noKeysDuringTheRise", SearchFrom::Start, {}},
                      SearchTypingCase{"everyPump", SearchFrom::Start, every(1, 1, 23)},
                      SearchTypingCase{"every9Pumps", SearchFrom::Start, every(1, 9, 23)},
                      SearchTypingCase{"allAtOnce", SearchFrom::Start, every(2, 0, 8)},
                      SearchTypingCase{"atTheRisesLastSteps", SearchFrom::Start, every(211, 1, 4)},
                      SearchTypingCase{"oneKeyAtTheLastStep", SearchFrom::Start, {214}},
                      SearchTypingCase{"afterASearchEvery14Pumps", SearchFrom::AfterASearch, every(1, 14, 16)},
                      SearchTypingCase{"afterASearchEveryPump", SearchFrom::AfterASearch, every(1, 1, 23)},
                      SearchTypingCase{"leftWithoutASearchEvery14Pumps", SearchFrom::LeftWithoutASearch,
                                       every(1, 14, 16)}),
    ByRowName{});

// Something takes the focus from the bar (or hides it) while the keyboard rises
// from the click on it: the bar does not count as focused afterwards, so the
// next slide request at the top brings it back.
struct LeaveDuringRiseCase {
    const char* name;
    std::u16string text;  // in the bar before the click
    std::function<void(Input&)> act;
    Loads loads;
};

void PrintTo(const LeaveDuringRiseCase& c, std::ostream* os) { *os << c.name; }

class LeavingDuringTheRise : public Input, public ::testing::WithParamInterface<LeaveDuringRiseCase> {};

TEST_P(LeavingDuringTheRise, LeavesTheBarNotFocusedAndTheViewFollowingThePointer) {
    const LeaveDuringRiseCase& c = GetParam();
    f().Text1.setText(c.text);
    PanelTrace trace(ui(), f().Picture5, f().mbKeyboardShown);
    ui().atPump(50, [&] { c.act(*this); });
    ui().click(f().Text1);

    EXPECT_NE(app.runtime.focus(), &f().Text1);
    EXPECT_FALSE(f().mbAddressFocused);
    expectKeyboardLowered();
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_LE(trace.maxHeight(), 215);
    EXPECT_EQ(app.loadsAfterStart(), c.loads);

    pointerAtTheTop();
    EXPECT_FALSE(f().mbViewExpanded);
    EXPECT_TRUE(f().Text1.visible());
    pointerLow();
    EXPECT_TRUE(f().mbViewExpanded);
    EXPECT_FALSE(f().Text1.visible());
    pointerAtTheTop();
    EXPECT_TRUE(f().Text1.visible());
    EXPECT_TRUE(app.prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingDuringTheRise,
    ::testing::Values(
        LeaveDuringRiseCase{"pointerLowEmptyBar", u"", [](Input& t) { t.pointerLow(); }, {}},
        LeaveDuringRiseCase{"pointerLowWithText", u"a.example", [](Input& t) { t.pointerLow(); },
                            {u"http://a.example"}},
        LeaveDuringRiseCase{"tabWithText", u"a.example", [](Input& t) { t.ui().key(forms::vbKeyTab); },
                            {u"http://a.example"}},
        LeaveDuringRiseCase{"tabEmptyBar", u"", [](Input& t) { t.ui().key(forms::vbKeyTab); }, {}},
        LeaveDuringRiseCase{"clickOnTheOkButton", u"a.example", [](Input& t) { t.ui().click(t.f().Command1); },
                            {u"http://a.example"}}),
    ByRowName{});

// Escape or a click on the keyboard while it rises from the click on the bar. A
// click lowers it (its guard looks at the panel); Escape finds the flag still
// clear and lowers nothing. Either way the keyboard works as before afterwards.
struct RiseCase {
    const char* name;
    int atPump;
    std::function<void(MainForm&, sim::SimBackend&)> act;
    bool lowered;
};

void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }

class InterruptedRise : public Input, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(InterruptedRise, LeavesTheKeyboardLoweredAndUsable) {
    const RiseCase& c = GetParam();
    PanelTrace trace(ui(), f().Picture5, f().mbKeyboardShown);
    ui().atPump(c.atPump, [&] { c.act(f(), ui()); });
    ui().click(f().Text1);

    if (c.lowered)
        expectKeyboardLowered();
    else
        expectKeyboardUp();
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_LE(trace.maxHeight(), 215);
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
        RiseCase{"escapeEarly", 3, [](MainForm&, sim::SimBackend& b) { b.key(forms::vbKeyEscape); }, false},
        RiseCase{"escapeLate", 200, [](MainForm&, sim::SimBackend& b) { b.key(forms::vbKeyEscape); }, false},
        RiseCase{"clickOnThePanel", 120, [](MainForm& f, sim::SimBackend& b) { b.clickAt(f, 100, 560); }, true},
        RiseCase{"clickAtTheLastStep", 214, [](MainForm& f, sim::SimBackend& b) { b.clickAt(f, 100, 400); },
                 true},
        RiseCase{"twoClicks", 50,
                 [](MainForm& f, sim::SimBackend& b) {
                     b.clickAt(f, 100, 560);
                     b.atPump(1, [&f, &b] { b.clickAt(f, 100, 560); });
                 },
                 true}),
    ByRowName{});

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

}  // namespace
