// The favourite slots over the sim backend's settings store.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "browser/favourites.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/sim/sim_backend.h"

namespace {

using sim::SettingsCall;

struct Pair {
    std::u16string name;
    std::u16string url;
    bool operator==(const Pair&) const = default;
};

void PrintTo(const Pair& p, std::ostream* os) {
    *os << "{" << ::testing::PrintToString(p.name) << ", " << ::testing::PrintToString(p.url) << "}";
}

std::u16string digit(int n) { return std::u16string(1, char16_t(u'0' + n)); }

class Favourites : public ::testing::Test {
protected:
    sim::SimBackend backend;
    forms::Runtime runtime{backend};
    sim::SimSettings& store = backend.settings;

    Pair read(int n) {
        Pair p{u"before", u"before"};
        browser::readFav(n, p.name, p.url);
        return p;
    }
    static Pair defaults(int n) {
        Pair p;
        browser::getDefaultFav(n, p.name, p.url);
        return p;
    }
    void store2(int n, const std::u16string& name, const std::u16string& url) {
        store.set(u"pelmora", u"Favs", u"Fav_Name_" + digit(n), name);
        store.set(u"pelmora", u"Favs", u"Fav_URL_" + digit(n), url);
    }
    std::optional<std::u16string> stored(const std::u16string& key) { return store.value(u"pelmora", u"Favs", key); }
};

TEST_F(Favourites, NothingStoredGivesEachSlotItsOwnDefaultPair) {
    std::vector<Pair> seen;
    for (int n = 0; n < 4; ++n) {
        Pair p = read(n);
        EXPECT_EQ(p, defaults(n)) << n;
        EXPECT_FALSE(p.name.empty()) << n;
        EXPECT_EQ(p.url.substr(0, 7), u"http://") << n;
        for (const Pair& q : seen) EXPECT_NE(p, q) << n;
        seen.push_back(p);
    }
    // The maker's own pages; two real public pages elsewhere.
    for (int n : {0, 1}) EXPECT_EQ(seen[n].url.rfind(u"http://www.pelmora.example/", 0), 0u) << n;
    for (int n : {2, 3}) EXPECT_EQ(seen[n].url.find(u".example"), std::u16string::npos) << n;
    EXPECT_TRUE(store.values.empty());  // reading never writes the defaults
}

struct StoredCase {
    const char* what;
    std::optional<std::u16string> name;
    std::optional<std::u16string> url;
    bool shown;  // the stored pair is shown; otherwise the default pair
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.what; }

class StoredSlots : public Favourites, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSlots, AnIncompleteSlotReadsAsItsDefaultPair) {
    const StoredCase& c = GetParam();
    for (int n = 0; n < 4; ++n) {
        if (c.name) store.set(u"pelmora", u"Favs", u"Fav_Name_" + digit(n), *c.name);
        if (c.url) store.set(u"pelmora", u"Favs", u"Fav_URL_" + digit(n), *c.url);
    }
    for (int n = 0; n < 4; ++n) EXPECT_EQ(read(n), c.shown ? (Pair{*c.name, *c.url}) : defaults(n)) << c.what << n;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredSlots,
    ::testing::Values(StoredCase{"title only", u"Mine", std::nullopt, false},
                      StoredCase{"address only", std::nullopt, u"http://mine.example/", false},
                      StoredCase{"empty address", u"Mine", u"", false},
                      StoredCase{"empty title", u"", u"http://mine.example/", false},
                      StoredCase{"both empty", u"", u"", false},
                      StoredCase{"both", u"Mine", u"http://mine.example/", true},
                      // Handed over unchanged: no trimming, no case change, no test of the address.
                      StoredCase{"blanks only", u"   ", u" ", true},
                      StoredCase{"unchecked", u" Mixed Case ", u"ftp://NOT.checked", true}));

TEST_F(Favourites, OtherSlotsAndOtherNamesDoNotCount) {
    store2(1, u"One", u"http://one.example/");
    store.set(u"pelmora", u"Other", u"Fav_Name_0", u"x");
    store.set(u"pelmora", u"Other", u"Fav_URL_0", u"http://x.example/");
    store.set(u"other", u"Favs", u"Fav_Name_0", u"x");
    store.set(u"other", u"Favs", u"Fav_URL_0", u"http://x.example/");
    EXPECT_EQ(read(0), defaults(0));
    EXPECT_EQ(read(1), (Pair{u"One", u"http://one.example/"}));
    EXPECT_EQ(read(2), defaults(2));
}

struct PrefixCase {
    std::u16string given;
    std::u16string written;
};

void PrintTo(const PrefixCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.given); }

class SavedAddresses : public Favourites, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(SavedAddresses, GetThePrefixAsALoadDoesAndAreWrittenBeforeTheTitle) {
    const PrefixCase& c = GetParam();
    std::u16string name = u" Title, kept as given ";
    std::u16string url = c.given;
    browser::saveFav(2, name, url);
    EXPECT_EQ(url, c.given);  // the caller's strings stay as they were
    EXPECT_EQ(store.calls, (std::vector<SettingsCall>{
                               {SettingsCall::Save, u"pelmora", u"Favs", u"Fav_URL_2", c.written},
                               {SettingsCall::Save, u"pelmora", u"Favs", u"Fav_Name_2", name},
                           }));
    EXPECT_EQ(read(2), (Pair{name, c.written}));
}

