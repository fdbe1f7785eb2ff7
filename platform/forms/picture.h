// A picture carried by the program, from its embedded resource (under the prefix
// the program registered: platform/win32/resources.h).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace forms {

// Its size is known at once; its pixels are decoded the first time they are
// asked for, so that a picture not yet shown costs nothing at start-up.
class Picture {
public:
    Picture(int width, int height, std::vector<win32::COLORREF> pixels);
    // A resource's picture of the given size, decoded on first use.
    Picture(std::string resource, int width, int height);

    const int width;
    const int height;
    // Row by row from the top, width x height of them.
    const std::vector<win32::COLORREF>& pixels() const;

    // What a backend made from the pixels to draw them, kept as long as the picture.
    mutable std::shared_ptr<void> drawable;

private:
    std::string resource_;
    mutable std::vector<win32::COLORREF> pixels_;
    mutable bool decoded_;
};

// name: the resource's name among the program's pictures ("face.jpg", "mask.bmp").
// Raises error 481 (invalid picture) when there is no such picture. The same
// picture object is answered for the same name.
std::shared_ptr<const Picture> loadPicture(const std::string& name);
// The raw bytes of an embedded resource; empty when it does not exist.
std::string resourceBytes(const std::string& name);
// The size a JPEG or BMP file's header gives; false for anything else.
bool imageSize(const std::string& bytes, int& width, int& height);

}  // namespace forms
