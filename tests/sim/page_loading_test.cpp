/*
 * Drives the form's loadPage, history buttons and start-up against a simulated engine and backend,
 * then checks what reached them: requested addresses, message boxes, pointer changes and live
 * object counts. In the Started tests the program has already loaded its start page, so they look
 * at loads made after start, at the last call of a kind, or at differences from an earlier count.
 * A load does not return until its wait is over, so failures, poll counts and calls due in
 * mid-wait must be set up before loadPage is called.
 */
#include "browser/addresses.h"
#include "platform/webkit/com.h"
#include "tests/sim/fixture.h"

using namespace simtest;
namespace addr = browser::addresses;

namespace {

const std::u16string kMaker(addr::kMakerHome);
const std::u16string kBlockedMsg = u"Unable to load page :)";
const std::u16string kFailMsg = u"pelmora was unable to load the requested page.";

struct AddressCase {
    std::u16string typed;
    std::u16string requested;
    bool barWritten;  // the bar shows `requested` afterwards; otherwise it keeps its text
    bool blocked;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << '"' << utf8(c.typed) << '"'; }

class Addresses : public Started, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(Addresses, PrefixAndBlockedSiteRules) {
    const AddressCase& c = GetParam();
    // This text differs from every typed and requested address, so a bar left alone can be told
    // from one rewritten with the same address.
    f().Text1.setText(u"as typed");
    f().loadPage(c.typed, false);

