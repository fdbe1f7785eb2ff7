// The hooked window procedure: the zones of the hit test, what passes through
// unchanged, failing steps, and the hook's removal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/error.h"
#include "platform/win32/window.h"
#include "skin/skin.h"
#include "tests/sim/fixture.h"

namespace {

using win32::HTCAPTION;
using win32::HTCLIENT;
using win32::LPARAM;
using win32::LRESULT;
using win32::WPARAM;

// The procedure before the hook, replaced by one that answers what a test asks.
struct Message {
    win32::HWND hWnd;
    win32::UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Message> gReceived;
LRESULT gAnswer = HTCLIENT;
LRESULT CALLBACK earlierProc(win32::HWND h, win32::UINT msg, WPARAM wp, LPARAM lp) {
    gReceived.push_back({h, msg, wp, lp});
    return gAnswer;
}

class WindowProc : public simtest::Started {
protected:
    void SetUp() override {
        simtest::Started::SetUp();
        gReceived.clear();
        gAnswer = HTCLIENT;
        skin::Module2::prevWndProc = reinterpret_cast<win32::LONG_PTR>(&earlierProc);
        placeTop(136);
    }
    void TearDown() override {
        app.backend.onGeometry = nullptr;
        browser::Form1 = &f();
    }
    void placeTop(int top) {
        f().setTopTwips(float(top * 15));
        win32::RECT r{};
        win32::GetWindowRect(f().hWnd(), &r);
        ASSERT_EQ(r.top, top);
        windowTop = r.top;
    }

    struct Outcome {
        LRESULT answer;
        std::optional<bool> slidTo;  // the state a slide left, if one ran
    };
    // Puts the view in the given state, then a hit test dy pixels below the window's top.
    Outcome hitAt(int dy, int x, bool expanded) {
        f().expandCollapseView(expanded);
        int moves = 0;
        app.backend.onGeometry = [&](forms::Control& c) { moves += &c == &f().Picture1; };
        LRESULT answer = app.backend.pointerAt(x, windowTop + dy);
        app.backend.onGeometry = nullptr;
        return {answer, moves ? std::optional<bool>(f().mbViewExpanded) : std::nullopt};
    }
    int windowTop = 0;
};

constexpr std::optional<bool> kNone = std::nullopt;
constexpr std::optional<bool> kDown = false;
constexpr std::optional<bool> kUp = true;

TEST_F(WindowProc, ZonesFromTheWindowsTop) {
    struct Case {
        int dy;
        bool expanded;
        std::optional<bool> slide;
        LRESULT answer;
    } cases[] = {
        {-1, true, kNone, HTCLIENT},   // above the window: no zone
        {-1, false, kNone, HTCLIENT},
        {0, true, kDown, HTCAPTION},   // the top row: slide down and drag
        {0, false, kNone, HTCAPTION},
        {40, true, kDown, HTCAPTION},
        {41, true, kNone, HTCAPTION},
        {41, false, kNone, HTCAPTION},
        {160, true, kNone, HTCAPTION},
        {160, false, kNone, HTCAPTION},
        {161, true, kNone, HTCLIENT},
        {161, false, kNone, HTCLIENT},
        {220, false, kNone, HTCLIENT},  // the slide-up bound is strict
        {220, true, kNone, HTCLIENT},
        {221, false, kUp, HTCLIENT},
        {221, true, kNone, HTCLIENT},
        {700, false, kUp, HTCLIENT},
    };
    // Above the primary monitor (negative y), at its top edge, and below it; x plays no part.
    for (int top : {136, 0, -100, -300}) {
        placeTop(top);
        for (int x : {-32768, -1, 0, 200, 32767})
            for (const Case& c : cases) {
                SCOPED_TRACE("top " + std::to_string(top) + ", x " + std::to_string(x) + ", top + " +
                             std::to_string(c.dy) + (c.expanded ? ", expanded" : ", collapsed"));
                Outcome o = hitAt(c.dy, x, c.expanded);
                EXPECT_EQ(o.answer, c.answer);
                EXPECT_EQ(o.slidTo, c.slide);
            }
    }
}

TEST_F(WindowProc, TheHitTestReachesTheEarlierProcedureUnchangedAndFirst) {
    f().expandCollapseView(true);
    bool receivedBeforeSlide = false;
    app.backend.onGeometry = [&](forms::Control&) {
        if (gReceived.size() == 1) receivedBeforeSlide = true;
    };
    LPARAM lp = win32::MAKELPARAM(-7, windowTop + 10);
    win32::SendMessageA(f().hWnd(), win32::WM_NCHITTEST, 0x55, lp);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].hWnd, f().hWnd());
    EXPECT_EQ(gReceived[0].msg, win32::WM_NCHITTEST);
    EXPECT_EQ(gReceived[0].wParam, 0x55u);
    EXPECT_EQ(gReceived[0].lParam, lp);
    EXPECT_TRUE(receivedBeforeSlide) << "the slide ran before the earlier procedure had the message";
}

