// Shared by the tests of the action sheet, the favourites editor and the chooser:
// clicks where the user clicks them, the store's slots, and the panels' end states.
#pragma once
#include <string>
#include <vector>

#include "browser/favourites.h"
#include "tests/sim/fixture.h"
#include "tests/support/row_name.h"

namespace simtest {

struct Fav {
    std::u16string name;
    std::u16string url;
    bool operator==(const Fav&) const = default;
};

inline void PrintTo(const Fav& p, std::ostream* os) {
    *os << "{" << utf8(p.name) << ", " << utf8(p.url) << "}";
}

// A row of a button's guard table: what stands up before the click, and
// whether the button acts.
struct GuardRow {
    const char* name;
    void (*arrange)(browser::MainForm&);
    bool acts;
};

inline void PrintTo(const GuardRow& r, std::ostream* os) { *os << r.name; }

inline std::u16string slotDigit(int n) { return std::u16string(1, char16_t(u'0' + n)); }

inline Fav defaultFav(int n) {
    Fav p;
    browser::getDefaultFav(n, p.name, p.url);
    return p;
}

class FavouritesUi : public Started {
protected:
    sim::SimBackend& ui() { return app.backend; }
    sim::SimSettings& store() { return app.backend.settings; }

    void storeName(int n, const std::u16string& v) { store().set(u"pelmora", u"Favs", u"Fav_Name_" + slotDigit(n), v); }
    void storeURL(int n, const std::u16string& v) { store().set(u"pelmora", u"Favs", u"Fav_URL_" + slotDigit(n), v); }
    void storeFav(int n, const Fav& p) {
        storeName(n, p.name);
        storeURL(n, p.url);
    }
    std::optional<std::u16string> storedName(int n) { return store().value(u"pelmora", u"Favs", u"Fav_Name_" + slotDigit(n)); }
    std::optional<std::u16string> storedURL(int n) { return store().value(u"pelmora", u"Favs", u"Fav_URL_" + slotDigit(n)); }
    size_t saves() const {
        size_t n = 0;
        for (auto& c : app.backend.settings.calls) n += c.kind == sim::SettingsCall::Save;
        return n;
    }
    size_t gets() const { return app.backend.settings.calls.size() - saves(); }

    // Clicks at the places the user clicks, in the form's pixels, with the panels up.
    void clickPlus() { ui().clickAt(f(), 191, 590); }
    void clickBook() { ui().clickAt(f(), 255, 592); }
    void clickAddBookmark() { ui().clickAt(f(), 182, 405); }
    void clickHomeScreen() { ui().clickAt(f(), 182, 460); }
    void clickSheetCancel() { ui().clickAt(f(), 182, 525); }
    void clickSave() { ui().clickAt(f(), 192, 546); }
    void clickRow(int k) {
        static const int tops[] = {42, 94, 142, 188};
        ui().clickAt(f(), 132, 282 + tops[k] + 14);
    }
    void clickChooserCancel() { ui().clickAt(f(), 192, 537); }

    // The editor's boxes, slot by slot.
    std::vector<Fav> editorShows() {
        std::vector<Fav> out;
        for (int k = 0; k < 4; ++k) out.push_back({f().txtFavName(k).text(), f().txtFavURL(k).text()});
        return out;
    }
    void typeInto(forms::TextBox& box, const std::u16string& text) {
        box.setFocus();
        app.backend.edit(box, text, int(text.size()), 0);
    }
    std::vector<Fav> chooserShows() {
        std::vector<Fav> out;
        for (int k = 0; k < 4; ++k) out.push_back({f().Label1(k).caption(), f().Label1(k).tag});
        return out;
    }

    void expectLowered(const forms::PictureBox& p, bool flag) {
        EXPECT_FALSE(p.visible()) << utf8(p.name());
        EXPECT_EQ(p.top(), 568) << utf8(p.name());
        EXPECT_EQ(p.height(), 1) << utf8(p.name());
        EXPECT_FALSE(flag) << utf8(p.name());
    }
    void expectUp(const forms::PictureBox& p, bool flag, int top, int height) {
        EXPECT_TRUE(p.visible()) << utf8(p.name());
        EXPECT_EQ(p.top(), top) << utf8(p.name());
        EXPECT_EQ(p.height(), height) << utf8(p.name());
        EXPECT_TRUE(flag) << utf8(p.name());
    }
    void expectSheetUp() { expectUp(f().Picture4, f().mbActionSheetShown, 360, 210); }
    void expectSheetLowered() { expectLowered(f().Picture4, f().mbActionSheetShown); }
    void expectEditorUp() { expectUp(f().picAddFavs, f().mbAddFavsShown, 214, 356); }
    void expectEditorLowered() { expectLowered(f().picAddFavs, f().mbAddFavsShown); }
    void expectChooserUp() { expectUp(f().picChooseFavs, f().mbChooseFavsShown, 282, 288); }
    void expectChooserLowered() { expectLowered(f().picChooseFavs, f().mbChooseFavsShown); }
    void expectKeyboardUp() { expectUp(f().Picture5, f().mbKeyboardShown, 355, 215); }
    void expectKeyboardLowered() { expectLowered(f().Picture5, f().mbKeyboardShown); }

    // The editor opened the user's way: the plus button, then "Add Bookmark".
    void openEditor() {
        clickPlus();
        clickAddBookmark();
    }
};

}  // namespace simtest
