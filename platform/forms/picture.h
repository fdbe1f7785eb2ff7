// A picture carried by the program, decoded from its embedded resource (under the
// prefix the program registered: platform/win32/resources.h).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace forms {

struct Picture {
    std::string resource;  // the resource path, for backends that draw it themselves
    int width = 0;
    int height = 0;
    std::vector<win32::COLORREF> pixels;  // row by row from the top
};

// name: the resource's name among the program's pictures ("face.jpg", "mask.bmp").
// Raises error 481 (invalid picture) when there is no such picture.
std::shared_ptr<const Picture> loadPicture(const std::string& name);
// The raw bytes of an embedded resource; empty when it does not exist.
std::string resourceBytes(const std::string& name);

}  // namespace forms
