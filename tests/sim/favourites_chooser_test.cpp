// The favourites chooser: the book button, a click on a row, Cancel, and what the
// slides let run meanwhile.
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

using Loads = std::vector<std::u16string>;

// Drives the favourites chooser with simulated clicks and keys, then checks the titles and
// addresses it lists, the page it loads and whether its panel ends up or down. A click that starts
// a slide returns once the slide is over, so whatever must happen during it is scheduled with
// atPump beforehand, and PanelTrace is likewise created before the click it watches. Stored slots
// are set up or read through the shared fixture, whose gets() counts the reads of the store.
class Chooser : public FavouritesUi {};

TEST_F(Chooser, ListsTheDefaultsFilledBeforeTheSlideAndLoadsTheThirdRow) {
    std::vector<Fav> atFirstStep;
    // Reads the labels at the slide's first pump, which proves that they were filled before the
    // panel moved and not during the rise.
    ui().atPump(1, [&] { atFirstStep = chooserShows(); });
    PanelTrace trace(ui(), f().picChooseFavs, f().mbChooseFavsShown);
    clickBook();
    expectChooserUp();
    EXPECT_EQ(trace.steps().size(), 287u);
    EXPECT_EQ(f().children().front(), &f().picChooseFavs);
    std::vector<Fav> defaults;
    for (int k = 0; k < 4; ++k) defaults.push_back(defaultFav(k));
    EXPECT_EQ(atFirstStep, defaults);
    EXPECT_EQ(chooserShows(), defaults);

    bool chooserDownAtTheLoad = false;
    // Runs at each poll of the engine during the load and overwrites the flag, so it holds what
    // the last poll saw: the chooser must be hidden by then, not merely after the click returns.
    app.engine.onPoll = [&](int) { chooserDownAtTheLoad = !f().picChooseFavs.visible(); };
    clickRow(2);
    EXPECT_EQ(app.loadsAfterStart(), Loads{defaultFav(2).url});
    EXPECT_EQ(f().Text1.text(), defaultFav(2).url);
    EXPECT_TRUE(chooserDownAtTheLoad);
    expectChooserLowered();
    EXPECT_TRUE(f().mbViewExpanded) << "a load that is not the start page's";
    EXPECT_TRUE(f().mbNavigatedOnce);
    EXPECT_EQ(chooserShows(), defaults) << "the labels keep their values";
}

TEST_F(Chooser, EveryRowLoadsItsOwnSlot) {
    // Gives every slot its own address, so a row wired to the wrong slot shows up in the loads.
    for (int k = 0; k < 4; ++k) storeFav(k, {u"Site " + slotDigit(k), u"http://site" + slotDigit(k) + u".example/"});
    for (int k = 0; k < 4; ++k) {
        f().expandCollapseView(false);  // the book button lies on the toolbar either way
        clickBook();
        clickRow(k);
        EXPECT_EQ(app.loadsAfterStart().back(), u"http://site" + slotDigit(k) + u".example/") << k;
    }
    EXPECT_EQ(app.loadsAfterStart().size(), 4u);
}

TEST_F(Chooser, AStoredAddressWithoutTheSchemeGoesThroughPageLoadingsPrefix) {
    storeFav(1, {u"Bare", u"bare.example/page"});
    clickBook();
    EXPECT_EQ(f().Label1(1).tag, u"bare.example/page");
    std::u16string barAtTheLoad;
    app.engine.onPoll = [&](int) { barAtTheLoad = f().Text1.text(); };
    clickRow(1);
    EXPECT_EQ(app.loadsAfterStart(), Loads{u"http://bare.example/page"});
    EXPECT_EQ(barAtTheLoad, u"http://bare.example/page");
    EXPECT_EQ(f().Text1.text(), u"http://bare.example/page");
}

TEST_F(Chooser, ALabelWithoutAnAddressDoesNothing) {
    // Only before the first opening is a tag empty.
    const int pumps = ui().pumps;
    // Raises the handler directly, with no opening before it to fill the labels. An unchanged pump
    // count then shows that no slide ran.
    app.runtime.dispatch([&] { f().Label1_Click(0); });
    EXPECT_EQ(ui().pumps, pumps);
    EXPECT_TRUE(app.loadsAfterStart().empty());
    EXPECT_EQ(f().Text1.text(), u"");
}

// The book button's guards: only the editor, the sheet and the chooser itself count.
const GuardRow kBook[] = {
    {"fromRest", [](MainForm&) {}, true},
    {"keyboardUp", [](MainForm& f) { f.showKeyboard(); }, true},
    {"searchActive", [](MainForm& f) { f.mbSearchActive = true; }, true},
    {"editorUp", [](MainForm& f) { f.raiseAddFavs(); }, false},
    {"sheetUp", [](MainForm& f) { f.raiseActionSheet(); }, false},
    {"chooserUp", [](MainForm& f) { f.showChooseFavs(); }, false},
};

class BookButton : public Chooser, public ::testing::WithParamInterface<GuardRow> {};

