#include "browser/favourites.h"

#include <string_view>

#include "browser/addresses.h"
#include "platform/forms/settings.h"

namespace browser {

namespace {

constexpr std::u16string_view kApplication = u"pelmora";
constexpr std::u16string_view kSection = u"Favs";

struct DefaultFav {
    std::u16string_view name;
    std::u16string_view url;
};
constexpr DefaultFav kDefaults[4] = {
    {u"pelmora", u"http://www.pelmora.example/"},
    {u"pelmora Help", u"http://www.pelmora.example/help/"},
    {u"Apple Developer", u"http://developer.apple.com/safari/"},
    {u"FC Barcelona", u"http://www.fcbarcelona.com/"},
};

// The slot number as one decimal digit; the callers pass 0 to 3.
std::u16string key(std::u16string_view prefix, int32_t nIndex) {
    std::u16string k(prefix);
    for (char c : std::to_string(nIndex)) k += char16_t(c);
    return k;
}

}  // namespace

void readFav(int32_t nIndex, std::u16string& sName, std::u16string& sURL) {
    sName = forms::GetSetting(kApplication, kSection, key(u"Fav_Name_", nIndex), u"");
    sURL = forms::GetSetting(kApplication, kSection, key(u"Fav_URL_", nIndex), u"");
    if (sName.empty() || sURL.empty()) getDefaultFav(nIndex, sName, sURL);
}

void saveFav(int32_t nIndex, std::u16string sName, std::u16string sURL) {
    if (sName.empty() || sURL.empty()) return;
    if (!addresses::hasPrefix(sURL)) sURL = std::u16string(addresses::kPrefix) + sURL;
    forms::SaveSetting(kApplication, kSection, key(u"Fav_URL_", nIndex), sURL);
    forms::SaveSetting(kApplication, kSection, key(u"Fav_Name_", nIndex), sName);
}

void getDefaultFav(int32_t nIndex, std::u16string& sName, std::u16string& sURL) {
    if (nIndex < 0 || nIndex > 3) return;
    sName = kDefaults[nIndex].name;
    sURL = kDefaults[nIndex].url;
}

}  // namespace browser
