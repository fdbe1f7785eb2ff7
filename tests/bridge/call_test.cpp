// A call of the bridge's initWithFrame reaches the view's own initWithFrame with
// the caller's arguments and brings its status back unchanged.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "browser/asm.h"
#include "tests/bridge/fake_view.h"
#include "tests/bridge/raw_call.h"

namespace bridge_test {
namespace {

using browser::ASM;
using browser::Module1::theASM;

const com::BStr gFrameName(u"frame");
const com::BStr gGroupName(u"group");

struct CallCase {
    const char* what;
    win32::RECT frame;
    com::BSTR frameName;
    com::BSTR groupName;
    com::HRESULT answer;
};

std::vector<CallCase> callCases() {
    return {
        {"the first activation's call", {0, 0, 341, 415}, nullptr, nullptr, com::S_OK},
        {"both names", {0, 0, 341, 415}, gFrameName.get(), gGroupName.get(), com::S_OK},
        {"group name only", {0, 0, 341, 415}, nullptr, gGroupName.get(), com::S_OK},
        {"negative and extreme edges", {-1, INT32_MIN, INT32_MAX, -415}, gFrameName.get(), nullptr, com::S_OK},
        {"failure", {0, 0, 341, 415}, nullptr, nullptr, com::E_FAIL},
        {"most negative failure", {0, 0, 341, 415}, nullptr, nullptr, INT32_MIN},
        {"positive success", {0, 0, 341, 415}, nullptr, nullptr, com::S_FALSE},
        {"largest success", {0, 0, 341, 415}, nullptr, nullptr, INT32_MAX},
    };
}

void expectReceived(const FakeView& view, const CallCase& c) {
    EXPECT_EQ(view.calls, 1);
    EXPECT_EQ(view.self, &view);
    EXPECT_EQ(view.frame.left, c.frame.left);
    EXPECT_EQ(view.frame.top, c.frame.top);
    EXPECT_EQ(view.frame.right, c.frame.right);
    EXPECT_EQ(view.frame.bottom, c.frame.bottom);
    // The very pointers: no copies, no conversion.
    EXPECT_EQ(view.frameName, c.frameName);
    EXPECT_EQ(view.groupName, c.groupName);
}

void** firstWord(ASM* object) { return *reinterpret_cast<void***>(object); }

// The method the main window calls, and a plain call through entry 7 of the
// object's first word, as any client of the component makes it.
com::HRESULT viaMethod(ASM* a, FakeView& v, const CallCase& c) {
    return a->initWithFrame(&v, c.frame.left, c.frame.top, c.frame.right, c.frame.bottom, c.frameName, c.groupName);
}
com::HRESULT viaEntry7(ASM* a, FakeView& v, const CallCase& c) {
    auto entry = reinterpret_cast<ASM::InitWithFrameEntry>(firstWord(a)[7]);
    return entry(a, &v, c.frame.left, c.frame.top, c.frame.right, c.frame.bottom, c.frameName, c.groupName);
}

TEST(BridgeCall, ReachesTheViewWithTheCallersArgumentsAndBringsItsStatusBack) {
    struct Caller {
        const char* what;
        com::HRESULT (*call)(ASM*, FakeView&, const CallCase&);
    };
    for (const Caller& caller : {Caller{"method", viaMethod}, Caller{"entry 7", viaEntry7}}) {
        for (const CallCase& c : callCases()) {
            SCOPED_TRACE(std::string(caller.what) + ": " + c.what);
            FakeView view;
            view.answer = c.answer;
            EXPECT_EQ(caller.call(theASM(), view, c), c.answer);
            expectReceived(view, c);
        }
    }
}

TEST(BridgeCall, LeavesTheCallersStackBalanced) {
#if !defined(__i386__)
    GTEST_SKIP() << "only 32-bit x86 runs the forwarder's bytes; elsewhere entry 7 is an ordinary function";
#else
    ASM* a = theASM();
    for (const CallCase& c : callCases()) {
        SCOPED_TRACE(c.what);
        FakeView view;
        view.answer = c.answer;
        webkit::IWebView* v = &view;
        RawResult r = rawStdcall(firstWord(a)[7], {word(a), word(v), uint32_t(c.frame.left), uint32_t(c.frame.top),
                                                   uint32_t(c.frame.right), uint32_t(c.frame.bottom),
                                                   word(c.frameName), word(c.groupName)});
        EXPECT_EQ(r.espDrift, 0) << "the 8 pushed words should all be gone";
        EXPECT_EQ(r.status, c.answer);
        expectReceived(view, c);
    }
#endif
}

// The forwarder drops a word, which moves the view's stack by 4 bytes from where
// the caller aligned it; the method must make up for that.
TEST(BridgeCall, ViewGetsTheStackAlignmentOfADirectCall) {
#if !defined(__i386__)
    GTEST_SKIP() << "elsewhere the compiler makes the call to the view";
#else
    FakeView direct;
    webkit::IWebView* volatile opaque = &direct;  // a real virtual call, not an inlined one
    opaque->initWithFrame(win32::RECT{0, 0, 341, 415}, nullptr, nullptr);
    FakeView bridged;
    theASM()->initWithFrame(&bridged, 0, 0, 341, 415, nullptr, nullptr);
    ASSERT_EQ(bridged.calls, 1);
    EXPECT_EQ(bridged.frameAddress % 16, direct.frameAddress % 16);
#endif
}

}  // namespace
}  // namespace bridge_test
