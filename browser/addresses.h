// Addresses built into the program, and the rules every load applies to the text.
#pragma once
#include <string>
#include <string_view>

namespace browser::addresses {

inline constexpr std::u16string_view kPrefix = u"http://";
inline constexpr std::u16string_view kStartPage = u"http://en.m.wikipedia.org/";
inline constexpr std::u16string_view kMakerHome = u"http://www.pelmora.example/";
// 21 characters, lower case.
inline constexpr std::u16string_view kBlocked = u"http://banned.example";
inline constexpr std::u16string_view kSearch = u"http://www.google.com/search?q=";
inline constexpr std::u16string_view kUserAgent =
    u"Mozilla/5.0 (iPhone; U; CPU iPhone OS 2_1 like Mac OS X; en-us) AppleWebKit/525.18.1 (KHTML, like Gecko) "
    u"Version/3.1.1 Mobile/5F136";
inline constexpr double kTimeoutSeconds = 99000.0;

// Whether the first seven characters, lower-cased, are "http://".
bool hasPrefix(std::u16string_view url);
// Longer than 20 characters and holding the blocked address, compared lower-cased.
bool isBlocked(std::u16string_view url);

}  // namespace browser::addresses
