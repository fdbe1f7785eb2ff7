// The run time's GetSetting and SaveSetting over the sim backend's store.
#include <gtest/gtest.h>

#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/forms/settings.h"
#include "platform/sim/sim_backend.h"

namespace {

using sim::SettingsCall;

class Settings : public ::testing::Test {
protected:
    sim::SimBackend backend;
    // GetSetting and SaveSetting take no run time as an argument, so one has to exist around each
    // test. It is built from backend, which must therefore be declared above it.
    forms::Runtime runtime{backend};
    // An alias for the backend's own store, through which the tests read the recorded calls and
    // plan a failure.
    sim::SimSettings& store = backend.settings;
};

TEST_F(Settings, GetGivesTheStoredValueOrTheDefaultAndSaveOverwrites) {
    EXPECT_EQ(forms::GetSetting(u"app", u"S", u"k", u"dflt"), u"dflt");
    // With no default given, a missing value reads as an empty string.
    EXPECT_EQ(forms::GetSetting(u"app", u"S", u"k"), u"");
    forms::SaveSetting(u"app", u"S", u"k", u"one");
    forms::SaveSetting(u"app", u"S", u"k", u"two");
    EXPECT_EQ(forms::GetSetting(u"app", u"S", u"k", u"dflt"), u"two");
    // A stored empty value is a value, not a missing one.
    forms::SaveSetting(u"app", u"S", u"e", u"");
    // An implementation that took "empty" to mean "missing" would give "dflt" here.
    EXPECT_EQ(forms::GetSetting(u"app", u"S", u"e", u"dflt"), u"");
    // The default does not show in any recorded Get, although several calls passed one: the last
    // field stays empty.
    EXPECT_EQ(store.calls, (std::vector<SettingsCall>{{SettingsCall::Get, u"app", u"S", u"k", u""},
                                                      {SettingsCall::Get, u"app", u"S", u"k", u""},
                                                      {SettingsCall::Save, u"app", u"S", u"k", u"one"},
                                                      {SettingsCall::Save, u"app", u"S", u"k", u"two"},
                                                      {SettingsCall::Get, u"app", u"S", u"k", u""},
                                                      {SettingsCall::Save, u"app", u"S", u"e", u""},
                                                      {SettingsCall::Get, u"app", u"S", u"e", u""}}));
}

TEST_F(Settings, AChosenSaveFailsWithTheRunTimesErrorAndStoresNothing) {
    forms::SaveSetting(u"app", u"S", u"k", u"old");
    // Counts from here on, so the save of "old" above is not included: the save of "1" is the
    // first and succeeds, and the save of "new" is the second and fails.
    store.failSave(2);
    forms::SaveSetting(u"app", u"S", u"a", u"1");
    try {
        forms::SaveSetting(u"app", u"S", u"k", u"new");
        FAIL() << "no error";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), forms::errPathFileAccess);
    }
    // The failed save must leave the earlier value whole, neither replaced nor removed.
    EXPECT_EQ(forms::GetSetting(u"app", u"S", u"k"), u"old");
    // The planned failure is used up by one save, so this one goes through.
    forms::SaveSetting(u"app", u"S", u"k", u"newer");
    EXPECT_EQ(forms::GetSetting(u"app", u"S", u"k"), u"newer");
}

struct Names {
    std::u16string application, section, key;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Names.
// The strings go through PrintToString because a char16_t string has no stream output of its own.
void PrintTo(const Names& n, std::ostream* os) {
    *os << ::testing::PrintToString(n.application) << " " << ::testing::PrintToString(n.section) << " "
        << ::testing::PrintToString(n.key);
}

// Settings is already a Test, so just the parameter interface is added; TestWithParam would bring
// in a second Test base.
class BadNames : public Settings, public ::testing::WithParamInterface<Names> {};

// Names that a settings file could not hold, or would give back changed, are refused
// by every backend alike, before the store is touched.
TEST_P(BadNames, AreRefusedWithInvalidProcedureCall) {
    const Names& n = GetParam();
    // Reading and saving are both tried, since a name that only one of them refused could be saved
    // and then not read back, or the other way round.
    for (bool save : {false, true}) {
        try {
            if (save)
                forms::SaveSetting(n.application, n.section, n.key, u"v");
            else
                forms::GetSetting(n.application, n.section, n.key, u"d");
            // Records the failure without leaving the test, so the other direction is still tried;
            // FAIL() would return here.
            ADD_FAILURE() << "no error, save " << save;
        } catch (const forms::RuntimeError& e) {
            EXPECT_EQ(e.number(), forms::errInvalidProcedureCall);
        }
    }
    // The check on names comes before the store is asked, so not even a Get is recorded.
    EXPECT_TRUE(store.calls.empty());
}

// Each row spoils one of the three names and leaves the other two valid, so the refusal can be put
// down to that one. The last row gives the length 3 outright, because a string made from the
// literal alone would end at the NUL and be just "a".
INSTANTIATE_TEST_SUITE_P(Table, BadNames,
                         ::testing::Values(Names{u"", u"S", u"k"}, Names{u"a/b", u"S", u"k"}, Names{u".", u"S", u"k"},
                                           Names{u"..", u"S", u"k"}, Names{u"app", u"", u"k"},
                                           Names{u"app", u"S]", u"k"}, Names{u"app", u"[S", u"k"},
                                           Names{u"app", u"S\n", u"k"}, Names{u"app", u"S", u""},
                                           Names{u"app", u"S", u"k=v"}, Names{u"app", u"S", u"k[0]"},
                                           Names{u"app", u"S", u"#k"}, Names{u"app", u"S", u";k"},
                                           Names{u"app", u"S", u" k"}, Names{u"app", u"S", u"k "},
                                           Names{u"app", u"S", u"k\tx"}, Names{std::u16string(u"a\0b", 3), u"S", u"k"}));

TEST_F(Settings, AValueHoldingNulIsRefused) {
    // The names are valid here, so the error comes from the value. The length is given so that the
    // NUL and the b after it are really part of the string.
    EXPECT_THROW(forms::SaveSetting(u"app", u"S", u"k", std::u16string(u"a\0b", 3)), forms::RuntimeError);
    EXPECT_TRUE(store.calls.empty());
}

}  // namespace
