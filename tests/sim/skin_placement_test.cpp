// Placement on the screen: centred across, lifted by 350 twips, in unrounded twips.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "skin/skin.h"
#include "tests/sim/fixture.h"

namespace {

struct Screen {
    int width, height;  // pixels
    float left, top;    // twips
};

// The window is 5955 x 10920 twips when it is placed.
const Screen kScreens[] = {
    {1024, 768, 4702.5f, 125.0f},    // (15360 - 5955) * 0.5: a half twip, kept
    {1280, 720, 6622.5f, -235.0f},   // the top lies above the screen, and stays there
    {1280, 1024, 6622.5f, 2045.0f},
    {320, 480, -577.5f, -2035.0f},   // a screen narrower than the window: negative left
    {397, 752, 0.0f, 5.0f},          // exactly the window's width
};

TEST(SkinPlacement, FirstActivationPlacesTheWindow) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        simtest::App app;
        app.backend.screenInfo = {s.width, s.height};
        app.start();
        EXPECT_EQ(app.f().leftTwips(), s.left);
        EXPECT_EQ(app.f().topTwips(), s.top);
        EXPECT_EQ(app.f().widthTwips(), 5955.0f);
        EXPECT_EQ(app.f().heightTwips(), 10920.0f);
    }
}

TEST(SkinPlacement, SetsTheLeftThenTheTop) {
    simtest::App app;
    app.start();
    auto& f = app.f();
    f.setLeftTwips(111);
    f.setTopTwips(222);
    app.backend.screenInfo = {1024, 768};
    std::vector<std::pair<float, float>> moves;
    app.backend.onGeometry = [&](forms::Control& c) {
        if (&c == &f) moves.emplace_back(f.leftTwips(), f.topTwips());
    };
    skin::modSharedWebkit::centerForm(f);
    app.backend.onGeometry = nullptr;
    const std::vector<std::pair<float, float>> expected{{4702.5f, 222.0f}, {4702.5f, 125.0f}};
    EXPECT_EQ(moves, expected);
}

TEST(SkinPlacement, UsesTheFormsOwnSize) {
    simtest::App app;
    app.start();
    auto& f = app.f();
    app.backend.screenInfo = {1024, 768};
    f.setWidthTwips(13500);  // the designed width: wider than the screen's half
    f.setHeightTwips(10921);
    skin::modSharedWebkit::centerForm(f);
    EXPECT_EQ(f.leftTwips(), 930.0f);
    EXPECT_EQ(f.topTwips(), 124.5f);
}

}  // namespace
