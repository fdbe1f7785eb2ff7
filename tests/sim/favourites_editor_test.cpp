// The favourites editor: opening from the action sheet, the fill, the save, the
// selection on focus, and what the slides let run meanwhile.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "tests/sim/favourites_ui.h"
#include "tests/sim/panel_trace.h"

using namespace simtest;
using browser::MainForm;
using sim::SettingsCall;

namespace {

class Editor : public FavouritesUi {
protected:
    std::vector<Fav> defaults() {
        std::vector<Fav> out;
        for (int k = 0; k < 4; ++k) out.push_back(defaultFav(k));
        return out;
    }
    void fill(const std::vector<Fav>& slots) {
        for (int k = 0; k < 4; ++k) {
            app.backend.edit(f().txtFavName(k), slots[size_t(k)].name, 0, 0);
            app.backend.edit(f().txtFavURL(k), slots[size_t(k)].url, 0, 0);
        }
    }
    std::vector<SettingsCall> savesOf(const std::vector<std::pair<std::u16string, std::u16string>>& kv) {
        std::vector<SettingsCall> out;
        for (auto& [key, value] : kv) out.push_back({SettingsCall::Save, u"pelmora", u"Favs", key, value});
        return out;
    }
    std::vector<SettingsCall> savesMade() {
        std::vector<SettingsCall> out;
        for (auto& c : store().calls)
            if (c.kind == SettingsCall::Save) out.push_back(c);
        return out;
    }
};

TEST_F(Editor, OpensFromTheSheetWithTheDefaultsAndTheFirstAddressSelected) {
    clickPlus();
    PanelTrace trace(ui(), f().picAddFavs, f().mbAddFavsShown);
    clickAddBookmark();

    expectSheetLowered();
    expectEditorUp();
    EXPECT_EQ(f().children().front(), &f().picAddFavs);
    EXPECT_EQ(editorShows(), defaults());  // slot 0's pair in group 1, and so on
    // The sheet went all the way down first, and the boxes were full before the rise.
    ASSERT_EQ(trace.steps().size(), 209u + 355u);
    EXPECT_FALSE(trace.steps()[208].visible);
    EXPECT_EQ(trace.steps()[209].top, 568);
    EXPECT_EQ(gets(), 8u);
    EXPECT_EQ(saves(), 0u);
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
    EXPECT_EQ(f().txtFavURL(0).selStart(), 0);
    EXPECT_EQ(f().txtFavURL(0).selLength(), int(defaultFav(0).url.size()));
    EXPECT_FALSE(f().Picture5.visible()) << "the editor's boxes raise no keyboard";
    EXPECT_TRUE(app.loadsAfterStart().empty());
}

// What the store holds for every slot, and what the editor and the chooser then show.
struct FillCase {
    const char* name;
    std::optional<std::u16string> title, url;
    bool stored;  // shown as stored; otherwise the slot's default pair
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

const FillCase kFills[] = {
    {"nothing", std::nullopt, std::nullopt, false},
    {"complete", u"Mine", u"http://mine.example/", true},
    {"addressOnly", std::nullopt, u"http://mine.example/", false},  // half stored
    {"titleOnly", u"Mine", std::nullopt, false},
    {"emptyTitle", u"", u"http://mine.example/", false},
    {"emptyAddress", u"Mine", u"", false},
    {"addressWithoutScheme", u"Mine", u"mine.example/a", true},  // shown as stored
    {"blanks", u"  ", u" ", true},
};

class Fill : public Editor, public ::testing::WithParamInterface<FillCase> {
protected:
    void SetUp() override {
        Editor::SetUp();
        const FillCase& c = GetParam();
        for (int k = 0; k < 4; ++k) {
            if (c.title) storeName(k, *c.title + (c.title->empty() ? u"" : slotDigit(k)));
            if (c.url) storeURL(k, *c.url + (c.url->empty() ? u"" : slotDigit(k)));
        }
    }
    std::vector<Fav> expected() {
        const FillCase& c = GetParam();
        std::vector<Fav> out;
        for (int k = 0; k < 4; ++k)
            out.push_back(c.stored ? Fav{*c.title + slotDigit(k), *c.url + slotDigit(k)} : defaultFav(k));
        return out;
    }
};

TEST_P(Fill, TheEditorShowsEachSlotOrItsDefaultPair) {
    openEditor();
    EXPECT_EQ(editorShows(), expected());
    EXPECT_EQ(saves(), 0u);
}

TEST_P(Fill, TheChooserShowsEachSlotOrItsDefaultPair) {
    clickBook();
    expectChooserUp();
    EXPECT_EQ(chooserShows(), expected());
    EXPECT_EQ(saves(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stored, Fill, ::testing::ValuesIn(kFills),
                         ByRowName{});

// Every box selects its whole text when it takes the focus, on a click or by Tab,
// in the order address 0, title 0, address 1, ... title 3.
TEST_F(Editor, EachBoxSelectsItsWholeTextInTheTabOrder) {
    openEditor();
    std::vector<forms::TextBox*> order;
    for (int k = 0; k < 4; ++k) {
        order.push_back(&f().txtFavURL(k));
        order.push_back(&f().txtFavName(k));
    }
    for (size_t i = 1; i < order.size(); ++i) {
        order[i - 1]->setSelStart(1);  // left with a caret: the next visit selects again
        ui().key(forms::vbKeyTab);
        forms::TextBox& box = *order[i];
        ASSERT_EQ(app.runtime.focus(), &box) << i;
        EXPECT_EQ(box.selStart(), 0) << i;
        EXPECT_EQ(box.selLength(), int(box.text().size())) << i;
    }
    for (forms::TextBox* box : order) {
        f().Command1.setFocus();
        box->setSelStart(2);
        ui().click(*box);
        EXPECT_EQ(app.runtime.focus(), box);
        EXPECT_EQ(box->selStart(), 0);
        EXPECT_EQ(box->selLength(), int(box->text().size()));
    }
    // Typing then replaces the whole text.
    ui().type(f().txtFavName(3), u"Mine");
    EXPECT_EQ(f().txtFavName(3).text(), u"Mine");
    EXPECT_FALSE(f().Picture5.visible());
}

TEST_F(Editor, TheBoxesAreBorderlessTwelvePointArialWithNoLengthLimit) {
    for (int k = 0; k < 4; ++k)
        for (forms::TextBox* box : {&f().txtFavURL(k), &f().txtFavName(k)}) {
            EXPECT_EQ(box->font().name, u"Arial");
            EXPECT_EQ(box->font().size, 12);
            EXPECT_FALSE(box->font().bold);
            EXPECT_FALSE(box->border);
        }
    openEditor();
    const std::u16string longTitle(100000, u'x');
    app.backend.edit(f().txtFavName(1), longTitle, 0, 0);
    clickSave();
    EXPECT_EQ(storedName(1), longTitle);
}

// The save: what the boxes hold, slot by slot, and what reaches the store.
struct SaveCase {
    const char* name;
    std::vector<Fav> boxes;  // slots 0 to 3
    std::vector<std::pair<std::u16string, std::u16string>> written;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

const Fav kEmpty{u"", u""};

const SaveCase kSaves[] = {
    {"allEmpty", {kEmpty, kEmpty, kEmpty, kEmpty}, {}},
    {"oneBoxOfASlot",
     {{u"Title only", u""}, {u"", u"address.only/"}, kEmpty, {u"Both", u"both.example/"}},
     {{u"Fav_URL_3", u"http://both.example/"}, {u"Fav_Name_3", u"Both"}}},
    {"prefixes",
     {{u"Caps", u"HTTP://CAPS.EXAMPLE/"}, {u"Secure", u"https://secure.example/"}, {u"Short", u"a.b"},
      {u"Blank", u" http://blank.example/"}},
     {{u"Fav_URL_0", u"HTTP://CAPS.EXAMPLE/"},
      {u"Fav_Name_0", u"Caps"},
      {u"Fav_URL_1", u"http://https://secure.example/"},
      {u"Fav_Name_1", u"Secure"},
      {u"Fav_URL_2", u"http://a.b"},
      {u"Fav_Name_2", u"Short"},
      {u"Fav_URL_3", u"http:// http://blank.example/"},
      {u"Fav_Name_3", u"Blank"}}},
    {"blanksOnly",
     {{u"   ", u"http://blanks.example/"}, kEmpty, {u" ", u" "}, kEmpty},
     {{u"Fav_URL_0", u"http://blanks.example/"},
      {u"Fav_Name_0", u"   "},
      {u"Fav_URL_2", u"http:// "},
      {u"Fav_Name_2", u" "}}},
};

class Save : public Editor, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(Save, WritesTheCompleteSlotsClosesAndFocusesTheOkButton) {
    const SaveCase& c = GetParam();
    storeFav(1, {u"Kept", u"http://kept.example/"});
    openEditor();
    fill(c.boxes);
    store().calls.clear();
    PanelTrace trace(ui(), f().picAddFavs, f().mbAddFavsShown);
    bool writtenBeforeTheSlide = false;
    ui().atPump(1, [&] { writtenBeforeTheSlide = savesMade().size() == c.written.size(); });

    clickSave();

    EXPECT_EQ(savesMade(), savesOf(c.written));
    EXPECT_TRUE(writtenBeforeTheSlide);
    EXPECT_EQ(trace.steps().size(), 355u);
    expectEditorLowered();
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
    EXPECT_EQ(editorShows(), c.boxes) << "the boxes keep the typed text";
    EXPECT_TRUE(app.prompts().empty());
    EXPECT_TRUE(app.loadsAfterStart().empty());

    // The next opening shows the stored form, or what was there before, or the default.
    openEditor();
    for (int k = 0; k < 4; ++k) {
        Fav want = k == 1 ? Fav{u"Kept", u"http://kept.example/"} : defaultFav(k);
        if (auto url = storedURL(k)) want = {*storedName(k), *url};
        EXPECT_EQ(editorShows()[size_t(k)], want) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Save, ::testing::ValuesIn(kSaves),
                         ByRowName{});

TEST_F(Editor, ASaveWithoutEditsStoresTheDefaultPairs) {
    openEditor();
    clickSave();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(storedName(k), defaultFav(k).name);
        EXPECT_EQ(storedURL(k), defaultFav(k).url);
    }
}

TEST_F(Editor, ASaveLowersTheKeyboardBeforeWritingAndAgainAfterTheSlide) {
    openEditor();
    f().showKeyboard();  // the keyboard covers the save button: the handler is raised directly
    store().calls.clear();
    size_t savesWhileTheKeyboardFell = 99, savesWhenTheEditorMoved = 0;
    ui().atPump(1, [&] { savesWhileTheKeyboardFell = saves(); });
    ui().when([&] { return f().picAddFavs.top() > 214; }, [&] { savesWhenTheEditorMoved = saves(); });
    // The keyboard rises again while the editor falls.
    ui().when([&] { return f().picAddFavs.top() == 300; }, [&] { f().showKeyboard(); });
    app.runtime.dispatch([&] { f().Image5_Click(); });
    EXPECT_EQ(savesWhileTheKeyboardFell, 0u);
    EXPECT_EQ(savesWhenTheEditorMoved, 8u);
    expectEditorLowered();
    expectKeyboardLowered();
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
}

TEST_F(Editor, EscapeClosesWithoutWriting) {
    storeFav(2, {u"Stored", u"http://stored.example/"});
    openEditor();
    typeInto(f().txtFavName(2), u"Typed, not saved");
    ui().key(forms::vbKeyEscape);
    expectEditorLowered();
    EXPECT_EQ(saves(), 0u);
    openEditor();
    EXPECT_EQ(editorShows()[2], (Fav{u"Stored", u"http://stored.example/"}));
}

TEST_F(Editor, EnterInABoxClicksTheOkButtonWhichDoesNothingHere) {
    openEditor();
    typeInto(f().txtFavURL(1), u"typed.example");
    const int pumps = ui().pumps;
    ui().key(forms::vbKeyReturn);
    EXPECT_EQ(saves(), 0u);
    EXPECT_EQ(ui().pumps, pumps);
    EXPECT_TRUE(app.loadsAfterStart().empty());
    expectEditorUp();
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(1));
}

// The add-bookmark button with the editor already up (the sheet raised in front of
// it): the sheet goes down, the editor neither moves nor refills.
TEST_F(Editor, AddBookmarkWithTheEditorUpOnlyMovesTheFocus) {
    openEditor();
    typeInto(f().txtFavName(0), u"Typed");
    clickPlus();
    expectSheetUp();
    const size_t reads = gets();
    PanelTrace editor(ui(), f().picAddFavs, f().mbAddFavsShown);
    clickAddBookmark();
    expectSheetLowered();
    expectEditorUp();
    EXPECT_EQ(gets(), reads);
    EXPECT_EQ(f().txtFavName(0).text(), u"Typed");
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
    for (const PanelStep& s : editor.steps()) EXPECT_EQ(s.top, 214);
}

// Focus leaving the address bar runs its LostFocus: keyboard down, the bar's text
// loaded, and that load ends by focusing the OK button, before the editor rises;
// once it is up the first address box takes the focus, its text selected.
TEST_F(Editor, OpeningFromTheAddressBarLoadsItsText) {
    ui().click(f().Text1);
    ui().type(f().Text1, u"typed.example");
    expectKeyboardUp();
    bool loadedBeforeTheRise = false;
    ui().when([&] { return f().picAddFavs.height() > 1; },
              [&] { loadedBeforeTheRise = app.loadsAfterStart().size() == 1; });
    openEditor();
    EXPECT_TRUE(loadedBeforeTheRise);
    EXPECT_EQ(app.loadsAfterStart(), std::vector<std::u16string>{u"http://typed.example"});
    EXPECT_FALSE(f().mbAddressFocused);
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
    EXPECT_EQ(f().txtFavURL(0).selStart(), 0);
    EXPECT_EQ(f().txtFavURL(0).selLength(), int(defaultFav(0).url.size()));
    EXPECT_EQ(editorShows(), defaults());
    expectKeyboardLowered();
    expectEditorUp();
}

// From the focused address bar, a key at every pump after "Add Bookmark": the fill
// comes once, before any of them. The keys that find the first box during the
// bar's load stay in it; once the load has focused the OK button the rest are lost,
// and after the rise the box takes the focus back, its text selected.
TEST_F(Editor, OpeningFromTheAddressBarWhileTyping) {
    ui().click(f().Text1);
    ui().type(f().Text1, u"typed.example");
    clickPlus();
    const size_t reads = gets();
    int reached = 0;
    for (int p = 1; p <= 209 + 355 + 40; ++p)
        ui().atPump(p, [this, &reached] {
            reached += app.runtime.focus() == &f().txtFavURL(0);
            ui().type(f().txtFavURL(0), u"x");
        });
    clickAddBookmark();
    EXPECT_EQ(gets() - reads, 8u);
    EXPECT_GT(reached, 0);
    EXPECT_EQ(f().txtFavURL(0).text(), std::u16string(size_t(reached), u'x') + defaultFav(0).url);
    EXPECT_EQ(app.loadsAfterStart(), std::vector<std::u16string>{u"http://typed.example"});
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
    EXPECT_EQ(f().txtFavURL(0).selLength(), int(f().txtFavURL(0).text().size()));
    expectEditorUp();
}

TEST_F(Editor, SavingAfterTheAddressBarTookTheFocusLoadsItsText) {
    openEditor();
    ui().click(f().Text1);  // the band lies above the editor
    expectKeyboardUp();
    ui().type(f().Text1, u"typed.example");
    ui().key(forms::vbKeyEscape);  // the keyboard covers the save button
    expectKeyboardLowered();
    EXPECT_TRUE(f().mbAddressFocused);
    clickSave();
    EXPECT_EQ(saves(), 8u);
    EXPECT_EQ(app.loadsAfterStart(), std::vector<std::u16string>{u"http://typed.example"});
    EXPECT_FALSE(f().mbAddressFocused);
    expectKeyboardLowered();
    expectEditorLowered();
    EXPECT_EQ(app.runtime.focus(), &f().Command1);
}

TEST_F(Editor, OpeningFromTheSearchBoxEndsItsActivity) {
    ui().clickAt(f(), 300, 176);  // the search field
    ASSERT_TRUE(f().mbSearchActive);
    ui().type(f().txtGoogle, u"words");
    openEditor();
    EXPECT_FALSE(f().mbSearchActive);
    expectKeyboardLowered();
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
    EXPECT_TRUE(app.loadsAfterStart().empty());
    EXPECT_EQ(f().txtGoogle.text(), u"words");
}

// Keys typed at once after "Add Bookmark", each at the pump at which it comes,
// counted from the click (the sheet's fall takes pumps 1 to 209, the editor's rise
// 210 to 564): the address replaces the first box's text, Tab moves to the first
// title and the rest replaces it; no fill comes after a key.
struct EditorTypingCase {
    const char* name;
    bool reopened;           // opened, saved and closed once before
    std::vector<int> pumps;  // one a key; the keys left over come after the rise
};

void PrintTo(const EditorTypingCase& c, std::ostream* os) { *os << c.name; }

std::vector<int> every(int first, int step, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(first + i * step);
    return out;
}

class EditorTypingDuringTheRise : public Editor, public ::testing::WithParamInterface<EditorTypingCase> {
protected:
    // A key goes to whatever holds the focus; a character finding no box there is lost.
    void press(char16_t ch) {
        if (ch == u'\t') return ui().key(forms::vbKeyTab);
        forms::Control* at = app.runtime.focus();
        ui().type(at && at->kind() == forms::ControlKind::TextBox ? static_cast<forms::TextBox&>(*at)
                                                                  : f().txtFavURL(0),
                  std::u16string(1, ch));
    }
};

TEST_P(EditorTypingDuringTheRise, GoesIntoTheFirstSlot) {
    const EditorTypingCase& c = GetParam();
    if (c.reopened) {
        openEditor();
        clickSave();
        expectEditorLowered();
    }
    const std::u16string keys = u"my.example/page\tMy page";
    clickPlus();
    const size_t reads = gets();
    PanelTrace trace(ui(), f().picAddFavs, f().mbAddFavsShown);
    const size_t n = std::min(c.pumps.size(), keys.size());
    for (size_t i = 0; i < n; ++i) ui().atPump(c.pumps[i], [this, ch = keys[i]] { press(ch); });
    clickAddBookmark();
    for (size_t i = n; i < keys.size(); ++i) press(keys[i]);

    expectSheetLowered();
    expectEditorUp();
    ASSERT_EQ(trace.steps().size(), 209u + 355u);
    EXPECT_EQ(trace.steps()[209].top, 568);
    EXPECT_GE(trace.minHeight(), 0);
    EXPECT_LE(trace.maxHeight(), 356);
    EXPECT_EQ(gets() - reads, 8u) << "one fill";
    std::vector<Fav> want = defaults();
    want[0] = {u"My page", u"my.example/page"};
    EXPECT_EQ(editorShows(), want);
    EXPECT_EQ(app.runtime.focus(), &f().txtFavName(0));
    EXPECT_FALSE(f().Picture5.visible());
    EXPECT_TRUE(app.loadsAfterStart().empty());

    clickSave();
    expectEditorLowered();
    EXPECT_EQ(storedURL(0), u"http://my.example/page");
    EXPECT_EQ(storedName(0), u"My page");
    for (int k = 1; k < 4; ++k) EXPECT_EQ((Fav{*storedName(k), *storedURL(k)}), defaultFav(k)) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditorTypingDuringTheRise,
    ::testing::Values(EditorTypingCase{"noKeysDuringTheRise", false, {}},
                      EditorTypingCase{"allAtTheRisesFirstStep", false, every(210, 0, 23)},
                      EditorTypingCase{"everyPump", false, every(210, 1, 23)},
                      EditorTypingCase{"every15Pumps", false, every(210, 15, 23)},
                      EditorTypingCase{"atTheRisesLastSteps", false, every(545, 1, 20)},
                      EditorTypingCase{"oneKeyAtTheLastStep", false, {564}},
                      EditorTypingCase{"reopenedEveryPump", true, every(210, 1, 23)},
                      EditorTypingCase{"reopenedEvery15Pumps", true, every(210, 15, 23)}),
    ByRowName{});

// The store fails the n-th write of a save of four full slots: the writes before it
// stay, the message names the store's error, and the editor stays up as typed.
TEST_F(Editor, AFailingSaveStopsThereAndKeepsTheEditorAsTyped) {
    for (int failing = 1; failing <= 8; ++failing) {
        SCOPED_TRACE(failing);
        store().values.clear();
        openEditor();
        std::vector<Fav> typed;
        for (int k = 0; k < 4; ++k) typed.push_back({u"Title " + slotDigit(k), u"site" + slotDigit(k) + u".example"});
        fill(typed);
        f().txtFavName(2).setFocus();
        f().txtFavName(2).setSelStart(3);
        store().calls.clear();
        ui().messageBoxes.clear();
        store().failSave(failing);
        const int pumps = ui().pumps;

        clickSave();

        EXPECT_EQ(saves(), size_t(failing));
        for (int k = 0; k < 4; ++k) {
            const bool urlWritten = 2 * k + 1 < failing, nameWritten = 2 * k + 2 < failing;
            EXPECT_EQ(storedURL(k).has_value(), urlWritten) << k;
            EXPECT_EQ(storedName(k).has_value(), nameWritten) << k;
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        const auto& box = ui().messageBoxes[0];
        EXPECT_EQ(box.title, u"pelmora");
        EXPECT_EQ(box.style, forms::vbExclamation);
        EXPECT_NE(box.prompt.find(u"the sim store failed this save"), std::u16string::npos) << utf8(box.prompt);
        const int group = (failing - 1) / 2 + 1;
        EXPECT_NE(box.prompt.find(slotDigit(group)), std::u16string::npos) << utf8(box.prompt);
        EXPECT_EQ(ui().pumps, pumps) << "the editor did not move";
        expectEditorUp();
        EXPECT_EQ(editorShows(), typed);
        EXPECT_EQ(app.runtime.focus(), &f().txtFavName(2));
        EXPECT_EQ(f().txtFavName(2).selStart(), 3);
        EXPECT_FALSE(app.runtime.ended());

        // A slot left half written reads as its default pair until a save makes it whole.
        if (failing % 2 == 0) {
            std::u16string name, url;
            browser::readFav((failing - 1) / 2, name, url);
            EXPECT_EQ((Fav{name, url}), defaultFav((failing - 1) / 2));
        }

        // The user tries again, and it goes through.
        clickSave();
        expectEditorLowered();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(storedName(k), typed[size_t(k)].name);
            EXPECT_EQ(storedURL(k), u"http://" + typed[size_t(k)].url);
        }
        EXPECT_EQ(ui().messageBoxes.size(), 1u);
    }
}

// --- Nested: what runs inside the slides.

TEST_F(Editor, ASaveDuringTheRiseWritesAndTheEditorGoesOnRising) {
    clickPlus();
    ui().atPump(209 + 100, [&] {
        ASSERT_TRUE(f().picAddFavs.visible());
        app.backend.edit(f().txtFavName(3), u"Quick", 0, 0);
        ui().click(f().Image5);
    });
    clickAddBookmark();
    EXPECT_EQ(storedName(3), u"Quick");
    EXPECT_EQ(saves(), 8u);
    expectEditorUp();
    // The save's focus request came first; the opening's own came after it.
    EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
    EXPECT_NE(std::find(ui().programFocus.begin(), ui().programFocus.end(), &f().Command1), ui().programFocus.end());
}

// The add-bookmark button lowers the sheet without a look at its flag: in every
// state of the sheet it ends lowered and the editor opens.
TEST_F(Editor, AddBookmarkInEveryStateOfTheSheetOpensTheEditor) {
    struct Case {
        const char* what;
        bool falling;  // else rising
        int atStep;    // 0: the sheet at rest
    };
    for (Case c : {Case{"rising, first step", false, 1}, Case{"rising, midway", false, 100},
                   Case{"rising, last step", false, 209}, Case{"falling, first step", true, 1},
                   Case{"falling, midway", true, 100}, Case{"at rest", false, 0}}) {
        SCOPED_TRACE(c.what);
        PanelTrace sheet(ui(), f().Picture4, f().mbActionSheetShown);
        if (c.atStep == 0) {
            app.runtime.dispatch([&] { f().imgAddBookmark_Click(); });
        } else {
            if (c.falling) clickPlus();
            ui().atPump(c.atStep, [&] { ui().click(f().imgAddBookmark); });
            if (c.falling)
                clickSheetCancel();
            else
                clickPlus();
        }
        expectSheetLowered();
        EXPECT_GE(sheet.minHeight(), 0);
        expectEditorUp();
        EXPECT_EQ(app.runtime.focus(), &f().txtFavURL(0));
        EXPECT_TRUE(app.prompts().empty());
        EXPECT_FALSE(app.runtime.ended());
        ui().key(forms::vbKeyEscape);
        expectEditorLowered();
    }
}

TEST_F(Editor, ASecondSaveOrEscapeDuringTheFallTakesOver) {
    struct Case {
        const char* what;
        std::function<void()> act;
        size_t saves;
    };
    for (const Case& c : {Case{"save", [&] { ui().click(f().Image5); }, 16},
                          Case{"escape", [&] { ui().key(forms::vbKeyEscape); }, 8}}) {
        SCOPED_TRACE(c.what);
        store().calls.clear();
        openEditor();
        ui().atPump(100, c.act);
        PanelTrace trace(ui(), f().picAddFavs, f().mbAddFavsShown);
        clickSave();
        expectEditorLowered();
        EXPECT_GE(trace.minHeight(), 0);
        EXPECT_EQ(saves(), c.saves);
        EXPECT_EQ(app.runtime.focus(), &f().Command1);
        EXPECT_TRUE(app.prompts().empty());
        openEditor();  // and it works as before
        expectEditorUp();
        ui().key(forms::vbKeyEscape);
    }
}

}  // namespace
