// The window's region cut from a picture: the program's mask against a count of
// its own, and small pictures that show each rule of the scan.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/picture.h"
#include "platform/forms/runtime.h"
#include "platform/sim/sim_backend.h"
#include "platform/win32/call_trace.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window.h"
#include "skin/skin.h"
#include "tests/sim/fixture.h"
#include "tests/support/sequence.h"

namespace {

using win32::COLORREF;
using win32::RECT;
using win32::RGB;

bool same(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const RECT& p, const RECT& q) {
        return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
    });
}

std::string show(const std::vector<RECT>& rects) {
    std::string s;
    for (const RECT& r : rects)
        s += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
             std::to_string(r.bottom) + ")";
    return s.empty() ? "none" : s;
}

struct Pixels {
    int width = 0, height = 0;
    std::vector<COLORREF> px;
    COLORREF at(int x, int y) const { return px[size_t(y) * size_t(width) + size_t(x)]; }
};

// The mask decoded from the bitmap's bytes by hand, without the picture loader.
Pixels decodeMask() {
    std::string b = forms::resourceBytes("mask.bmp");
    auto u8 = [&](size_t i) { return uint32_t(uint8_t(b.at(i))); };
    auto le32 = [&](size_t i) { return u8(i) | u8(i + 1) << 8 | u8(i + 2) << 16 | u8(i + 3) << 24; };
    Pixels p;
    p.width = int(le32(18));
    p.height = int(le32(22));
    size_t offset = le32(10), stride = (size_t(p.width) * 3 + 3) & ~size_t(3);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            size_t at = offset + stride * size_t(p.height - 1 - y) + 3 * size_t(x);
            p.px.push_back(RGB(uint8_t(u8(at + 2)), uint8_t(u8(at + 1)), uint8_t(u8(at))));
        }
    return p;
}

// Every pixel of the picture is inside the region exactly when it differs from
// pixel (0, 0); and nothing outside the picture is.
void expectCoversExactlyTheDrawing(const cairo_region_t* region, const Pixels& p) {
    ASSERT_NE(region, nullptr);
    int wrong = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (bool(cairo_region_contains_point(region, x, y)) != (p.at(x, y) != p.at(0, 0))) ++wrong;
    EXPECT_EQ(wrong, 0);
    if (p.width > 0 && p.height > 0) {
        cairo_rectangle_int_t bounds;
        cairo_region_get_extents(region, &bounds);
        if (!cairo_region_is_empty(region)) {
            EXPECT_GE(bounds.x, 0);
            EXPECT_GE(bounds.y, 0);
            EXPECT_LE(bounds.x + bounds.width, p.width);
            EXPECT_LE(bounds.y + bounds.height, p.height);
        }
    }
}

struct Figures {
    int rectangles = 0, rows = 0, firstRow = -1, lastRow = -1, multiRunRows = 0;
    int leftmost = 1 << 30, rightmost = -1;  // extreme window columns
};

Figures figuresOf(const std::vector<RECT>& rects) {
    Figures f;
    std::map<int, int> perRow;
    for (const RECT& r : rects) {
        ++perRow[r.top];
        f.leftmost = std::min(f.leftmost, int(r.left));
        f.rightmost = std::max(f.rightmost, int(r.right) - 1);
    }
    f.rectangles = int(rects.size());
    f.rows = int(perRow.size());
    if (!perRow.empty()) f.firstRow = perRow.begin()->first, f.lastRow = perRow.rbegin()->first;
    for (auto& [row, n] : perRow) f.multiRunRows += n > 1;
    return f;
}

// The runs of each row, counted straight from the pixels.
std::vector<RECT> runsOf(const Pixels& p) {
    std::vector<RECT> out;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            bool in = p.at(x, y) != p.at(0, 0);
            bool startsRun = in && (x == 0 || p.at(x - 1, y) == p.at(0, 0));
            if (!startsRun) continue;
            int end = x;
            while (end < p.width && p.at(end, y) != p.at(0, 0)) ++end;
            out.push_back(RECT{x, y, end, y + 1});
        }
    return out;
}

