// Pictures: the size read from a file's header, and the carried pictures decoded
// on first use exactly as a full decode gives them.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/picture.h"

namespace {

// Takes ints because the rows mix character literals with values such as 0xFF, which would be a
// narrowing error in a braced list of signed char. The cast keeps the low eight bits, so 0xFF is
// stored as that one byte.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(char(b));
    return s;
}

// A JPEG start, segments, then a frame header of the given marker for 0x0140 x 0x00D2.
std::string jpeg(int frameMarker, const std::string& before = "") {
    // The height comes before the width in the frame: 00 D2 is 210, then 01 40 is 320. A reader
    // that swapped them would give 210 x 320 and fail. The length 0x11 is 17: it counts its own
    // two bytes and the fifteen after them.
    return bytes({0xFF, 0xD8}) + before +
           bytes({0xFF, frameMarker, 0x00, 0x11, 0x08, 0x00, 0xD2, 0x01, 0x40, 0x03, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});
}

// The fourteen bytes of the file header hold just the signature and zeros, so the size has to come
// from the header that follows. The header argument is both the value written as its length and
// the number of bytes really written for it.
std::string bmp(int header, int width, int height) {
    std::string s = bytes({'B', 'M'}) + std::string(12, '\0');
    // Writes the low n bytes, lowest first. A negative height keeps its two's complement form:
    // -729 in four bytes is 27 FD FF FF, which the reader has to take as signed to get 729.
    auto le = [&](long v, int n) {
        for (int i = 0; i < n; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
    };
    le(header, 4);
    // The 12-byte header has two-byte width and height fields, unlike the longer ones; 4 + 4 * 2
    // fills it exactly.
    if (header == 12) {
        le(width, 2);
        le(height, 2);
        le(1, 2);
        le(24, 2);
    } else {
        le(width, 4);
        le(height, 4);
        // Pads to the length claimed, twelve bytes being written already. A header of 20 is
        // therefore complete too, and its refusal comes from the unknown size, not from missing
        // bytes.
        s += std::string(size_t(header) - 12, '\0');
    }
    return s;
}

TEST(PictureHeader, GivesTheSizeOrRefuses) {
    // A segment's length counts its own two bytes: 4 here leaves 'J' and 'F' as content, and the
    // next marker follows at once. A reader that skipped two bytes too many would miss the frame.
    const std::string app0 = bytes({0xFF, 0xE0, 0x00, 0x04, 'J', 'F'});
    const std::string dht = bytes({0xFF, 0xC4, 0x00, 0x03, 0x00});
    // In the row cut short, eight bytes are left: FF D8 FF C0 00 11 08 00. They end halfway
    // through the height, so the marker is found but the size is not.
    struct Case {
        const char* what;
        std::string data;
        bool known;
        int width, height;
    } cases[] = {
        {"baseline frame first", jpeg(0xC0), true, 320, 210},
        {"progressive frame after an APP0 segment", jpeg(0xC2, app0), true, 320, 210},
        {"a Huffman table (C4) is no frame", jpeg(0xC0, dht), true, 320, 210},
        {"fill bytes before a marker", jpeg(0xC0, bytes({0xFF, 0xFF})), true, 320, 210},
        {"scan data before any frame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}), false, 0, 0},
        {"cut short in the frame header", jpeg(0xC0).substr(0, 8), false, 0, 0},
        {"a segment length below 2", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0}), false, 0, 0},
        {"bitmap, bottom-up", bmp(40, 385, 729), true, 385, 729},
        {"bitmap, top-down", bmp(40, 385, -729), true, 385, 729},
        {"bitmap, version 5 header", bmp(124, 7, 3), true, 7, 3},
        {"bitmap, old core header", bmp(12, 16, 9), true, 16, 9},
        {"bitmap, zero width", bmp(40, 0, 5), false, 0, 0},
        {"bitmap, unknown header size", bmp(20, 5, 5), false, 0, 0},
        {"PNG", bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int w = 0, h = 0;
        // The outputs are compared only for known sizes; the zeros in the refused rows are fillers
        // and promise nothing about w and h after a refusal.
        EXPECT_EQ(forms::imageSize(c.data, w, h), c.known);
        if (c.known) {
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        }
    }
}

TEST(CarriedPictures, DecodeOnFirstUseAsAFullDecodeDoes) {
    for (const char* name : {"face.jpg", "keyboard.jpg", "actionsheet.jpg", "favseditor.jpg", "favschooser.jpg",
                             "mask.bmp"}) {
        SCOPED_TRACE(name);
        auto picture = forms::loadPicture(name);
        EXPECT_EQ(forms::loadPicture(name), picture);  // one object, decoded once
        GdkPixbuf* full = gdk_pixbuf_new_from_resource((std::string("/org/pelmora/assets/") + name).c_str(), nullptr);
        ASSERT_NE(full, nullptr);
        // The size is compared before pixels() is called, so it has to be right without the pixels
        // having been asked for.
        ASSERT_EQ(picture->width, gdk_pixbuf_get_width(full));
        ASSERT_EQ(picture->height, gdk_pixbuf_get_height(full));
        const auto& pixels = picture->pixels();
        // Must stop the test on failure: the loop below indexes pixels by width and height without
        // a check of its own.
        ASSERT_EQ(pixels.size(), size_t(picture->width) * size_t(picture->height));
        // Rows of a pixbuf may be padded and may carry an alpha byte, so its pixels are reached by
        // stride and channel count, whereas the picture's own are packed with no gaps.
        int stride = gdk_pixbuf_get_rowstride(full), channels = gdk_pixbuf_get_n_channels(full);
        const guint8* data = gdk_pixbuf_read_pixels(full);
        // Differences are counted and checked once, so a wrong decode gives one failure for each
        // picture and not one for each pixel.
        int differing = 0;
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x) {
                const guint8* p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
                if (pixels[size_t(y) * size_t(picture->width) + size_t(x)] != win32::RGB(p[0], p[1], p[2])) ++differing;
            }
        EXPECT_EQ(differing, 0);
        g_object_unref(full);
    }
}

TEST(CarriedPictures, AMissingPictureIsError481) {
    try {
        forms::loadPicture("missing.jpg");
        // Without this line a load that quietly succeeded would pass the test.
        FAIL() << "no error";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), 481);
    }
}

TEST(Pictures, MadeFromPixelsKeepThemAtTheirSize) {
    forms::Picture short_(2, 2, {win32::RGB(1, 2, 3)});  // fewer pixels than the size: the rest black
    EXPECT_EQ(short_.pixels(), (std::vector<win32::COLORREF>{win32::RGB(1, 2, 3), 0, 0, 0}));
}

}  // namespace