TEST_F(WindowProc, AnswersOtherThanClientAreaStayInTheDragZone) {
    for (LRESULT other : {win32::HTNOWHERE, HTCAPTION, win32::HTTRANSPARENT, win32::HTERROR, LRESULT(3),
                          LRESULT(17), LRESULT(0x12345)}) {
        SCOPED_TRACE(other);
        gAnswer = other;
        EXPECT_EQ(hitAt(0, 200, false).answer, other);
        EXPECT_EQ(hitAt(100, 200, false).answer, other);
    }
}

TEST_F(WindowProc, OtherMessagesPassThroughUnchanged) {
    // A position in the slide-down zone, on messages that are no hit test: nothing slides.
    LPARAM inZone = win32::MAKELPARAM(200, windowTop);
    struct {
        win32::UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {win32::WM_SETICON, win32::ICON_BIG, 0},
        {0x0000, 0, 0},
        {0x0001, 7, inZone},
        {0x0200, 1, inZone},  // pointer motion carries a position too
        {win32::WM_NCHITTEST - 1, 2, inZone},
        {win32::WM_NCHITTEST + 1, 3, inZone},
    };
    gAnswer = HTCLIENT;
    for (auto& c : cases) {
        SCOPED_TRACE(c.msg);
        f().expandCollapseView(true);
        gReceived.clear();
        int moves = 0;
        app.backend.onGeometry = [&](forms::Control&) { ++moves; };
        LRESULT answer = win32::SendMessageA(f().hWnd(), c.msg, c.wParam, c.lParam);
        app.backend.onGeometry = nullptr;
        EXPECT_EQ(answer, HTCLIENT);  // no drag rule either
        ASSERT_EQ(gReceived.size(), 1u);
        EXPECT_EQ(gReceived[0].msg, c.msg);
        EXPECT_EQ(gReceived[0].wParam, c.wParam);
        EXPECT_EQ(gReceived[0].lParam, c.lParam);
        EXPECT_EQ(moves, 0);
        EXPECT_TRUE(f().mbViewExpanded);
    }
}

TEST_F(WindowProc, AFailingSlideIsSkippedAndTheNextStepRuns) {
    struct {
        int dy;
        bool expanded;
        LRESULT answer;
    } cases[] = {{0, true, HTCAPTION}, {40, true, HTCAPTION}, {221, false, HTCLIENT}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.dy);
        f().expandCollapseView(c.expanded);
        int steps = 0;
        // The slide fails at its third step.
        app.backend.onGeometry = [&](forms::Control& ctl) {
            if (&ctl == &f().Picture1 && ++steps == 3) forms::raiseError(380, u"Invalid property value");
        };
        LRESULT answer = 0;
        EXPECT_NO_THROW(answer = app.backend.pointerAt(200, windowTop + c.dy));
        app.backend.onGeometry = nullptr;
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(f().mbViewExpanded, c.expanded);  // the slide ended where it failed
        EXPECT_FALSE(app.runtime.ended());
        EXPECT_TRUE(app.backend.messageBoxes.empty());
    }
}

