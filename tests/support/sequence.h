// Expected sequences of events or calls: a static table of expected entries,
// each with flags, checked by one call that names the first difference and
// shows the entries around it on both sides.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace seqtest {

enum Flag : unsigned {
    Optional = 1,  // may be missing; when there, it stands in its place
};

struct Expected {
    Expected(const char* e, unsigned f = 0) : entry(e), flags(f) {}
    Expected(std::string e, unsigned f = 0) : entry(std::move(e)), flags(f) {}
    std::string entry;
    unsigned flags;
};

using Table = std::vector<Expected>;
using Log = std::vector<std::string>;

namespace detail {

inline void show(std::string& out, const char* title, size_t size, size_t at,
                 const std::function<std::string(size_t)>& line) {
    constexpr size_t kAround = 3;
    out += std::string("\n  ") + title + " (" + std::to_string(size) + "):";
    size_t from = at > kAround ? at - kAround : 0;
    size_t to = std::min(size, at + kAround + 1);
    if (from > 0) out += "\n      ...";
    for (size_t i = from; i < to; ++i) out += std::string("\n  ") + (i == at ? "> " : "  ") + std::to_string(i) + " " + line(i);
    if (at >= size) out += "\n  > " + std::to_string(size) + " (end)";
    if (to < size) out += "\n      ...";
}

}  // namespace detail

// Entries that are Optional may be left out of what happened; everything else
// must match in order, and nothing may follow.
inline ::testing::AssertionResult matches(std::span<const std::string> got, std::span<const Expected> expected) {
    size_t i = 0, j = 0;
    while (i < expected.size() || j < got.size()) {
        if (i < expected.size() && j < got.size() && got[j] == expected[i].entry) {
            ++i, ++j;
        } else if (i < expected.size() && (expected[i].flags & Optional)) {
            ++i;
        } else {
            std::string out = "the sequence differs at expected entry " + std::to_string(i) + ", entry " +
                              std::to_string(j) + " of what happened: expected ";
            out += i < expected.size() ? "\"" + expected[i].entry + "\"" : "the end";
            out += ", got ";
            out += j < got.size() ? "\"" + got[j] + "\"" : "the end";
            detail::show(out, "expected", expected.size(), i, [&](size_t k) {
                return expected[k].entry + (expected[k].flags & Optional ? "  (optional)" : "");
            });
            detail::show(out, "got", got.size(), j, [&](size_t k) { return got[k]; });
            return ::testing::AssertionFailure() << out;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace seqtest

#define EXPECT_SEQUENCE(got, expected) EXPECT_TRUE(::seqtest::matches((got), (expected)))
#define ASSERT_SEQUENCE(got, expected) ASSERT_TRUE(::seqtest::matches((got), (expected)))
