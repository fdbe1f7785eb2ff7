// The sequence check itself: what it lets pass, and what it says when it fails.
#include <gtest/gtest.h>

#include "tests/support/sequence.h"

namespace {

using seqtest::Log;
using seqtest::Optional;
using seqtest::Table;

TEST(SequenceCheck, OptionalEntriesMayBeMissingButNotOutOfPlace) {
    static const Table expected{"a", {"b", Optional}, "c", {"d", Optional}};
    struct Case {
        // The required entries, a and c, decide most rows: {"a", "b"} fails for want of c, and the
        // empty log for want of both. In {"a", "c", "b"} the place for b has already gone by when
        // it comes.
        Log got;
        bool passes;
    };
    for (const Case& c : {Case{{"a", "b", "c", "d"}, true}, Case{{"a", "c"}, true}, Case{{"a", "c", "d"}, true},
                          Case{{"a", "c", "b"}, false}, Case{{"a", "b"}, false}, Case{{"a", "c", "d", "e"}, false},
                          Case{{}, false}}) {
        std::string joined;
        for (auto& e : c.got) joined += e + " ";
        // The conversion to bool turns a failed match into a plain value, so the rows that should
        // fail can be tested without failing this test.
        EXPECT_EQ(bool(seqtest::matches(c.got, expected)), c.passes) << joined;
    }
}

TEST(SequenceCheck, TheMessageNamesTheFirstDifferenceWithItsContext) {
    static const Table expected{"one", "two", "three", "four"};
    // Entries are numbered from 0, so "three" is entry 2 on both sides. The mark > stands at the
    // differing entry, with the one before it as context.
    std::string message = seqtest::matches(Log{"one", "two", "five"}, expected).message();
    EXPECT_NE(message.find("expected entry 2, entry 2 of what happened: expected \"three\", got \"five\""),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("> 2 three"), std::string::npos) << message;
    EXPECT_NE(message.find("  1 two"), std::string::npos) << message;
    // Everything expected was found here, and the fault is the extra entry after it.
    message = seqtest::matches(Log{"one", "two", "three", "four", "five"}, expected).message();
    EXPECT_NE(message.find("expected the end, got \"five\""), std::string::npos) << message;
}

}  // namespace
