// What settings_writer saves, so that the tests can check every value.
#pragma once
#include <string>

#include "platform/forms/strings.h"

namespace writervalues {

inline std::u16string key(int writer, int i) {
    return forms::fromUtf8("w" + std::to_string(writer) + "_" + std::to_string(i));
}

// Blanks at both ends, separators and escapes, so that a torn or mis-merged file shows.
inline std::u16string value(int writer, int i) {
    return forms::fromUtf8(" " + std::to_string(writer) + "=" + std::to_string(i) + ";#[\\\t\xf0\x9f\x98\x80\n ");
}

}  // namespace writervalues