TEST_F(WindowProc, WithoutTheWindowObjectEveryStepFailsAndTheAnswerStands) {
    browser::Form1 = nullptr;
    struct {
        int dy;
        LRESULT answer;
    } cases[] = {{0, HTCAPTION}, {40, HTCAPTION}, {100, HTCAPTION}, {221, HTCLIENT}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.dy);
        LRESULT answer = 0;
        EXPECT_NO_THROW(answer = app.backend.pointerAt(200, windowTop + c.dy));
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(WindowProc, IgnoredRequestsAreAskedAgainAndMoveNothing) {
    f().expandCollapseView(true);
    f().mbAddressFocused = true;
    for (int i = 0; i < 3; ++i) {
        Outcome o = hitAt(0, 200, true);
        EXPECT_EQ(o.answer, HTCAPTION);
        EXPECT_EQ(o.slidTo, kNone);
    }
    EXPECT_TRUE(f().mbViewExpanded);
    EXPECT_EQ(f().Picture1.top(), 152);
    f().mbAddressFocused = false;
    EXPECT_EQ(hitAt(0, 200, true).slidTo, kDown);
}

// The window's procedure, read by swapping it out and back.
win32::LONG_PTR currentProc(win32::HWND h) {
    win32::LONG_PTR p = win32::SetWindowLongA(h, win32::GWL_WNDPROC, 0);
    win32::SetWindowLongA(h, win32::GWL_WNDPROC, p);
    return p;
}

TEST(SkinWindowProcHook, UnloadPutsTheEarlierProcedureBackAndClearsIt) {
    simtest::App app;
    app.start();
    auto& f = app.f();
    win32::HWND h = f.hWnd();
    const win32::LONG_PTR earlier = skin::Module2::prevWndProc;
    ASSERT_NE(earlier, 0);
    EXPECT_EQ(currentProc(h), reinterpret_cast<win32::LONG_PTR>(&skin::Module2::skinWindowProc));
    win32::RECT r{};
    win32::GetWindowRect(h, &r);
    EXPECT_EQ(app.backend.pointerAt(r.left + 192, r.top + 100), HTCAPTION);

    f.Form_Unload();
    EXPECT_EQ(skin::Module2::prevWndProc, 0);
    EXPECT_EQ(currentProc(h), earlier);
    EXPECT_EQ(app.backend.pointerAt(r.left + 192, r.top + 100), HTCLIENT);  // no drag without the hook
    f.Form_Unload();  // a second time finds nothing to restore
    EXPECT_EQ(currentProc(h), earlier);
}

TEST(SkinWindowProcHook, UnloadWithoutAnEarlierProcedureLeavesTheHook) {
    simtest::App app;
    app.start();
    skin::Module2::prevWndProc = 0;
    app.f().Form_Unload();
    EXPECT_EQ(currentProc(app.f().hWnd()), reinterpret_cast<win32::LONG_PTR>(&skin::Module2::skinWindowProc));
}

TEST(SkinWindowProcHook, TheHomeButtonUnloadsAndUnhooks) {
    simtest::App app;
    app.start();
    ASSERT_NE(skin::Module2::prevWndProc, 0);
    app.backend.click(app.f().Image1);
    EXPECT_TRUE(app.f().unloaded());
    EXPECT_EQ(skin::Module2::prevWndProc, 0);
}

TEST(SkinHiWord, SignedHighWord) {
    struct {
        uint32_t value;
        int16_t hi;
    } cases[] = {{0x00000000u, 0}, {0x0001FFFFu, 1}, {0x7FFF0000u, 32767}, {0x8000FFFFu, -32768},
                 {0xFF9C0005u, -100}, {0xFFFFFFFFu, -1}};
    for (auto& c : cases) EXPECT_EQ(skin::Module2::hiWord(int32_t(c.value)), c.hi) << std::hex << c.value;
}

}  // namespace
