// The run time's focus and event order, on a small form of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/sim/sim_backend.h"
#include "tests/support/event_form.h"
#include "tests/support/sequence.h"

namespace {

using seqtest::Log;
using seqtest::Table;
using TinyForm = seqtest::EventForm;

// Only a backend reports the user's input: nothing else can make the badge.
static_assert(!std::is_default_constructible_v<forms::InputBadge>);

// A form of its own started on a backend of its own, for one row of a table.
struct Fresh {
    // The body runs after the three members are built, although it is written above them, so the
    // run time already has its backend when the form starts.
    Fresh() { r.start(f); }
    // The order matters: r is built from b and so comes after it, and r is destroyed first, while
    // the form and backend it worked with still exist. The structured bindings in the tests also
    // name the members in this order.
    TinyForm f;
    sim::SimBackend b;
    forms::Runtime r{b};
};

class Events : public ::testing::Test {
protected:
    // Starting the form gives A the focus and logs that. Clearing the log afterwards lets each
    // test list just the events it causes itself, with A as the holder.
    void SetUp() override {
        rt.start(form);
        form.log.clear();
    }
    // Declared before rt, which is built from a reference to it.
    sim::SimBackend backend;
    forms::Runtime rt{backend};
    TinyForm form;
};

TEST_F(Events, StartFocusesTheFirstControlInTabOrder) {
    // Needs a form and run time of its own, because SetUp has already started the fixture's form
    // and cleared the start events from its log.
    TinyForm other;
    sim::SimBackend b2;
    forms::Runtime rt2(b2);
    rt2.start(other);
    EXPECT_SEQUENCE(other.log, Table{"A.GotFocus"});
    EXPECT_EQ(rt2.focus(), &other.A);
}

TEST_F(Events, ARunTimeMadeInsideAnotherGivesTheCurrentPlaceBack) {
    using forms::Runtime;
    sim::SimBackend b2, b3;
    {
        // Making a run time puts it in the current place; leaving the scope has to restore the one
        // before it, at each depth of nesting.
        Runtime inner(b2);
        EXPECT_EQ(&Runtime::current(), &inner);
        {
            Runtime innermost(b3);
            EXPECT_EQ(&Runtime::current(), &innermost);
        }
        EXPECT_EQ(&Runtime::current(), &inner);
    }
    EXPECT_EQ(&Runtime::current(), &rt);
    // Destroyed out of turn: the later one stays current, then gives back the first.
    auto second = std::make_unique<Runtime>(b2);
    auto third = std::make_unique<Runtime>(b3);
    // The older of the two goes while the newer is current, so its destructor must leave the
    // current place alone.
    second.reset();
    EXPECT_EQ(&Runtime::current(), third.get());
    third.reset();
    // The third was made while the second was current, but the second is gone by now. Giving the
    // place back has to pass over it to the fixture's run time, or current() would refer to a
    // destroyed object.
    EXPECT_EQ(&Runtime::current(), &rt);
    // The first one's focus requests work again.
    rt.dispatch([&] { form.B.setFocus(); });
    EXPECT_SEQUENCE(form.log, (Table{"A.LostFocus", "B.GotFocus"}));
    // The focus asked for through the form's control ends up in the fixture's run time, which
    // shows that the control reached it and not one of the destroyed ones.
    EXPECT_EQ(rt.focus(), &form.B);
}

// There are 15 twips to a pixel here: 5955 / 15 is 397, 10920 / 15 is 728 and, further down, 1500
// / 15 is 100.
TEST(FormGeometry, TheFormAnswersItsTwipsThroughEveryAccessor) {
    TinyForm f;
    f.setLeftTwips(3705);
    f.setTopTwips(2895.5f);
    f.setWidthTwips(5955);
    f.setHeightTwips(10920);
    EXPECT_EQ(f.left(), 3705);
    // The integer accessor rounds 2895.5 up where a cast would cut it to 2895, while topTwips()
    // below still gives the fraction.
    EXPECT_EQ(f.top(), 2896);
    EXPECT_FLOAT_EQ(f.topTwips(), 2895.5f);
    EXPECT_EQ(f.width(), 5955);
    EXPECT_EQ(f.height(), 10920);
    EXPECT_EQ(f.pixelWidth(), 397);
    EXPECT_EQ(f.pixelHeight(), 728);
    // The control setters move the same place.
    f.setLeft(150);
    f.setWidth(1500);
    EXPECT_FLOAT_EQ(f.leftTwips(), 150);
    EXPECT_EQ(f.pixelWidth(), 100);
}

TEST_F(Events, FocusRequests) {
    struct Case {
        const char* what;
        // Takes the form as an argument because the table is static and each row runs on a new
        // form, which does not exist yet when the table is built.
        std::function<void(TinyForm&)> act;
        Table expected;
    };
    static const std::vector<Case> cases = {
        {"the holder again", [](TinyForm& f) { f.A.setFocus(); }, {}},
        {"to another control", [](TinyForm& f) { f.B.setFocus(); }, {"A.LostFocus", "B.GotFocus"}},
        {"to the form itself", [](TinyForm& f) { f.setFocus(); }, {"A.LostFocus"}},
        {"hiding the holder", [](TinyForm& f) { f.A.setVisible(false); }, {"A.LostFocus"}},
        {"hiding another control", [](TinyForm& f) { f.B.setVisible(false); }, {}},
    };
    for (auto& c : cases) {
        // A new form and run time for each row, with A holding the focus, so that a row cannot see
        // what an earlier one left hidden or moved. The run time gives the current place back at
        // the end of the pass.
        Fresh fresh;
        auto& [f, b, r] = fresh;
        f.log.clear();
        // The log is read as soon as dispatch returns, so the focus events of a request must have
        // been raised by then.
        r.dispatch([&] { c.act(f); });
        SCOPED_TRACE(c.what);
        EXPECT_SEQUENCE(f.log, c.expected);
    }
}

TEST_F(Events, ALostFocusThatMovesTheFocusElsewhereWins) {
    // This handler replaces the form's own, so it has to write the log entry itself. Its request
    // for C comes while the move from A to B is still under way.
    form.A.onLostFocus = [this] {
        form.log.push_back("A.LostFocus");
        form.C.setFocus();
    };
    rt.dispatch([&] { form.B.setFocus(); });
    // B was recorded as the holder, lost it to C inside A's LostFocus, and never got it.
    EXPECT_SEQUENCE(form.log, (Table{"A.LostFocus", "B.LostFocus", "C.GotFocus"}));
    EXPECT_EQ(rt.focus(), &form.C);
}

// A click reported on the control itself, not at a point.
TEST_F(Events, ClicksOnAControl) {
    struct Case {
        const char* what;
        // Picks the control from the form it is given, since a row cannot name a control of a form
        // that is made later.
        forms::Control& (*target)(TinyForm&);
        // Where the focus moves, both focus events come before the Click. The picture box is
        // clicked without taking the focus, and the holder gets its Click with no focus events.
        Table expected;
    };
    static const std::vector<Case> cases = {
        {"text box", [](TinyForm& f) -> forms::Control& { return f.B; }, {"A.LostFocus", "B.GotFocus", "B.Click"}},
        {"button", [](TinyForm& f) -> forms::Control& { return f.C; }, {"A.LostFocus", "C.GotFocus", "C.Click"}},
        {"picture box", [](TinyForm& f) -> forms::Control& { return f.P; }, {"P.Click"}},
        {"the holder", [](TinyForm& f) -> forms::Control& { return f.A; }, {"A.Click"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh fresh;
        auto& [f, b, r] = fresh;
        f.log.clear();
        // No dispatch is put around this: input reported through the backend has to get into the
        // run time by itself.
        b.click(c.target(f));
        EXPECT_SEQUENCE(f.log, c.expected);
    }
}

// A button's own key clicks it only while it holds the focus, and moves no focus.
TEST_F(Events, AClickByTheButtonsKeyCountsOnlyWhileItHoldsTheFocus) {
    struct Case {
        const char* what;
        // Sets the scene by real clicks, so the button holds the focus because the run time gave
        // it, not because the test says so.
        void (*before)(sim::SimBackend&, TinyForm&);
        Table expected;
        // The holder's expected name, or null where the row does not check it: disabling the
        // button that holds the focus leaves no control to name.
        const char* focus;
    };
    static const std::vector<Case> cases = {
        {"the button holds the focus", [](sim::SimBackend& b, TinyForm& f) { b.click(f.C); }, {"C.Click"}, "C"},
        {"a box took the focus meanwhile",
         [](sim::SimBackend& b, TinyForm& f) {
             b.click(f.C);
             b.click(f.B);
         },
         {}, "B"},
        {"the button never held it", [](sim::SimBackend&, TinyForm&) {}, {}, "A"},
        {"the button is disabled",
         [](sim::SimBackend& b, TinyForm& f) {
             b.click(f.C);
             f.C.setEnabled(false);
         },
         {}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh fresh;
        auto& [f, b, r] = fresh;
        c.before(b, f);
        // Cleared after the preparation, whose clicks log focus and Click entries of their own.
        f.log.clear();
        b.keyClick(f.C);
        EXPECT_SEQUENCE(f.log, c.expected);
        if (c.focus) {
            // Stops the test here on a null holder, because the next line reads its name.
            ASSERT_NE(r.focus(), nullptr);
            EXPECT_EQ(forms::toUtf8(r.focus()->name()), c.focus);
        }
    }
}

// The input table every backend runs, here through the sim backend's input.
class SimInput final : public seqtest::UserInput {
public:
    // Keeps a reference only, so the backend has to outlive it; in the test below it belongs to a
    // Fresh declared earlier in the same scope.
    explicit SimInput(sim::SimBackend& b) : b_(b) {}
    void clickAt(forms::Control& container, int x, int y) override { b_.clickAt(container, x, y); }
    void key(int keyCode) override { b_.key(keyCode); }

private:
    sim::SimBackend& b_;
};

class UserInputOnSim : public ::testing::TestWithParam<seqtest::Scenario> {};

TEST_P(UserInputOnSim, RaisesTheEventsInOrder) {
    Fresh fresh;
    auto& [f, b, r] = fresh;
    f.log.clear();
    SimInput in(b);
    // The row acts through the UserInput interface and knows nothing of the sim backend, which is
    // what lets the same rows run elsewhere.
    GetParam().act(f, in);
    EXPECT_SEQUENCE(f.log, GetParam().expected);
    // Each row names a control as the final holder, so a scenario that ends with the focus on no
    // control does not fit this table.
    ASSERT_NE(r.focus(), nullptr);
    EXPECT_EQ(forms::toUtf8(r.focus()->name()), forms::toUtf8(GetParam().focus));
}

// The row's text goes through rowName because the names of parameterised tests may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, UserInputOnSim, ::testing::ValuesIn(seqtest::userInputScenarios()),
                         [](const auto& info) { return seqtest::rowName(info.param.name); });

TEST_F(Events, DisabledAndHiddenControlsTakeNoFocusAndNoClicks) {
    struct Case {
        const char* what;
        // Run before the log is cleared, so events caused by disabling or hiding do not count as
        // results of the act.
        std::function<void(TinyForm&)> bar;  // takes B or C out of use
        // In the Tab row the act first moves the focus from A to P, which is why the expected list
        // opens with that move before the Tab itself goes from P to C.
        std::function<void(TinyForm&, sim::SimBackend&)> act;
        // An empty list means that the click raised nothing at all, not even a LostFocus for A: a
        // refused click must not take the focus from its holder. The Enter row is different, since
        // with C disabled no default button answers the key and both the form and A see code 13.
        Table expected;
    };
    auto disableB = [](TinyForm& f) { f.B.setEnabled(false); };
    auto hideB = [](TinyForm& f) { f.B.setVisible(false); };
    std::vector<Case> cases = {
        {"disabled: a click", disableB, [](TinyForm& f, sim::SimBackend& b) { b.click(f.B); }, {}},
        {"disabled: a click at its place", disableB, [](TinyForm& f, sim::SimBackend& b) { b.clickAt(f, 20, 45); },
         {}},
        {"disabled: Tab passes over it", disableB,
         [](TinyForm& f, sim::SimBackend& b) {
             f.P.setFocus();
             b.keyDown(forms::vbKeyTab);
         },
         {"A.LostFocus", "P.GotFocus", "P.LostFocus", "C.GotFocus"}},
        {"disabled default button: Enter goes to the box", [](TinyForm& f) { f.C.setEnabled(false); },
         [](TinyForm&, sim::SimBackend& b) { b.keyDown(forms::vbKeyReturn); }, {"Form.KeyDown 13", "A.KeyDown 13"}},
        {"disabled button: a click", [](TinyForm& f) { f.C.setEnabled(false); },
         [](TinyForm& f, sim::SimBackend& b) { b.click(f.C); }, {}},
        {"hidden: a click", hideB, [](TinyForm& f, sim::SimBackend& b) { b.click(f.B); }, {}},
        // A hidden window is not under the pointer: the click lands on the form.
        {"hidden: a click at its place", hideB, [](TinyForm& f, sim::SimBackend& b) { b.clickAt(f, 20, 45); }, {}},
        {"hidden picture box: its click areas", [](TinyForm& f) { f.P.setVisible(false); },
         [](TinyForm& f, sim::SimBackend& b) { b.clickAt(f, 10, 110); }, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh fresh;
        auto& [f, b, r] = fresh;
        c.bar(f);
        f.log.clear();
        r.dispatch([&] { c.act(f, b); });
        EXPECT_SEQUENCE(f.log, c.expected);
    }
}

TEST_F(Events, ACodeRequestOnADisabledOrHiddenControlIsRefused) {
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and the loop could not deduce one list type.
    for (auto bar : {+[](TinyForm& f) { f.B.setEnabled(false); }, +[](TinyForm& f) { f.B.setVisible(false); },
                     +[](TinyForm& f) { f.P.setVisible(false); }}) {
        Fresh fresh;
        auto& [f, b, r] = fresh;
        bar(f);
        // Only the third bar hides P, so P's visibility tells which control was put out of use.
        // The cast gives both branches the common type Control&.
        forms::Control& target = f.P.visible() ? static_cast<forms::Control&>(f.B) : f.P;
        // The error reaches the caller of setFocus directly, and the refusal must come before the
        // focus is touched: A still holds it afterwards.
        EXPECT_THROW(target.setFocus(), forms::RuntimeError);
        EXPECT_EQ(r.focus(), &f.A);
    }
}

TEST_F(Events, DisablingTheHolderMovesTheFocusToTheForm) {
    form.A.setEnabled(false);
    EXPECT_SEQUENCE(form.log, Table{"A.LostFocus"});
    // A null holder stands for the focus being on no control.
    EXPECT_EQ(rt.focus(), nullptr);
    // The backend has to hear of the move as well; otherwise its own idea of the focus would stay
    // on the disabled control.
    EXPECT_EQ(backend.programFocus.back(), nullptr);
    form.A.setEnabled(true);
    EXPECT_EQ(rt.focus(), nullptr);  // it does not come back by itself
}

TEST_F(Events, TabFollowsTheTabOrderAndSkipsHiddenControls) {
    form.B.setVisible(false);
    form.log.clear();
    backend.keyDown(forms::vbKeyTab);
    EXPECT_EQ(rt.focus(), &form.P);
    backend.keyDown(forms::vbKeyTab);
    EXPECT_EQ(rt.focus(), &form.C);
    // From C the order wraps round to A.
    backend.keyDown(forms::vbKeyTab);
    EXPECT_EQ(rt.focus(), &form.A);
    // The second argument is the shift state; with 1 the Tab goes backwards, and from A it wraps
    // to C.
    backend.keyDown(forms::vbKeyTab, 1);
    EXPECT_EQ(rt.focus(), &form.C);
}

// A key is its KeyDown and then its character, queued together: a DoEvents in a
// KeyDown delivers that key's character before any later key's KeyDown.
TEST_F(Events, KeysKeepTheirOrderWhenAKeyDownPumps) {
    struct Case {
        const char* what;
        // The number of entries also sets how many of the later keys are typed: {1} sends just b,
        // and the box must end with "ab".
        std::vector<int> pumps;  // when each later key arrives during the first KeyDown's pumps
    };
    for (const Case& c : {Case{"one a pump", {1, 2, 3}}, Case{"all at once", {1, 1, 1}},
                          Case{"late", {5, 9, 10}}, Case{"before the first pump ends", {1}}}) {
        SCOPED_TRACE(c.what);
        Fresh fresh;
        auto& [f, b, r] = fresh;
        bool pumped = false;
        f.A.onKeyDown = [&](int k, int) {
            f.log.push_back("A.KeyDown " + std::to_string(k));
            // Only the first key pumps. The later KeyDowns arrive inside those pumps, and pumping
            // again from each would nest the deliveries and upset the pump numbers in the table.
            if (pumped) return;
            pumped = true;  // the first key's KeyDown pumps as a slide does
            // Twelve pumps reach past the latest arrival in the table, the tenth.
            for (int i = 0; i < 12; ++i) forms::DoEvents();
        };
        f.log.clear();
        std::u16string later = u"bcd";
        // Has to come before type(), which delivers the first key and runs all its pumps before it
        // returns.
        b.typeAt(f.A, later.substr(0, c.pumps.size()), c.pumps);
        b.type(f.A, u"a");
        // A character held back until its KeyDown had finished pumping would put a last, for
        // example "bcda".
        EXPECT_EQ(f.A.text(), u"a" + later.substr(0, c.pumps.size()));
    }
}

TEST_F(Events, AKeysCharacterGoesOnlyToTheControlThatGotItsKeyDown) {
    struct Case {
        const char* what;
        // Runs from the form's KeyDown, which comes before the control's. In the second and third
        // rows A has therefore lost the focus or its window before its own turn comes, and the
        // character is dropped.
        std::function<void(TinyForm&)> onKeyDown;
        std::u16string textA;
    };
    for (const Case& c : {Case{"the focus stays", [](TinyForm&) {}, u"x"},
                          Case{"the KeyDown moves the focus", [](TinyForm& f) { f.B.setFocus(); }, u""},
                          Case{"the KeyDown unloads the form", [](TinyForm& f) { forms::Unload(f); }, u""}}) {
        SCOPED_TRACE(c.what);
        Fresh fresh;
        auto& [f, b, r] = fresh;
        f.onFormKeyDown = [&](int, int) { c.onKeyDown(f); };
        b.type(f.A, u"x");
        // Also read after the form was unloaded: the control keeps answering for its text.
        EXPECT_EQ(f.A.text(), c.textA);
    }
}

TEST_F(Events, TabAndAnsweredEnterTypeNothing) {
    int typed = 0;
    // The last argument is what typing the character would do. Counting its calls shows whether a
    // key was used up on the way.
    backend.keyDown(forms::vbKeyTab, 0, [&] { ++typed; });
    EXPECT_EQ(rt.focus(), &form.P);
    // The Tab has moved the focus to P, so it is put back on the box before Enter is tried.
    form.A.setFocus();
    backend.keyDown(forms::vbKeyReturn, 0, [&] { ++typed; });
    EXPECT_EQ(typed, 0);
    // With no default button to answer it, the same Enter is left to the box and its character is
    // typed, which takes the count from 0 to 1.
    form.defaultButton = nullptr;
    backend.keyDown(forms::vbKeyReturn, 0, [&] { ++typed; });
    EXPECT_EQ(typed, 1);
}

TEST_F(Events, AKeyWithoutACodeTypesWithoutAKeyDown) {
    form.A.onKeyDown = [this](int k, int) {
        form.log.push_back("A.KeyDown " + std::to_string(k));
        forms::DoEvents();
    };
    // The dead key comes while the first key's KeyDown pumps: after its character.
    backend.atPump(1, [&] { backend.keyDown(0, 0, [this] { form.log.push_back("dead key"); }); });
    // Starts the whole sequence, so the dead key has to be scheduled before it. Code 65 goes to
    // the form and then to A, whose handler pumps; the dead key arrives there but waits for "a
    // typed". Its own code is 0, so it adds no KeyDown entry.
    backend.keyDown('A', 0, [this] { form.log.push_back("a typed"); });
    static const Table expected{"Form.KeyDown 65", "A.KeyDown 65", "a typed", "dead key"};
    EXPECT_SEQUENCE(form.log, expected);
}

TEST_F(Events, AKeyUpWaitsForTheKeysBeforeIt) {
    form.A.onKeyDown = [this](int k, int) {
        form.log.push_back("A.KeyDown " + std::to_string(k));
        // The pump lets the release arrive while the press is still being handled.
        if (k == 'A') forms::DoEvents();
    };
    backend.atPump(1, [&] { backend.keyUp('A'); });
    backend.keyDown('A', 0, [this] { form.log.push_back("a typed"); });
    // The KeyUp waits for both the KeyDown and the character of the key before it, and then goes
    // to the form first, as the KeyDown did.
    static const Table expected{"Form.KeyDown 65", "A.KeyDown 65", "a typed", "Form.KeyUp 65", "A.KeyUp 65"};
    EXPECT_SEQUENCE(form.log, expected);
}

// One table from characters to keys serves every backend.
TEST(Keys, CharactersMapToTheirKeys) {
    struct Case {
        char32_t ch;
        // The code names the key, not the character: 'a' and 'A' are both 65 and differ in shift,
        // and '&' is the shifted 7 key, 55. A code of 0 means that no key types the character, as
        // for the accented letter and the line feed.
        int code, shift;
    };
    for (Case c : {Case{U'a', 65, 0}, Case{U'A', 65, 1}, Case{U'z', 90, 0}, Case{U'0', 48, 0}, Case{U')', 48, 1},
                   Case{U'.', 190, 0}, Case{U'>', 190, 1}, Case{U'/', 191, 0}, Case{U'?', 191, 1},
                   Case{U'-', 189, 0}, Case{U'_', 189, 1}, Case{U':', 186, 1}, Case{U' ', 32, 0},
                   Case{U'&', 55, 1}, Case{U'#', 51, 1}, Case{U'=', 187, 0}, Case{U'~', 192, 1},
                   Case{U'"', 222, 1}, Case{U'\\', 220, 0}, Case{U'\u00e9', 0, 0}, Case{U'\n', 0, 0}}) {
        forms::KeyStroke k = forms::keyForCharacter(c.ch);
        EXPECT_EQ(k.keyCode, c.code) << "U+" << std::hex << unsigned(c.ch);
        // Where there is no key the shift must be 0 too, so that a caller does not see a shift
        // state without a key.
        EXPECT_EQ(k.shift, c.code ? c.shift : 0) << "U+" << std::hex << unsigned(c.ch);
    }
}

TEST_F(Events, AnUntrappedErrorIsReportedAndEndsTheProgram) {
    form.C.onClick = [] { forms::raiseError(5, u"Invalid procedure call or argument"); };
    int afterPump = 0;
    // The failing click is delivered from inside this handler's DoEvents, so the error arises two
    // handlers deep, and ending the program has to leave both of them.
    form.P.onClick = [&] {
        backend.atPump(1, [&] { backend.click(form.C); });
        forms::DoEvents();
        ++afterPump;  // never reached: the program ended inside DoEvents
    };
    backend.click(form.P);
    // Stops the test if there is no box, since the next lines read the first one.
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].prompt, u"Run-time error 5: Invalid procedure call or argument");
    EXPECT_EQ(backend.messageBoxes[0].title, u"pelmora");
    EXPECT_EQ(afterPump, 0);
    // The click returns to the test normally: the end of the program shows as state in the run
    // time, with a failing exit status, and not as an exception passed on to the backend's caller.
    EXPECT_TRUE(rt.ended());
    EXPECT_EQ(rt.exitStatus(), 1);
    EXPECT_TRUE(backend.formDestroyed);
}

TEST_F(Events, AfterUnloadControlsStillWorkAndShowNothing) {
    int unloads = 0;
    form.onUnload = [&] { ++unloads; };
    rt.unload(form);
    // A second unload of the same form does nothing, so the Unload event is raised once.
    rt.unload(form);
    EXPECT_EQ(unloads, 1);
    int changes = 0;
    // Set after the unload, so it counts just the geometry changes that later code would still
    // send to the backend.
    backend.onGeometry = [&](forms::Control&) { ++changes; };
    form.P.setTop(5);
    form.A.setText(u"still works");
    form.B.setFocus();
    forms::MsgBox(u"hidden", forms::vbInformation, u"t");
    // Taken right before DoEvents and compared later: with the form gone, the call returns without
    // pumping the backend.
    int pumps = backend.pumps;
    forms::DoEvents();
    EXPECT_EQ(form.P.top(), 5);
    EXPECT_EQ(form.A.text(), u"still works");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(backend.messageBoxes.empty());
    EXPECT_EQ(backend.pumps, pumps);
    EXPECT_FALSE(win32::isWindow(form.hWnd()));
    // Input that arrives for the gone window raises nothing.
    form.log.clear();
    backend.click(form.C);
    backend.key('X');
    // A focus report from the window system may also come late, and must not raise GotFocus for a
    // control whose window is gone.
    backend.nativeFocus(&form.B);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(Events, NegativeSizesAreRefused) {
    // The refusal comes before the height is stored, so the value from the form's start, 100, is
    // still there.
    EXPECT_THROW(form.P.setHeight(-1), forms::RuntimeError);
    EXPECT_EQ(form.P.height(), 100);
}

}  // namespace