    // Comparing the whole list also proves that one load took place: a blocked address is replaced
    // before the request, not requested first and then redirected.
    ASSERT_EQ(app.loadsAfterStart(), std::vector<std::u16string>{c.requested});
    EXPECT_EQ(f().Text1.text(), c.barWritten ? c.requested : u"as typed");
    if (c.blocked) {
        ASSERT_EQ(app.prompts(), std::vector<std::u16string>{kBlockedMsg});
        auto& box = app.backend.messageBoxes[0];
        EXPECT_EQ(box.title, u"Pelmora");
        EXPECT_EQ(box.style, forms::vbExclamation);
        // The box records the pointer as it was when shown. The hourglass here means that the
        // message comes up while the load is still under way, unlike the failure message, which
        // follows the return to the default pointer.
        EXPECT_EQ(box.pointer, forms::MousePointer::Hourglass);
    } else {
        EXPECT_TRUE(app.prompts().empty());
    }
    // Every load: the user agent before the request, cache policy 1, the long time-out.
    auto req = app.engine.callsOf("initWithURL").back();
    EXPECT_EQ(req.text, c.requested);
    EXPECT_EQ(req.cachePolicy, 1);
    EXPECT_EQ(req.timeout, 99000.0);
    auto load = app.engine.callsOf("loadRequest").back();
    EXPECT_EQ(load.cachePolicy, 1);
    EXPECT_EQ(load.timeout, 99000.0);
    EXPECT_EQ(app.engine.userAgent, addr::kUserAgent);
    // The check above compares the engine's copy with the same constant, so it would pass after an
    // accidental edit of that constant. The fixed length catches a dropped or added character.
    EXPECT_EQ(addr::kUserAgent.size(), 131u);
    EXPECT_EQ(app.backend.pointer, forms::MousePointer::Default);
    EXPECT_TRUE(f().mbNavigatedOnce);
    EXPECT_TRUE(f().mbViewExpanded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Addresses,
    ::testing::Values(
        AddressCase{u"", u"http://", true, false},
        AddressCase{u"a.b", u"http://a.b", true, false},
        AddressCase{u"http:/", u"http://http:/", true, false},
        AddressCase{u"http://", u"http://", false, false},
        AddressCase{u"HtTp://Example.COM/Page", u"HtTp://Example.COM/Page", false, false},
        AddressCase{u"https://secure.example/", u"http://https://secure.example/", true, false},
        AddressCase{u" http://x.example/", u"http:// http://x.example/", true, false},
        AddressCase{u"http://banned.exampl", u"http://banned.exampl", false, false},
        AddressCase{u"http://banned.example", kMaker, true, true},
        AddressCase{u"banned.example", kMaker, true, true},
        AddressCase{u"HTTP://BANNED.EXAMPLE/page", kMaker, true, true},
        AddressCase{u"http://x.example/?u=http://Banned.Example", kMaker, true, true}));

// Three pairs are expected from two calls because the first pair belongs to the start page's load.
TEST_F(Started, UserAgentIsSetBeforeEveryRequestIsHandedOver) {
    f().loadPage(u"http://a.example/", false);
    f().loadPage(u"http://b.example/", false);
    std::vector<std::string> order;
    for (auto& c : app.engine.calls)
        if (c.op == "setCustomUserAgent" || c.op == "loadRequest") order.push_back(c.op);
    EXPECT_EQ(order, (std::vector<std::string>{"setCustomUserAgent", "loadRequest", "setCustomUserAgent",
                                               "loadRequest", "setCustomUserAgent", "loadRequest"}));
}

// Any failing operation: default pointer, then the message; nothing else moves.
class FailingOperation : public Started, public ::testing::WithParamInterface<std::string> {};

TEST_P(FailingOperation, TakesTheErrorPath) {
    // The failure is armed after start-up, so it strikes the load below and not the start page's.
    app.engine.fail(GetParam(), com::E_FAIL, 1);
    forms::Control* focusBefore = app.runtime.focus();
    long objectsBefore = webkit::liveObjects();
    f().Text1.setText(u"kept");
    f().loadPage(u"example.org", false);

    EXPECT_EQ(app.prompts(), std::vector<std::u16string>{kFailMsg});
    auto& box = app.backend.messageBoxes.back();
    EXPECT_EQ(box.title, u"pelmora");
    EXPECT_EQ(box.style, forms::vbExclamation);
    EXPECT_EQ(box.pointer, forms::MousePointer::Default);
    EXPECT_EQ(app.backend.pointer, forms::MousePointer::Default);
    EXPECT_EQ(app.runtime.focus(), focusBefore);
    // A load that succeeds sets both flags, so finding them clear shows that the closing steps
    // were skipped.
    EXPECT_FALSE(f().mbNavigatedOnce);
    EXPECT_FALSE(f().mbViewExpanded);
    EXPECT_EQ(f().Picture1.top(), 210);
    // This holds even when createRequest fails, so the bar is written before the first of these
    // engine operations.
    EXPECT_EQ(f().Text1.text(), u"http://example.org");  // what the prefix rule wrote stays
    EXPECT_EQ(webkit::liveObjects(), objectsBefore);      // the request was released
    EXPECT_EQ(com::liveStrings(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, FailingOperation,
                         ::testing::Values("createRequest", "initWithURL", "setCustomUserAgent", "mainFrame",
                                           "loadRequest", "isLoading"));

// The failure comes at loadRequest, by which time the blocked message has been shown and the bar
// rewritten. The error path undoes neither.
TEST_F(Started, BlockedAddressWithAFailureShowsBothMessagesInOrder) {
    app.engine.fail("loadRequest", com::E_FAIL, 1);
    f().loadPage(u"http://banned.example", false);
    EXPECT_EQ(app.prompts(), (std::vector<std::u16string>{kBlockedMsg, kFailMsg}));
    EXPECT_EQ(f().Text1.text(), kMaker);
}

TEST_F(Started, AFetchThatFailsInTheEngineIsNoError) {
    // The engine stops loading at once: no message, the closing steps run.
    app.engine.pollsQueue = {0};
    // With no busy polls queued, the first poll already finds the view stopped. Focus then moves
    // to Command1, which the error path would have left undone.
    f().loadPage(u"http://unreachable.example/", false);
    EXPECT_TRUE(app.prompts().empty());
    EXPECT_TRUE(f().mbNavigatedOnce);
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
}

TEST_F(Started, WaitPumpsEventsUntilTheViewStops) {
    app.engine.pollsQueue = {5};
    int pumpsBefore = app.backend.pumps;
    f().loadPage(u"http://a.example/", false);
    // Five busy polls give five pumps, and the sixth poll ends the wait without one. An exact 5
    // also means that the closing steps pump no events.
    EXPECT_EQ(app.backend.pumps - pumpsBefore, 5);
}

TEST_F(Started, NestedLoadsCloseInnermostFirst) {
    // The outer load takes the 3 and the inner one the 2. The inner load starts at the outer's
    // first pump, so it runs to its end inside the outer's wait.
    app.engine.pollsQueue = {3, 2};
    app.backend.pointerChanges.clear();
    std::vector<std::string> closing;
    app.backend.atPump(1, [&] {
        f().loadPage(u"http://inner.example/", false);
        closing.push_back("inner returned");
    });
    f().loadPage(u"http://outer.example/", false);
    closing.push_back("outer returned");

    EXPECT_EQ(app.loadsAfterStart(),
              (std::vector<std::u16string>{u"http://outer.example/", u"http://inner.example/"}));
    EXPECT_EQ(closing, (std::vector<std::string>{"inner returned", "outer returned"}));
    using P = forms::MousePointer;
    EXPECT_EQ(app.backend.pointerChanges, (std::vector<P>{P::Hourglass, P::Hourglass, P::Default, P::Default}));
    // The outer wait polls once more after the inner load and finds the view stopped.
    auto& calls = app.engine.calls;
    ASSERT_GE(calls.size(), 2u);
    // Counting from the last loadRequest, the inner one, leaves out the outer's busy poll that
    // came before it.
    size_t lastLoad = 0;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == "loadRequest") lastLoad = i;
    int polls = 0;
    for (size_t i = lastLoad + 1; i < calls.size(); ++i) polls += calls[i].op == "isLoading";
    EXPECT_EQ(polls, 2 + 1 + 1);  // the inner's two busy polls, its last, the outer's last
}

TEST_F(Started, StartPageLoadDuringItsOwnWaitStillSlidesTheNestedOne) {
    // A separate App is needed because the nested load must be scheduled before start() runs the
    // start page's wait.
    App fresh;
    fresh.engine.pollsQueue = {3, 1};
    fresh.backend.atPump(1, [&] { fresh.f().loadPage(u"http://during.example/", false); });
    fresh.start();
    // The nested load slid the view up and set the flag; the set-up then slid it down.
    EXPECT_TRUE(fresh.f().mbNavigatedOnce);
    EXPECT_FALSE(fresh.f().mbViewExpanded);
    EXPECT_EQ(fresh.f().Picture1.top(), 210);
}

TEST(Objects, StartUpKeepsOnlyTheView) {
    long before = webkit::liveObjects();
    App app;
    app.start();
    EXPECT_EQ(webkit::liveObjects(), before + 1);
}

TEST(Objects, UnloadReleasesTheView) {
    long before = webkit::liveObjects();
    App app;
    app.start();
    app.backend.click(app.f().Image1);
    // The App is still alive when the count is taken, so the release comes from the unload and not
    // from its destructor.
    ASSERT_TRUE(app.f().unloaded());
    EXPECT_FALSE(app.f().moWebView);
    EXPECT_EQ(webkit::liveObjects(), before);
}

TEST_F(Started, RequestsAndStringsAreReleased) {
    long objects = webkit::liveObjects();
    for (int i = 0; i < 5; ++i) f().loadPage(u"http://a.example/", false);
    // Failing at isLoading covers a request that has already been handed over, beside the five
    // loads that end normally.
    app.engine.fail("isLoading", com::E_FAIL, 1);
    f().loadPage(u"http://b.example/", false);
    EXPECT_EQ(webkit::liveObjects(), objects);
    EXPECT_EQ(com::liveStrings(), 0);
}

TEST_F(Started, AnyTextGoesThroughWithoutACrash) {
    std::u16string control;
    // The string begins with a null character, so the address must be carried by length and not
    // cut at the first null.
    for (char16_t c = 0; c < 32; ++c) control += c;
    std::u16string surrogates = {0xD800, u'a', 0xDC00, 0xDFFF, 0xD83D};
    std::u16string huge(1 << 20, u'x');
    // The last string holds characters that are awkward for comparisons ignoring case:
    // lower-casing U+212A gives a plain "k", and U+0130 can grow to two characters.
    for (const std::u16string& s : {control, surrogates, huge, std::u16string(u"\uFFFF\u0130\u212A")}) {
        f().loadPage(s, false);
        EXPECT_EQ(app.engine.loadedURLs().back(), u"http://" + s);
    }
    EXPECT_TRUE(app.prompts().empty());
}

// Back and forward go straight to the engine, unless a panel other than the keyboard is up.
struct HistoryBlock {
    bool browser::MainForm::*flag;
    const char* name;
};

TEST_F(Started, BackAndForwardAreRefusedWhileAPanelIsUp) {
    f().loadPage(u"http://a.example/", false);
    f().loadPage(u"http://b.example/", false);
    f().Text1.setText(u"bar");
    for (HistoryBlock b : {HistoryBlock{&browser::MainForm::mbAddFavsShown, "editor"},
                           HistoryBlock{&browser::MainForm::mbActionSheetShown, "sheet"},
                           HistoryBlock{&browser::MainForm::mbChooseFavsShown, "chooser"}}) {
        // Only the flag is set and no panel is raised, so the refusal depends on the flag alone.
        f().*b.flag = true;
        size_t calls = app.engine.calls.size();
        app.backend.click(f().imgBack);
        app.backend.click(f().imgForward);
        EXPECT_EQ(app.engine.calls.size(), calls) << b.name;
        f().*b.flag = false;
    }
    f().mbKeyboardShown = true;
    app.backend.click(f().imgBack);
    // The start page is entry 0 and the two loads are entries 1 and 2, so one step back from 2
    // gives 1.
    EXPECT_EQ(app.engine.historyIndex, 1);
    app.backend.click(f().imgForward);
    EXPECT_EQ(app.engine.historyIndex, 2);
    // At the end of the history the answer is ignored.
    app.backend.click(f().imgForward);
    EXPECT_EQ(app.engine.historyIndex, 2);
    EXPECT_TRUE(app.prompts().empty());
    EXPECT_EQ(f().Text1.text(), u"bar");
    EXPECT_EQ(app.backend.pointerChanges.back(), forms::MousePointer::Default);
}

TEST_F(Started, AFailingHistoryStepIsUntrappedAndEndsTheProgram) {
    app.engine.fail("goBack");
    app.backend.click(f().imgBack);
    ASSERT_EQ(app.prompts().size(), 1u);
    // The number is E_FAIL, 0x80004005, read as a signed 32-bit value.
    EXPECT_EQ(app.prompts()[0], u"Run-time error -2147467259: Automation error");
    EXPECT_EQ(app.backend.messageBoxes[0].title, u"pelmora");
    EXPECT_TRUE(app.runtime.ended());
    EXPECT_EQ(app.runtime.exitStatus(), 1);
    EXPECT_TRUE(f().unloaded());
}

TEST(HomeButton, DuringAWaitEndsTheProgramAndShowsNothingAgain) {
    long objectsBefore = webkit::liveObjects();
    App app;
    // With this many busy polls the load cannot finish by itself within the test, so it is the
    // click that ends the wait.
    app.engine.pollsPerLoad = 1000000;
    int geometryAfterUnload = 0;
    app.backend.atPump(3, [&] {
        app.backend.click(app.f().Image1);
        // The hook is installed after the click has unloaded the form, so it counts only changes
        // that would reach the backend afterwards.
        app.backend.onGeometry = [&](forms::Control&) { ++geometryAfterUnload; };
    });
    int status = app.runtime.run(app.f());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(app.f().unloaded());
    EXPECT_TRUE(app.backend.formDestroyed);
    EXPECT_EQ(geometryAfterUnload, 0);
    EXPECT_TRUE(app.backend.messageBoxes.empty());
    // The set-up's last step still ran on the control objects.
    EXPECT_EQ(app.f().Picture1.top(), 210);
    // The wait ended at its next poll, the view answering that it had stopped;
    // the load's own reference was the view's last.
    EXPECT_LT(app.backend.pumps, 10);
    EXPECT_EQ(app.engine.callsOf("isLoading").size(), 4u);  // three before the click, one after
    EXPECT_EQ(webkit::liveObjects(), objectsBefore);
}

}  // namespace