TEST(SkinShapeMask, RegionIsTheMasksRowRunsInScanOrder) {
    const Pixels mask = decodeMask();
    ASSERT_EQ(mask.width, 385);
    ASSERT_EQ(mask.height, 729);
    const std::vector<RECT> expected = runsOf(mask);
    ASSERT_FALSE(expected.empty());

    size_t regionsBefore = win32::liveRegionCount();
    simtest::App app;
    app.start();
    auto& f = app.f();
    win32::HRGN region = app.backend.region;
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(win32::windowRegion(f.hWnd()), region);
    // Only the window's region is left: every run's region was deleted.
    EXPECT_EQ(win32::liveRegionCount(), regionsBefore + 1);

    const std::vector<RECT> got = win32::regionRects(region);
    EXPECT_TRUE(same(got, expected)) << "got " << got.size() << " rectangles, expected " << expected.size();
    for (const RECT& r : got) EXPECT_EQ(r.bottom - r.top, 1);

    Figures want = figuresOf(expected), have = figuresOf(got);
    EXPECT_EQ(have.rectangles, want.rectangles);
    EXPECT_EQ(have.rows, want.rows);
    EXPECT_EQ(have.firstRow, want.firstRow);
    EXPECT_EQ(have.lastRow, want.lastRow);
    EXPECT_EQ(have.multiRunRows, want.multiRunRows);
    EXPECT_EQ(have.leftmost, want.leftmost);
    EXPECT_EQ(have.rightmost, want.rightmost);
    // The outline keeps clear of the picture's sides and of the window's lowest rows.
    EXPECT_GT(have.leftmost, 0);
    EXPECT_LT(have.rightmost, mask.width - 1);
    EXPECT_LT(have.lastRow, f.pixelHeight() - 1);

    expectCoversExactlyTheDrawing(win32::regionCairo(region), mask);
    EXPECT_TRUE(f.Picture3.autoSize());
    EXPECT_TRUE(f.Picture3.autoRedraw());
    EXPECT_FALSE(f.Picture3.visible());
}

TEST(SkinShapeMask, OutlineDecidesWhereTheWindowAnswers) {
    simtest::App app;
    app.start();
    win32::RECT r{};
    win32::GetWindowRect(app.f().hWnd(), &r);
    struct {
        int x, y;
        win32::LRESULT answer;
    } cases[] = {
        {0, 100, win32::HTNOWHERE},     // the key colour beside the phone: not the window
        {192, 0, win32::HTNOWHERE},     // the rows above the phone
        {192, 100, win32::HTCAPTION},   // the phone's upper part drags
        {192, 300, win32::HTCLIENT},    // below the drag zone
        {192, 726, win32::HTNOWHERE},   // the window's lowest rows lie outside the outline
    };
    for (auto& c : cases) {
        SCOPED_TRACE("window pixel " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(app.backend.pointerAt(r.left + c.x, r.top + c.y), c.answer);
    }
}

// A small form of its own with one picture box: the scan on pictures made to measure.
class Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        form.setWidthTwips(1500);
        form.setHeightTwips(1500);
        rt.start(form);
    }
    void TearDown() override { win32::setCallTrace(nullptr); }
    sim::SimBackend backend;
    forms::Runtime rt{backend};
    forms::Form form{u"Canvas"};
    forms::PictureBox& pic = form.add<forms::PictureBox>(form, u"Pic");
};

constexpr COLORREF kKey = RGB(255, 0, 255);

// '.' the key colour, 'x' and 'o' drawing colours, 'n' one step off the key.
std::shared_ptr<forms::Picture> picture(const std::vector<std::string>& rows) {
    std::vector<COLORREF> pixels;
    for (const std::string& row : rows)
        for (char c : row)
            pixels.push_back(c == '.' ? kKey : c == 'x' ? RGB(10, 20, 30) : c == 'n' ? RGB(255, 0, 254) : RGB(200, 200, 200));
    return std::make_shared<forms::Picture>(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()), pixels);
}

Pixels pixelsOf(const forms::Picture& p) { return Pixels{p.width, p.height, p.pixels()}; }