TEST_P(BookButton, OpensTheChooserUnlessTheEditorTheSheetOrItselfIsUp) {
    const GuardRow& c = GetParam();
    // Puts the form in the row's state by calling its methods directly. These must not read the
    // store themselves, as gets() is expected to be 0 for the refused rows.
    c.arrange(f());
    const int pumps = ui().pumps;
    clickBook();
    if (c.acts) {
        expectChooserUp();
        // One fill reads a title and an address for each of four slots, 4 x 2 = 8.
        EXPECT_EQ(gets(), 8u);
    } else {
        EXPECT_EQ(ui().pumps, pumps);
        EXPECT_EQ(gets(), 0u) << "not even read";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, BookButton, ::testing::ValuesIn(kBook), ByRowName{});

TEST_F(Chooser, CancelAndEscapeCloseWithoutLoading) {
    // Both ways run on the same form, so the second pass also shows that the chooser opens again
    // after the first closed it.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "cancel" : "escape");
        f().Text1.setText(u"kept");
        clickBook();
        const auto shown = chooserShows();
        PanelTrace trace(ui(), f().picChooseFavs, f().mbChooseFavsShown);
        if (way == 0)
            clickChooserCancel();
        else
            ui().key(forms::vbKeyEscape);
        EXPECT_EQ(trace.steps().size(), 287u);
        expectChooserLowered();
        EXPECT_TRUE(app.loadsAfterStart().empty());
        EXPECT_EQ(f().Text1.text(), u"kept");
        EXPECT_EQ(chooserShows(), shown);
    }
    // Escape goes to the keyboard first.
    clickBook();
    // With both up, one Escape lowers just the keyboard and leaves the chooser where it is.
    f().showKeyboard();
    ui().key(forms::vbKeyEscape);
    expectKeyboardLowered();
    expectChooserUp();
}

TEST_F(Chooser, CancelWhileTheChooserRisesDoesNothing) {
    // Pump 100 falls within the 287 steps of the rise, when the Cancel click must be ignored.
    ui().atPump(100, [&] { ui().click(f().imgChooseFavsCancel); });
    clickBook();
    expectChooserUp();
}

TEST_F(Chooser, TheNextOpeningAfterASaveShowsTheSavedTitles) {
    // This first opening fills the labels with the defaults, so the second one passes only if it
    // reads the store again.
    clickBook();
    clickChooserCancel();
    openEditor();
    app.backend.edit(f().txtFavName(0), u"Saved title", 0, 0);
    app.backend.edit(f().txtFavURL(3), u"saved.example", 0, 0);
    clickSave();
    clickBook();
    EXPECT_EQ(chooserShows()[0], (Fav{u"Saved title", defaultFav(0).url}));
    // The save put the scheme in front of the typed address, and the title that was not edited
    // keeps its default.
    EXPECT_EQ(chooserShows()[3], (Fav{defaultFav(3).name, u"http://saved.example"}));
}

// --- Nested: what runs inside the slides.

TEST_F(Chooser, ASecondBookClickDuringTheRiseRefillsAndTheChooserEndsUp) {
    // The second click arrives while the first rise is still running, and its own slide runs
    // nested inside that one. A chooser that is only rising does not yet block the book button,
    // unlike one that is fully up.
    ui().atPump(50, [&] {
        storeFav(0, {u"Changed meanwhile", u"http://changed.example/"});
        ui().click(f().imgShowFavs);
    });
    PanelTrace trace(ui(), f().picChooseFavs, f().mbChooseFavsShown);
    clickBook();
    // Two fills of 8 reads each. The labels must show the second, which sees the slot changed at
    // pump 50.
    EXPECT_EQ(gets(), 16u);
    EXPECT_EQ(chooserShows()[0], (Fav{u"Changed meanwhile", u"http://changed.example/"}));
    expectChooserUp();
    int tallest = 0;
    for (const PanelStep& s : trace.steps()) tallest = std::max(tallest, s.height);
    // Catches the outer slide adding its remaining steps on top of the nested one.
    EXPECT_LE(tallest, 288) << "never taller than when up";
}

TEST_F(Chooser, ALabelClickDuringTheRiseLoadsAndTheChooserStaysUp) {
    // Unlike Cancel at the same pump, a row click is obeyed during the rise: its page loads, yet
    // the chooser still ends up.
    ui().atPump(100, [&] { ui().click(f().Label1(1)); });
    clickBook();
    EXPECT_EQ(app.loadsAfterStart(), Loads{defaultFav(1).url});
    EXPECT_EQ(f().Text1.text(), defaultFav(1).url);
    expectChooserUp();
}

TEST_F(Chooser, ALabelCancelOrEscapeDuringTheFallTakesOver) {
    struct Case {
        const char* what;
        int label;  // -1: none
        bool escape;
    };
    for (Case c : {Case{"label", 3, false}, Case{"cancel", -1, false}, Case{"escape", -1, true}}) {
        SCOPED_TRACE(c.what);
        // Loads pile up over the passes, so each pass compares with the count at its own start.
        const size_t loads = app.loadsAfterStart().size();
        f().expandCollapseView(false);
        clickBook();
        // Scheduled after the opening has finished, so pump 100 falls in the slide that the Cancel
        // below starts.
        ui().atPump(100, [&] {
            if (c.label >= 0)
                ui().click(f().Label1(c.label));
            else if (c.escape)
                ui().key(forms::vbKeyEscape);
            else
                ui().click(f().imgChooseFavsCancel);
        });
        PanelTrace trace(ui(), f().picChooseFavs, f().mbChooseFavsShown);
        clickChooserCancel();
        expectChooserLowered();
        // Two falls overlap here, and a step taken by the outer one after the nested one has
        // finished could push the height below zero.
        EXPECT_GE(trace.minHeight(), 0);
        if (c.label >= 0) {
            EXPECT_EQ(app.loadsAfterStart().size(), loads + 1);
            EXPECT_EQ(app.loadsAfterStart().back(), defaultFav(c.label).url);
            EXPECT_EQ(f().Text1.text(), defaultFav(c.label).url);
        } else {
            EXPECT_EQ(app.loadsAfterStart().size(), loads);
        }
        EXPECT_TRUE(app.prompts().empty());
    }
    clickBook();  // and the chooser works as before
    expectChooserUp();
}

}  // namespace
