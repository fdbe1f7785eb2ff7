// The four favourite slots (0 to 3), kept in the per-user settings store under
// application "pelmora", section "Favs", keys "Fav_URL_n" and "Fav_Name_n". Nothing is
// cached: every call reads or writes the store.
#pragma once
#include <cstdint>
#include <string>

namespace browser {

// The slot's title and address; a slot whose stored title or address is empty (or
// missing) gives its built-in pair instead. Values come back unchanged.
void readFav(int32_t nIndex, std::u16string& sName, std::u16string& sURL);
// Writes the address (with "http://" put in front as a load does), then the title.
// An empty title or address writes nothing. Store failures reach the caller.
void saveFav(int32_t nIndex, std::u16string sName, std::u16string sURL);
// The built-in pair of slots 0 to 3; any other number leaves both as they are.
void getDefaultFav(int32_t nIndex, std::u16string& sName, std::u16string& sURL);

}  // namespace browser