TEST_F(Canvas, SmallPicturesGiveTheirRuns) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<RECT> rects;
    } cases[] = {
        {"all of the key colour", {"....", "...."}, {}},
        {"a key pixel splits a row", {".x.xx."}, {{1, 0, 2, 1}, {3, 0, 5, 1}}},
        {"a run to the right edge ends at the width", {"..xx", "xxxx"}, {{2, 0, 4, 1}, {0, 1, 4, 2}}},
        {"a row of the key colour gives nothing", {".x", "..", ".x"}, {{1, 0, 2, 1}, {1, 2, 2, 3}}},
        {"one step off the key belongs to the window", {".n."}, {{1, 0, 2, 1}}},
        {"colours other than the key join one run", {".xox."}, {{1, 0, 4, 1}}},
        // The key is whatever pixel (0, 0) holds: inside the drawing, its colour is cut out.
        {"top-left pixel inside the drawing", {"x.x", "xox", ".x."},
         {{1, 0, 2, 1}, {1, 1, 2, 2}, {0, 2, 1, 3}, {2, 2, 3, 3}}},
        {"a single pixel", {"."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = picture(c.rows);
        // Too small and without auto-redraw: the scan must switch both on.
        pic.move(0, 0, 1, 1);
        pic.setAutoSize(false);
        pic.setAutoRedraw(false);
        pic.setPicture(p);
        skin::Module2::shapeFormFromPicture(form, pic);
        EXPECT_TRUE(pic.autoSize());
        EXPECT_TRUE(pic.autoRedraw());
        EXPECT_EQ(pic.width(), p->width);
        ASSERT_NE(backend.region, nullptr);
        EXPECT_EQ(backend.region, win32::windowRegion(form.hWnd()));
        std::vector<RECT> got = win32::regionRects(backend.region);
        EXPECT_TRUE(same(got, c.rects)) << show(got);
        expectCoversExactlyTheDrawing(win32::regionCairo(backend.region), pixelsOf(*p));
    }
}

TEST_F(Canvas, BoxWithNothingToScanLeavesTheWindowAnEmptyRegion) {
    struct {
        const char* what;
        int width, height;
    } cases[] = {{"no inner area", 0, 0}, {"no picture: only the back colour", 3, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        pic.setPicture(nullptr);
        pic.move(0, 0, c.width, c.height);
        skin::Module2::shapeFormFromPicture(form, pic);
        ASSERT_NE(backend.region, nullptr);  // a region, and an empty one: the window shows nothing
        EXPECT_TRUE(cairo_region_is_empty(win32::regionCairo(backend.region)));
        EXPECT_TRUE(win32::regionRects(backend.region).empty());
    }
}

TEST_F(Canvas, EachRunsRegionIsMergedAndDeletedAtOnce) {
    std::vector<win32::TracedCall> calls;
    win32::setCallTrace([&](const win32::TracedCall& c) { calls.push_back(c); });
    pic.setPicture(picture({".x.xx", "....."}));
    skin::Module2::shapeFormFromPicture(form, pic);
    win32::setCallTrace(nullptr);

    // Regions named in the order they are made (a freed handle's value may come back).
    std::map<intptr_t, std::string> names{{reinterpret_cast<intptr_t>(form.hWnd()), "hwnd"}};
    int made = 0;
    auto fresh = [&](intptr_t h) { return names[h] = "r" + std::to_string(++made); };
    auto name = [&](intptr_t h) { return names.count(h) ? names[h] : "?"; };
    std::vector<std::string> got;
    for (auto& c : calls) {
        const auto& a = c.args;
        if (c.function == "CreateRectRgn")
            got.push_back(fresh(c.result) + " = CreateRectRgn(" + std::to_string(a[0]) + "," + std::to_string(a[1]) +
                          "," + std::to_string(a[2]) + "," + std::to_string(a[3]) + ")");
        else if (c.function == "CombineRgn")
            got.push_back("CombineRgn(" + name(a[0]) + "," + name(a[1]) + "," + name(a[2]) + "," +
                          std::to_string(a[3]) + ")");
        else if (c.function == "DeleteObject")
            got.push_back("DeleteObject(" + name(a[0]) + ") = " + std::to_string(c.result));
        else if (c.function == "SetWindowRgn")
            got.push_back("SetWindowRgn(" + name(a[0]) + "," + name(a[1]) + "," + std::to_string(a[2]) + ")");
    }
    static const seqtest::Table expected{
        "r1 = CreateRectRgn(0,0,0,0)",
        "r2 = CreateRectRgn(1,0,2,1)", "CombineRgn(r1,r1,r2,2)", "DeleteObject(r2) = 1",
        "r3 = CreateRectRgn(3,0,5,1)", "CombineRgn(r1,r1,r3,2)", "DeleteObject(r3) = 1",
        "SetWindowRgn(hwnd,r1,1)",
    };
    EXPECT_SEQUENCE(got, expected);
}

TEST_F(Canvas, ShapingAgainReplacesTheRegionWithoutLeaking) {
    pic.setPicture(picture({".x"}));
    skin::Module2::shapeFormFromPicture(form, pic);
    size_t live = win32::liveRegionCount();
    win32::HRGN first = backend.region;
    pic.setPicture(picture({".xx"}));
    skin::Module2::shapeFormFromPicture(form, pic);
    EXPECT_NE(backend.region, first);
    EXPECT_EQ(win32::liveRegionCount(), live);
    EXPECT_TRUE(same(win32::regionRects(backend.region), {{1, 0, 3, 1}}));
}

}  // namespace
