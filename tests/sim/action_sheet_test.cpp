// The toolbar's plus button and the action sheet's second and third buttons.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "tests/sim/favourites_ui.h"
#include "tests/sim/panel_trace.h"

using namespace simtest;
using browser::MainForm;

namespace {

class Sheet : public FavouritesUi {};

// The plus button: what stands up before the click, and what it does.
const GuardRow kPlus[] = {
    {"fromRest", [](MainForm&) {}, true},
    {"keyboardUp", [](MainForm& f) { f.showKeyboard(); }, true},
    {"editorUp", [](MainForm& f) { f.raiseAddFavs(); }, true},  // its flag is not looked at
    {"sheetUp", [](MainForm& f) { f.raiseActionSheet(); }, false},
    {"chooserUp", [](MainForm& f) { f.showChooseFavs(); }, false},
    {"chooserAndKeyboardUp",
     [](MainForm& f) {
         f.showChooseFavs();
         f.showKeyboard();
     },
     false},
};

class PlusButton : public Sheet, public ::testing::WithParamInterface<GuardRow> {};

TEST_P(PlusButton, RaisesTheSheetUnlessItOrTheChooserIsUp) {
    const GuardRow& c = GetParam();
    c.arrange(f());
    const bool keyboardWasUp = f().mbKeyboardShown;
    const bool editorWasUp = f().mbAddFavsShown;
    PanelTrace sheet(ui(), f().Picture4, f().mbActionSheetShown);
    PanelTrace keyboard(ui(), f().Picture5, f().mbKeyboardShown);
    const int pumps = ui().pumps;

    clickPlus();

    if (!c.acts) {
        EXPECT_EQ(ui().pumps, pumps);
        EXPECT_EQ(f().mbKeyboardShown, keyboardWasUp);
        return;
    }
    expectSheetUp();
    EXPECT_EQ(f().children().front(), &f().Picture4);
    if (keyboardWasUp) expectKeyboardLowered();
    EXPECT_FALSE(f().Picture5.visible());
    // The keyboard went all the way down before the sheet moved.
    const size_t keyboardSteps = keyboardWasUp ? 214 : 0;
    ASSERT_EQ(sheet.steps().size(), keyboardSteps + 209);
    for (size_t i = 0; i < keyboardSteps; ++i) EXPECT_FALSE(sheet.steps()[i].visible) << i;
    EXPECT_FALSE(keyboard.steps()[keyboardSteps].visible);
    if (editorWasUp) expectEditorUp();
    EXPECT_TRUE(app.prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(Each, PlusButton, ::testing::ValuesIn(kPlus), ByRowName{});

TEST_F(Sheet, AddToHomeScreenAnswersOnEveryClickAndLeavesTheSheetUp) {
    clickPlus();
    for (int i = 1; i <= 3; ++i) {
        const int pumps = ui().pumps;
        clickHomeScreen();
        ASSERT_EQ(ui().messageBoxes.size(), size_t(i));
        const auto& box = ui().messageBoxes.back();
        EXPECT_EQ(box.prompt, u"Not implemented.");
        EXPECT_EQ(box.style, forms::vbInformation);
        EXPECT_EQ(box.title, u"pelmora");
        EXPECT_EQ(ui().pumps, pumps);
        expectSheetUp();
    }
    EXPECT_TRUE(app.loadsAfterStart().empty());
}

TEST_F(Sheet, AddToHomeScreenAnswersWhileTheSheetRises) {
    ui().atPump(100, [&] { ui().click(f().Image3); });
    clickPlus();
    EXPECT_EQ(app.prompts(), std::vector<std::u16string>{u"Not implemented."});
    expectSheetUp();
}

TEST_F(Sheet, CancelLowersTheSheetInItsStepsOnlyOnceItIsUp) {
    clickPlus();
    PanelTrace trace(ui(), f().Picture4, f().mbActionSheetShown);
    clickSheetCancel();
    EXPECT_EQ(trace.steps().size(), 209u);
    expectSheetLowered();
    EXPECT_TRUE(app.prompts().empty());
    // Lowered, the flag is clear: the handler itself does nothing.
    const int pumps = ui().pumps;
    f().imgCancel_Click();
    EXPECT_EQ(ui().pumps, pumps);
    expectSheetLowered();
}

TEST_F(Sheet, CancelWhileTheSheetRisesDoesNothing) {
    int cancels = 0;
    for (int at : {1, 100, 209})
        ui().atPump(at, [&] {
            ++cancels;
            ui().click(f().imgCancel);
        });
    clickPlus();
    EXPECT_EQ(cancels, 3);
    expectSheetUp();
}

TEST_F(Sheet, CancelDuringTheFallTakesOver) {
    clickPlus();
    ui().atPump(50, [&] { ui().click(f().imgCancel); });
    PanelTrace trace(ui(), f().Picture4, f().mbActionSheetShown);
    clickSheetCancel();
    expectSheetLowered();
    EXPECT_GE(trace.minHeight(), 0);
    clickPlus();  // and the sheet works as before
    expectSheetUp();
}

// A second plus click while the sheet rises finds the flag still clear.
TEST_F(Sheet, PlusDuringTheRiseLeavesTheSheetUp) {
    ui().atPump(20, [&] { ui().click(f().imgAddFav); });
    PanelTrace trace(ui(), f().Picture4, f().mbActionSheetShown);
    clickPlus();
    expectSheetUp();
    EXPECT_LE(trace.steps().size(), 2u * 209);
    int tallest = 0;
    for (const PanelStep& s : trace.steps()) tallest = std::max(tallest, s.height);
    EXPECT_LE(tallest, 210) << "never taller than when up";
}

// Its flag stays set while the sheet falls.
TEST_F(Sheet, PlusDuringTheFallDoesNothing) {
    clickPlus();
    ui().atPump(100, [&] { ui().click(f().imgAddFav); });
    clickSheetCancel();
    expectSheetLowered();
}

// While the sheet is up, back, forward and the book button do nothing, nor does Escape.
TEST_F(Sheet, WhileUpTheToolbarAndEscapeLeaveItAlone) {
    clickPlus();
    const int pumps = ui().pumps;
    const size_t calls = app.engine.calls.size();
    ui().click(f().imgBack);
    ui().click(f().imgForward);
    clickBook();
    ui().key(forms::vbKeyEscape);
    EXPECT_EQ(ui().pumps, pumps);
    EXPECT_EQ(app.engine.calls.size(), calls);
    EXPECT_TRUE(store().calls.empty());
    expectSheetUp();
    EXPECT_FALSE(f().picChooseFavs.visible());
}

}  // namespace
