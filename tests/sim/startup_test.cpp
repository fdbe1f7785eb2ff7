#include "browser/addresses.h"
#include "tests/sim/fixture.h"

using namespace simtest;
namespace addr = browser::addresses;

TEST(StartUp, FrameStartPageAndSlide) {
    App app;
    app.start();
    auto& e = app.engine;
    auto& f = app.f();

    // The frame reaches the view's initWithFrame with the host's width + 20 and two null names.
    auto frames = e.callsOf("initWithFrame");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect.left, 0);
    EXPECT_EQ(frames[0].rect.top, 0);
    EXPECT_EQ(frames[0].rect.right, 341);
    EXPECT_EQ(frames[0].rect.bottom, 415);
    EXPECT_TRUE(frames[0].frameNameNull);
    EXPECT_TRUE(frames[0].groupNameNull);
    EXPECT_EQ(frames[0].object, e.lastView);
    EXPECT_EQ(e.host, f.Picture1.hWnd());

    // The start page loads as a start page: no slide up, mbNavigatedOnce stays false.
    ASSERT_EQ(e.loadedURLs(), std::vector<std::u16string>{std::u16string(addr::kStartPage)});
    EXPECT_FALSE(f.mbNavigatedOnce);
    EXPECT_FALSE(f.mbViewExpanded);
    EXPECT_EQ(f.Picture1.top(), 210);
    EXPECT_EQ(f.Picture1.height(), 357);
    EXPECT_TRUE(f.Text1.visible());
    EXPECT_EQ(f.Text1.text(), u"");
    EXPECT_EQ(f.widthTwips(), 5955.f);
    EXPECT_EQ(f.heightTwips(), 10920.f);

    // Panels collapsed to one pixel and hidden.
    for (forms::PictureBox* p : {&f.Picture4, &f.Picture5, &f.picAddFavs, &f.picChooseFavs}) {
        EXPECT_EQ(p->height(), 1) << simtest::utf8(p->name());
        EXPECT_FALSE(p->visible());
    }
    EXPECT_TRUE(app.backend.messageBoxes.empty());
    EXPECT_EQ(app.backend.pointer, forms::MousePointer::Default);
    // The load ends on the OK button.
    EXPECT_EQ(app.runtime.focus(), &f.Command1);
}
