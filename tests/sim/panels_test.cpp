/*
 * Slides the keyboard, action sheet, favourites editor and favourites chooser up and down and
 * checks where each ends. A slide moves one pixel per event pump, so other code can call in at any
 * step; the tests schedule such calls with atPump before starting the slide, and PanelTrace
 * records the panel at each pump. One table of member pointers lets the same test bodies serve the
 * four panels. A panel's flag changes only when its slide has ended, so visibility and flag
 * disagree in mid-slide, and much of the nesting behaviour follows from which of the two a guard
 * reads.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "tests/sim/fixture.h"
#include "tests/support/row_name.h"
#include "tests/sim/panel_trace.h"

using namespace simtest;
using browser::MainForm;

namespace {

// The two numbers of a row depend on each other: topWhenUp plus steps is 569 for each panel, as in
// 355 + 214 for the keyboard, and the height when up is 1 + steps. A change to a panel's resting
// place must alter both.
struct PanelCase {
    const char* name;
    // A function taking the form, because the table is built before any form exists.
    forms::PictureBox& (*panel)(MainForm&);
    bool MainForm::*flag;
    void (MainForm::*raise)();
    void (MainForm::*lower)();
    int topWhenUp;
    int steps;
    // When false, a lowering called during a rise returns at once and the panel still ends up,
    // since the flag is not yet set.
    bool lowersWhileRising;  // the editor's and the chooser's guards test the flag
};

const PanelCase kPanels[] = {
    {"keyboard", [](MainForm& f) -> forms::PictureBox& { return f.Picture5; }, &MainForm::mbKeyboardShown, &MainForm::showKeyboard, &MainForm::hideKeyboard,
     355, 214, true},
    {"actionSheet", [](MainForm& f) -> forms::PictureBox& { return f.Picture4; }, &MainForm::mbActionSheetShown, &MainForm::raiseActionSheet,
     &MainForm::hideActionSheet, 360, 209, true},
    {"addFavs", [](MainForm& f) -> forms::PictureBox& { return f.picAddFavs; }, &MainForm::mbAddFavsShown, &MainForm::raiseAddFavs, &MainForm::hideAddFavs,
     214, 355, false},
    {"chooseFavs", [](MainForm& f) -> forms::PictureBox& { return f.picChooseFavs; }, &MainForm::mbChooseFavsShown, &MainForm::showChooseFavs,
     &MainForm::hideChooseFavs, 282, 287, false},
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class Panel : public Started, public ::testing::WithParamInterface<PanelCase> {
protected:
    forms::PictureBox& panel() { return GetParam().panel(f()); }
    bool& flag() { return f().*GetParam().flag; }
    // The outer parentheses are required: a call binds tighter than the member-pointer operator.
    void raise() { (f().*GetParam().raise)(); }
    void lower() { (f().*GetParam().lower)(); }
    // The resting state after a lowering: a hidden strip one pixel high at 568. A panel that has
    // never been raised need not be there yet.
    void expectLowered() {
        EXPECT_EQ(panel().top(), 568);
        EXPECT_EQ(panel().height(), 1);
        EXPECT_FALSE(panel().visible());
        EXPECT_FALSE(flag());
    }
    void expectUp(int height) {
        EXPECT_EQ(panel().top(), GetParam().topWhenUp);
        EXPECT_EQ(panel().height(), height);
        EXPECT_TRUE(panel().visible());
        EXPECT_TRUE(flag());
    }
};

TEST_P(Panel, RisesAndFallsOnePixelAStepWithItsBottomEdgeHeld) {
    const PanelCase& c = GetParam();
    ASSERT_NE(panel().top(), 568);  // still at its laid-out top
    PanelTrace trace(app.backend, panel(), flag());

    raise();
    // Stops the test on a wrong count, because the loop below indexes the recorded steps.
    ASSERT_EQ(int(trace.steps().size()), c.steps);
    for (int i = 0; i < c.steps; ++i) {
        const PanelStep& s = trace.steps()[size_t(i)];
        // Each pump comes after that step's move. For the keyboard, step 0 shows top 568 and
        // height 2, and step 213 shows top 355 and height 215, which is already its full size.
        EXPECT_EQ(s.top, 568 - i) << "up, step " << i;
        EXPECT_EQ(s.bottom(), 570) << "up, step " << i;
        EXPECT_TRUE(s.visible);
        EXPECT_FALSE(s.flag) << "the flag changes only when the slide has ended";
    }
    expectUp(1 + c.steps);
    // The front child is the topmost one, so a raise also brings its panel before the others.
    EXPECT_EQ(f().children().front(), &panel());

    // Drops the steps of the rise, so that index 0 below is the first step of the fall.
    trace.clear();
    lower();
    ASSERT_EQ(int(trace.steps().size()), c.steps);
    for (int i = 0; i < c.steps; ++i) {
        const PanelStep& s = trace.steps()[size_t(i)];
        // The bottom edge is one pixel higher than in the rise because the first pump already sees
        // a shortened panel: the keyboard goes from top 355, height 214 to top 568, height 1. It
        // is hidden and its flag cleared only after that last pump.
        EXPECT_EQ(s.top, c.topWhenUp + i) << "down, step " << i;
        EXPECT_EQ(s.bottom(), 569) << "down, step " << i;
        EXPECT_TRUE(s.visible);
        EXPECT_TRUE(s.flag);
    }
    expectLowered();
    EXPECT_EQ(f().children().front(), &panel()) << "a lowering keeps the z-order";
    EXPECT_TRUE(app.prompts().empty());
}

// A lowering that starts while the same panel slides takes over: the panel ends
// lowered, the interrupted slide does nothing more, and the panel works as before.
TEST_P(Panel, ALoweringDuringItsOwnSlideTakesOver) {
    const PanelCase& c = GetParam();
    struct When {
        const char* what;
        bool falling;
        int atStep;
    };
    // A slide pumps c.steps times, so that number is its last step, when the panel has reached its
    // final size but the slide has not yet returned.
    for (When w : {When{"rising, first step", false, 1}, When{"rising, midway", false, 100},
                   When{"rising, last step", false, c.steps}, When{"falling, first step", true, 1},
                   When{"falling, midway", true, 100}, When{"falling, last step", true, c.steps}}) {
        SCOPED_TRACE(w.what);
        // The raise is finished before anything is scheduled, so atStep counts from the start of
        // the fall.
        if (w.falling) raise();
        PanelTrace trace(app.backend, panel(), flag());
        int lowerings = 0;
        app.backend.atPump(w.atStep, [&] {
            ++lowerings;
            lower();
        });
        if (w.falling)
            lower();
        else
            raise();
        // Proves that the scheduled call was reached; otherwise the checks below could pass on an
        // undisturbed slide.
        EXPECT_EQ(lowerings, 1);
        // The editor and the chooser refused the lowering in mid-rise, so they stand fully up and
        // are lowered here to meet the same end state.
        if (!w.falling && !c.lowersWhileRising) {
            expectUp(1 + c.steps);
            lower();
        }
        expectLowered();
        // An interrupted slide that carried on after the takeover would shrink the panel a second
        // time, pushing its height below 0 or its top past 568.
        EXPECT_GE(trace.minHeight(), 0);
        for (const PanelStep& s : trace.steps()) EXPECT_LE(s.top, 568);
        EXPECT_TRUE(app.prompts().empty());

        // A full cycle shows that no takeover state is left behind, and it returns the panel to
        // rest for the next row.
        raise();
        expectUp(1 + c.steps);
        lower();
        expectLowered();
    }
}

TEST_P(Panel, ALoweringDuringATakeOverTakesOverAgain) {
    raise();
    int lowerings = 0;
    app.backend.atPump(10, [&] {
        ++lowerings;
        lower();  // takes over the fall...
    });
    // Both pump numbers count from the same moment, so this call comes ten pumps into the fall
    // that began at pump 10.
    app.backend.atPump(20, [&] {
        ++lowerings;
        lower();  // ...and this one takes over that
    });
    lower();
    EXPECT_EQ(lowerings, 2);
    expectLowered();
    EXPECT_TRUE(app.prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(Each, Panel, ::testing::ValuesIn(kPanels), ByRowName{});

// Raises and lowerings nested in slides of the same panel, each at the pump at
// which it comes. Whatever the nesting, the panel never stands taller than its
// height when up nor lower than 0, and ends either lowered with its flag clear
// or up with its flag set, as `ends` says for the keyboard, the action sheet,
// the editor and the chooser in turn (their guards differ).
enum class Op { Raise, Lower };

struct NestCase {
    const char* name;
    bool fromUp;  // the outer slide: a lowering from up, else a raise from rest
    // Pumps of nested slides count as well. With a lowering at 100 and a raise at 150, the raise
    // comes 50 pumps into the lowering, about halfway down.
    std::vector<std::pair<int, Op>> nested;  // at which pump from the outer slide's start
    // The letters follow the order of kPanels: "LUUL" leaves the keyboard and the chooser lowered,
    // and the sheet and the editor up.
    const char* ends;                        // 'U' up, 'L' lowered, per panel
};

void PrintTo(const NestCase& c, std::ostream* os) { *os << c.name; }

class Nested : public Started, public ::testing::WithParamInterface<NestCase> {};

TEST_P(Nested, StaysWithinItsHeightsAndEndsInOneState) {
    const NestCase& n = GetParam();
    for (size_t i = 0; i < std::size(kPanels); ++i) {
        const PanelCase& c = kPanels[i];
        SCOPED_TRACE(c.name);
        forms::PictureBox& panel = c.panel(f());
        bool& flag = f().*c.flag;
        auto run = [&](Op op) { (f().*(op == Op::Raise ? c.raise : c.lower))(); };
        // Raised before the trace and the schedule exist, so that pump 1 is the first step of the
        // outer fall.
        if (n.fromUp) run(Op::Raise);
        PanelTrace trace(app.backend, panel, flag);
        // The operation is copied because the loop variable is gone when the call runs. `run` can
        // be held by reference, since the outer slide below happens within its lifetime.
        for (auto [pump, op] : n.nested) app.backend.atPump(pump, [&run, op = op] { run(op); });
        run(n.fromUp ? Op::Lower : Op::Raise);

        const int upHeight = 1 + c.steps;
        EXPECT_GE(trace.minHeight(), 0);
        // Two rises adding to the same panel would overshoot: the keyboard may reach 215 and no
        // more.
        EXPECT_LE(trace.maxHeight(), upHeight);
        for (const PanelStep& s : trace.steps()) {
            EXPECT_GE(s.top, c.topWhenUp);
            EXPECT_LE(s.top, 568);
        }
        const bool up = n.ends[i] == 'U';
        EXPECT_EQ(panel.top(), up ? c.topWhenUp : 568);
        EXPECT_EQ(panel.height(), up ? upHeight : 1);
        EXPECT_EQ(panel.visible(), up);
        EXPECT_EQ(flag, up);
        EXPECT_TRUE(app.prompts().empty());

        // And it slides as before.
        if (up) run(Op::Lower);
        run(Op::Raise);
        EXPECT_EQ(panel.height(), upHeight);
        EXPECT_EQ(panel.top(), c.topWhenUp);
        // Leaves this panel lowered, as the next one is tested on the same form.
        run(Op::Lower);
        EXPECT_EQ(panel.height(), 1);
        EXPECT_FALSE(panel.visible());
    }
}

// No pump number exceeds 209, the step count of the shortest slide, so each nested call comes
// before an undisturbed slide of any of the four panels would end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Nested,
    ::testing::Values(
        // The outer rise brings the panel up; the nested raise returns at once.
        NestCase{"raiseInRiseAtItsFirstStep", false, {{1, Op::Raise}}, "UUUU"},
        NestCase{"raiseInRiseMidway", false, {{100, Op::Raise}}, "UUUU"},
        NestCase{"raiseInRiseAtItsLastStep", false, {{209, Op::Raise}}, "UUUU"},
        NestCase{"manyRaisesInRise", false, {{3, Op::Raise}, {4, Op::Raise}, {50, Op::Raise}, {51, Op::Raise}}, "UUUU"},
        // The keyboard's and the chooser's raises find their flag still set; the
        // sheet's and the editor's take the fall over.
        NestCase{"raiseInFall", true, {{100, Op::Raise}}, "LUUL"},
        NestCase{"raiseInFallAtItsLastStep", true, {{209, Op::Raise}}, "LUUL"},
        // A lowering takes the rise over where its guard lets it (the keyboard and
        // the sheet); a raise during that takeover takes it over in turn.
        NestCase{"raiseInATakeoverOfARise", false, {{100, Op::Lower}, {150, Op::Raise}}, "UUUU"},
        NestCase{"raiseInATakeoverOfAFall", true, {{100, Op::Lower}, {130, Op::Raise}}, "LUUL"},
        NestCase{"lowerInARaiseThatTookAFallOver", true, {{50, Op::Raise}, {100, Op::Lower}}, "LLLL"},
        NestCase{"raiseThenLowerInRise", false, {{20, Op::Raise}, {40, Op::Lower}}, "LLUU"},
        NestCase{"lowerInFallThenRaise", true, {{10, Op::Lower}, {19, Op::Raise}}, "LUUL"}),
    ByRowName{});


// Guards that fail return at once: nothing moves and no event is pumped.
struct GuardCase {
    const char* name;
    void (*arrange)(MainForm&);
    void (MainForm::*op)();
};

// The rows named "LooksAt" make flag and visibility disagree to show which one the guard reads. A
// set flag on a hidden keyboard does not start a lowering, and neither does a visible editor or
// chooser whose flag is clear.
const GuardCase kGuards[] = {
    {"showKeyboardWhileUp", [](MainForm& f) { f.showKeyboard(); }, &MainForm::showKeyboard},
    {"hideKeyboardWhileLowered", [](MainForm&) {}, &MainForm::hideKeyboard},
    {"hideKeyboardLooksAtVisibilityNotTheFlag", [](MainForm& f) { f.mbKeyboardShown = true; },
     &MainForm::hideKeyboard},
    {"hideAddFavsWhileLowered", [](MainForm&) {}, &MainForm::hideAddFavs},
    {"hideActionSheetWhileLowered", [](MainForm&) {}, &MainForm::hideActionSheet},
    {"hideActionSheetAfterItsLowering",
     [](MainForm& f) {
         f.raiseActionSheet();
         f.hideActionSheet();
     },
     &MainForm::hideActionSheet},
    {"hideAddFavsLooksAtTheFlagNotVisibility", [](MainForm& f) { f.picAddFavs.setVisible(true); },
     &MainForm::hideAddFavs},
    {"showChooseFavsWhileUp", [](MainForm& f) { f.showChooseFavs(); }, &MainForm::showChooseFavs},
    {"hideChooseFavsWhileLowered", [](MainForm&) {}, &MainForm::hideChooseFavs},
    {"hideChooseFavsLooksAtTheFlagNotVisibility", [](MainForm& f) { f.picChooseFavs.setVisible(true); },
     &MainForm::hideChooseFavs},
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class Guard : public Started, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guard, ReturnsWithoutPumping) {
    GetParam().arrange(f());
    struct Snapshot {
        int top, height;
        bool visible;
        bool operator==(const Snapshot&) const = default;
    };
    auto snap = [&] {
        std::vector<Snapshot> out;
        for (forms::PictureBox* p : {&f().Picture5, &f().Picture4, &f().picAddFavs, &f().picChooseFavs})
            out.push_back({p->top(), p->height(), p->visible()});
        return out;
    };
    // Taken after arrange, which may itself have raised a panel and pumped events. All four panels
    // are compared, so a move of the wrong one shows too.
    auto before = snap();
    bool flags[] = {f().mbKeyboardShown, f().mbActionSheetShown, f().mbAddFavsShown, f().mbChooseFavsShown};
    int pumps = app.backend.pumps;

    (f().*GetParam().op)();

    // Every slide step pumps, so an unchanged count rules out even a slide that ended where it
    // began.
    EXPECT_EQ(app.backend.pumps, pumps);
    EXPECT_EQ(snap(), before);
    bool after[] = {f().mbKeyboardShown, f().mbActionSheetShown, f().mbAddFavsShown, f().mbChooseFavsShown};
    EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), std::begin(after)));
}

INSTANTIATE_TEST_SUITE_P(Each, Guard, ::testing::ValuesIn(kGuards),
                         ByRowName{});

TEST_F(Started, HideKeyboardLowersARisingKeyboardWhoseFlagIsStillClear) {
    app.backend.atPump(50, [&] {
        // A failing assertion leaves only this lambda; the rise would then run on to its end and
        // the checks below would fail as well.
        ASSERT_FALSE(f().mbKeyboardShown);
        // The guard reads visibility, and at pump 50 the panel is already visible, so the lowering
        // goes ahead and showKeyboard returns with the keyboard down.
        f().hideKeyboard();
    });
    f().showKeyboard();
    EXPECT_FALSE(f().Picture5.visible());
    EXPECT_EQ(f().Picture5.height(), 1);
}

TEST_F(Started, HideActionSheetLowersWhateverItsFlag) {
    f().raiseActionSheet();
    // Clearing the flag by hand while the sheet stands up shows that its lowering does not depend
    // on the flag.
    f().mbActionSheetShown = false;
    f().hideActionSheet();
    EXPECT_FALSE(f().Picture4.visible());
    EXPECT_EQ(f().Picture4.top(), 568);
    EXPECT_EQ(f().Picture4.height(), 1);
}

// Escape lowers at most one panel: the keyboard, else the editor, else the chooser.
struct EscapeCase {
    const char* name;
    std::vector<void (MainForm::*)()> up;
    std::vector<const char*> loweredInTurn;  // by successive presses; "" for none
    int shift = 0;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class Escape : public Started, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(Escape, LowersOnePanelPerPressInItsOrder) {
    for (auto raise : GetParam().up) (f().*raise)();
    for (const char* expected : GetParam().loweredInTurn) {
        // What a press lowered is worked out as the panels visible before it and hidden after it,
        // so a press that lowers two panels fails the comparison.
        std::vector<std::u16string> visibleBefore;
        for (forms::PictureBox* p : {&f().Picture5, &f().Picture4, &f().picAddFavs, &f().picChooseFavs})
            if (p->visible()) visibleBefore.push_back(p->name());
        app.backend.key(forms::vbKeyEscape, GetParam().shift);
        std::vector<std::u16string> lowered;
        for (forms::PictureBox* p : {&f().Picture5, &f().Picture4, &f().picAddFavs, &f().picChooseFavs})
            if (!p->visible() && std::find(visibleBefore.begin(), visibleBefore.end(), p->name()) != visibleBefore.end())
                lowered.push_back(p->name());
        std::vector<std::u16string> want;
        // An empty name leaves the wanted list empty: that press must lower nothing.
        if (*expected) want.push_back(forms::fromUtf8(expected));
        EXPECT_EQ(lowered, want) << "expected " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Escape,
    ::testing::Values(
        EscapeCase{"keyboardThenChooser",
                   {&MainForm::showChooseFavs, &MainForm::showKeyboard},
                   {"Picture5", "picChooseFavs", ""}},
        EscapeCase{"keyboardThenEditorThenChooser",
                   {&MainForm::showChooseFavs, &MainForm::raiseAddFavs, &MainForm::showKeyboard},
                   {"Picture5", "picAddFavs", "picChooseFavs"}},
        EscapeCase{"neverTheActionSheet", {&MainForm::raiseActionSheet}, {"", ""}},
        EscapeCase{"withShiftHeld", {&MainForm::showKeyboard}, {"Picture5"}, 1 | 2 | 4}),
    ByRowName{});

TEST_F(Started, OtherKeysLowerNothing) {
    f().showKeyboard();
    // Codes 26 and 28 are the neighbours of Escape's 27, so a key test that is off by one would be
    // caught.
    for (int key : {forms::vbKeyReturn, int('A'), 26, 28}) app.backend.keyUp(key);
    EXPECT_TRUE(f().Picture5.visible());
    EXPECT_TRUE(f().mbKeyboardShown);
}

TEST_F(Started, EscapeWhileTheEditorRisesDoesNothing) {
    // The editor is visible at this pump but its flag is still clear, so Escape finds nothing to
    // lower and the rise goes on to its full height of 1 + 355.
    app.backend.atPump(100, [&] { app.backend.key(forms::vbKeyEscape); });
    f().raiseAddFavs();
    EXPECT_EQ(f().picAddFavs.top(), 214);
    EXPECT_EQ(f().picAddFavs.height(), 356);
    EXPECT_TRUE(f().mbAddFavsShown);
}

TEST_F(Started, AClickOnTheKeyboardPanelLowersItAndMovesNoFocus) {
    f().showKeyboard();
    forms::Control* focus = app.runtime.focus();
    // The raised keyboard covers heights 355 to 570, so 400 falls inside it.
    app.backend.clickAt(f(), 100, 400);  // on the panel, away from the Go key
    EXPECT_FALSE(f().Picture5.visible());
    EXPECT_FALSE(f().mbKeyboardShown);
    EXPECT_EQ(f().Picture5.top(), 568);
    EXPECT_EQ(app.runtime.focus(), focus);
}

// Slides of other panels nest without touching each other.
TEST_F(Started, ARaiseInsideAnotherPanelsRiseEndsInFront) {
    app.backend.atPump(5, [&] { f().showKeyboard(); });
    f().showChooseFavs();
    // The chooser finishes its rise after the keyboard has finished, yet the keyboard stays in
    // front: a panel comes forward when its slide begins, not when it ends.
    EXPECT_EQ(f().children().front(), &f().Picture5);
    EXPECT_EQ(f().Picture5.height(), 215);
    EXPECT_EQ(f().Picture5.top(), 355);
    EXPECT_EQ(f().picChooseFavs.height(), 288);
    EXPECT_EQ(f().picChooseFavs.top(), 282);
    EXPECT_TRUE(f().mbKeyboardShown);
    EXPECT_TRUE(f().mbChooseFavsShown);
}

TEST_F(Started, ALoweringInsideAnotherPanelsSlideTakesNothingOver) {
    f().showKeyboard();
    f().raiseAddFavs();
    app.backend.atPump(5, [&] { f().hideKeyboard(); });
    // The nested keyboard fall uses up 214 pumps, so pump 300 is about step 86 of the editor's own
    // 355. The chooser then rises completely before the editor continues down.
    app.backend.atPump(300, [&] { f().showChooseFavs(); });
    f().hideAddFavs();
    EXPECT_FALSE(f().Picture5.visible());
    EXPECT_EQ(f().Picture5.top(), 568);
    EXPECT_EQ(f().Picture5.height(), 1);
    EXPECT_FALSE(f().picAddFavs.visible());
    EXPECT_EQ(f().picAddFavs.top(), 568);
    EXPECT_EQ(f().picAddFavs.height(), 1);
    EXPECT_TRUE(f().picChooseFavs.visible());
    EXPECT_EQ(f().picChooseFavs.height(), 288);
}

}  // namespace
