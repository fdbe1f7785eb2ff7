// setWindowIcon: which windows get which icons, through which calls in which order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/win32/call_trace.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window.h"
#include "skin/skin.h"
#include "tests/sim/fixture.h"
#include "tests/support/sequence.h"

namespace {

using seqtest::Table;
using win32::HWND;

// Windows with owners and no host, traced while setWindowIcon runs.
class IconCalls : public ::testing::Test {
protected:
    void TearDown() override {
        win32::setCallTrace(nullptr);
        for (HWND h : made) win32::destroyWindow(h);
    }
    HWND window(const std::string& name, HWND owner = nullptr) {
        HWND h = win32::createWindow(nullptr, owner);
        made.push_back(h);
        names[reinterpret_cast<intptr_t>(h)] = name;
        return h;
    }
    std::vector<std::string> run(HWND h, const std::u16string& group, bool setAsAppIcon) {
        names[reinterpret_cast<intptr_t>(forms::App::hInstance())] = "hInst";
        names[0] = "0";
        std::vector<win32::TracedCall> calls;
        win32::setCallTrace([&](const win32::TracedCall& c) { calls.push_back(c); });
        skin::modIcon::setWindowIcon(h, group, setAsAppIcon);
        win32::setCallTrace(nullptr);
        std::vector<std::string> out;
        for (auto& c : calls) {
            const auto& a = c.args;
            if (c.function == "GetWindow")
                out.push_back("GetWindow(" + name(a[0]) + "," + std::to_string(a[1]) + ") = " + name(c.result));
            else if (c.function == "GetSystemMetrics")
                out.push_back("GetSystemMetrics(" + std::to_string(a[0]) + ") = " + std::to_string(c.result));
            else if (c.function == "LoadImageA") {
                if (c.result) names.emplace(c.result, "icon" + std::to_string(a[2]));
                out.push_back("LoadImageA(" + name(a[0]) + "," + c.text + "," + std::to_string(a[1]) + "," +
                              std::to_string(a[2]) + "," + std::to_string(a[3]) + "," + std::to_string(a[4]) +
                              ") = " + name(c.result));
            } else if (c.function == "SendMessageA")
                out.push_back("SendMessageA(" + name(a[0]) + "," + std::to_string(a[1]) + "," + std::to_string(a[2]) +
                              "," + name(a[3]) + ")");
        }
        return out;
    }
    std::string name(intptr_t h) {
        auto it = names.find(h);
        return it == names.end() ? "?" : it->second;
    }
    std::vector<HWND> made;
    std::map<intptr_t, std::string> names;
};

// 0x80 is WM_SETICON, 1 ICON_BIG and 0 ICON_SMALL; 1 IMAGE_ICON, 32768 LR_SHARED.
const Table kLoadsBig{"GetSystemMetrics(11) = 32", "GetSystemMetrics(12) = 32",
                                         "LoadImageA(hInst,AAA,1,32,32,32768) = icon32"};
const Table kLoadsSmall{"GetSystemMetrics(49) = 16", "GetSystemMetrics(50) = 16",
                                           "LoadImageA(hInst,AAA,1,16,16,32768) = icon16"};

Table join(std::initializer_list<Table> parts) {
    Table out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(IconCalls, WithoutTheFlagOnlyTheWindowAndNoOwnerLookUp) {
    HWND top = window("top");
    HWND h = window("h", top);
    static const Table expected =
        join({kLoadsBig, {"SendMessageA(h,128,1,icon32)"}, kLoadsSmall, {"SendMessageA(h,128,0,icon16)"}});
    EXPECT_SEQUENCE(run(h, u"AAA", false), expected);
    EXPECT_EQ(win32::windowIcon(top, win32::ICON_BIG), nullptr);
    EXPECT_EQ(win32::windowIcon(top, win32::ICON_SMALL), nullptr);
}

TEST_F(IconCalls, WithoutAnOwnerTheWindowGetsEachIconTwice) {
    HWND h = window("h");
    static const Table expected =
        join({{"GetWindow(h,4) = 0"}, kLoadsBig, {"SendMessageA(h,128,1,icon32)", "SendMessageA(h,128,1,icon32)"},
              kLoadsSmall, {"SendMessageA(h,128,0,icon16)", "SendMessageA(h,128,0,icon16)"}});
    EXPECT_SEQUENCE(run(h, u"AAA", true), expected);
}

TEST_F(IconCalls, OnlyTheLastOwnerOfTheChainGetsThemBesidesTheWindow) {
    HWND top = window("top");
    HWND middle = window("middle", top);
    HWND h = window("h", middle);
    static const Table expected =
        join({{"GetWindow(h,4) = middle", "GetWindow(middle,4) = top", "GetWindow(top,4) = 0"}, kLoadsBig,
              {"SendMessageA(top,128,1,icon32)", "SendMessageA(h,128,1,icon32)"}, kLoadsSmall,
              {"SendMessageA(top,128,0,icon16)", "SendMessageA(h,128,0,icon16)"}});
    EXPECT_SEQUENCE(run(h, u"AAA", true), expected);
    for (HWND w : {top, h}) {
        const win32::IconImage* big = win32::iconImage(win32::windowIcon(w, win32::ICON_BIG));
        const win32::IconImage* small = win32::iconImage(win32::windowIcon(w, win32::ICON_SMALL));
        ASSERT_NE(big, nullptr);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(big->width, 32);
        EXPECT_EQ(small->width, 16);
    }
    EXPECT_EQ(win32::windowIcon(middle, win32::ICON_BIG), nullptr);
    EXPECT_EQ(win32::windowIcon(middle, win32::ICON_SMALL), nullptr);
}

TEST_F(IconCalls, AnUnknownGroupSendsNullIcons) {
    HWND h = window("h");
    skin::modIcon::setWindowIcon(h, u"AAA", false);
    ASSERT_NE(win32::windowIcon(h, win32::ICON_BIG), nullptr);
    static const Table expected{"GetSystemMetrics(11) = 32", "GetSystemMetrics(12) = 32",
                                "LoadImageA(hInst,NOPE,1,32,32,32768) = 0", "SendMessageA(h,128,1,0)",
                                "GetSystemMetrics(49) = 16", "GetSystemMetrics(50) = 16",
                                "LoadImageA(hInst,NOPE,1,16,16,32768) = 0", "SendMessageA(h,128,0,0)"};
    EXPECT_SEQUENCE(run(h, u"NOPE", false), expected);
    // The window is left without icons: the platform shows its default.
    EXPECT_EQ(win32::windowIcon(h, win32::ICON_BIG), nullptr);
    EXPECT_EQ(win32::windowIcon(h, win32::ICON_SMALL), nullptr);
}

TEST(SkinIconStartUp, MainWindowCarriesTheGroupsBigAndSmallIcons) {
    simtest::App app;
    app.start();
    win32::HICON big = win32::windowIcon(app.f().hWnd(), win32::ICON_BIG);
    win32::HICON small = win32::windowIcon(app.f().hWnd(), win32::ICON_SMALL);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(win32::iconImage(big)->width, 32);
    EXPECT_EQ(win32::iconImage(small)->width, 16);
    // The window has no owner, so it is its own owner: each icon reaches the backend twice.
    const std::vector<std::pair<win32::WPARAM, win32::HICON>> expected{
        {win32::ICON_BIG, big}, {win32::ICON_BIG, big}, {win32::ICON_SMALL, small}, {win32::ICON_SMALL, small}};
    EXPECT_EQ(app.backend.iconsSet, expected);
}

}  // namespace