INSTANTIATE_TEST_SUITE_P(Table, SavedAddresses,
                         ::testing::Values(PrefixCase{u"www.mine.example/a", u"http://www.mine.example/a"},
                                           PrefixCase{u"HTTP://WWW.MINE.EXAMPLE/", u"HTTP://WWW.MINE.EXAMPLE/"},
                                           PrefixCase{u"hTtP://x", u"hTtP://x"},
                                           PrefixCase{u"http://", u"http://"},
                                           PrefixCase{u"https://secure.example/", u"http://https://secure.example/"},
                                           PrefixCase{u"a.b", u"http://a.b"},
                                           PrefixCase{u"http:/", u"http://http:/"},
                                           PrefixCase{u" http://mine.example/", u"http:// http://mine.example/"}));

struct IncompleteSave {
    std::u16string name;
    std::u16string url;
};

void PrintTo(const IncompleteSave& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.name) << " " << ::testing::PrintToString(c.url);
}

class IncompleteSaves : public Favourites, public ::testing::WithParamInterface<IncompleteSave> {};

TEST_P(IncompleteSaves, WriteNothingAndKeepWhatWasStored) {
    const IncompleteSave& c = GetParam();
    store2(1, u"Kept", u"http://kept.example/");
    browser::saveFav(1, c.name, c.url);  // a slot that was stored
    browser::saveFav(3, c.name, c.url);  // and one that never was
    EXPECT_TRUE(store.calls.empty());
    EXPECT_EQ(read(1), (Pair{u"Kept", u"http://kept.example/"}));
    EXPECT_EQ(read(3), defaults(3));
}

INSTANTIATE_TEST_SUITE_P(Table, IncompleteSaves,
                         ::testing::Values(IncompleteSave{u"", u"http://new.example/"}, IncompleteSave{u"New", u""},
                                           IncompleteSave{u"", u""}));

TEST_F(Favourites, ASaveOverwritesBothValuesOfItsSlotOnly) {
    for (int n = 0; n < 4; ++n) store2(n, u"Old" + digit(n), u"http://old.example/" + digit(n));
    browser::saveFav(0, u"New", u"new.example");
    EXPECT_EQ(read(0), (Pair{u"New", u"http://new.example"}));
    for (int n = 1; n < 4; ++n) EXPECT_EQ(read(n), (Pair{u"Old" + digit(n), u"http://old.example/" + digit(n)}));
    EXPECT_EQ(store.values.size(), 8u);
}

TEST_F(Favourites, OutOfRangeSlotNumbersLeaveTheDefaultOutputsAlone) {
    for (int32_t n : {-1, 4, INT_MIN, INT_MAX}) {
        Pair p{u"name before", u"url before"};
        browser::getDefaultFav(n, p.name, p.url);
        EXPECT_EQ(p, (Pair{u"name before", u"url before"})) << n;
    }
}

TEST_F(Favourites, AReadGetsTitleAndAddressWithEmptyDefaultsAndWritesNothing) {
    for (int n = 0; n < 4; ++n) read(n);
    std::vector<SettingsCall> expected;
    for (int n = 0; n < 4; ++n) {
        expected.push_back({SettingsCall::Get, u"pelmora", u"Favs", u"Fav_Name_" + digit(n), u""});
        expected.push_back({SettingsCall::Get, u"pelmora", u"Favs", u"Fav_URL_" + digit(n), u""});
    }
    EXPECT_EQ(store.calls, expected);
}

TEST_F(Favourites, NothingIsCachedBetweenReads) {
    EXPECT_EQ(read(0), defaults(0));
    store2(0, u"Elsewhere", u"http://elsewhere.example/");  // another copy of the program saved
    EXPECT_EQ(read(0), (Pair{u"Elsewhere", u"http://elsewhere.example/"}));
    store.set(u"pelmora", u"Favs", u"Fav_URL_0", u"");
    EXPECT_EQ(read(0), defaults(0));
}

// No handler of its own: a failing save reaches the caller, after what went before it.
TEST_F(Favourites, AFailingSaveRaisesToTheCaller) {
    struct Case {
        int failing;  // which of the slot's two saves fails
        std::optional<std::u16string> url, name;
    };
    for (Case c : {Case{1, std::nullopt, std::nullopt}, Case{2, u"http://new.example/", std::nullopt}}) {
        store.values.clear();
        store.calls.clear();
        store.failSave(c.failing);
        EXPECT_THROW(browser::saveFav(3, u"New", u"http://new.example/"), forms::RuntimeError) << c.failing;
        EXPECT_EQ(store.calls.size(), size_t(c.failing)) << c.failing;
        EXPECT_EQ(stored(u"Fav_URL_3"), c.url) << c.failing;
        EXPECT_EQ(stored(u"Fav_Name_3"), c.name) << c.failing;
        EXPECT_EQ(read(3), defaults(3)) << c.failing;  // half a slot reads as its default pair
    }
    // The failure was a one-off: the next save goes through.
    browser::saveFav(3, u"New", u"http://new.example/");
    EXPECT_EQ(read(3), (Pair{u"New", u"http://new.example/"}));
}

}  // namespace
