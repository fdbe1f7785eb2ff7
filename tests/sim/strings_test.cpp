// The run time's text helpers.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/strings.h"

namespace {

TEST(Strings, LCaseLowersEachUnitBySimpleCaseMapping) {
    struct Case {
        const char* what;
        std::u16string in, out;
    };
    for (const Case& c : {
             Case{"ASCII", u"HTTP://Www.Example/A-Z", u"http://www.example/a-z"},
             Case{"Latin-1", u"\u00C9T\u00C9 \u00D8", u"\u00E9t\u00E9 \u00F8"},
             Case{"Greek and Cyrillic", u"\u03A3\u039F\u0424", u"\u03C3\u03BF\u0444"},
             // Simple mapping: one unit for one unit, the length stays.
             Case{"dotted capital I", u"\u0130", u"i"},
             Case{"Kelvin sign", u"\u212A", u"k"},
             Case{"sharp s has no lower case", u"\u00DF", u"\u00DF"},
             Case{"already lower, digits, signs", u"\u00E9a1-?", u"\u00E9a1-?"},
             // A pair's halves are not characters of their own.
             Case{"a surrogate pair passes through", u"\U00010400", u"\U00010400"},
         }) {
        EXPECT_EQ(forms::toUtf8(forms::LCase(c.in)), forms::toUtf8(c.out)) << c.what;
        EXPECT_EQ(forms::LCase(c.in).size(), c.in.size()) << c.what;
    }
}

}  // namespace
