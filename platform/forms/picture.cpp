/*
 * Turns embedded image resources into pixel arrays and keeps one Picture for each path.
 * loadPicture takes the size from the file header where it can and leaves the pixels undecoded;
 * Picture::pixels then decodes them on the first call and keeps the result. decode tries the quick
 * 24-bit bitmap reader before handing the resource to gdk-pixbuf. An empty pixel vector is the
 * failure signal between these steps.
 */
#include "platform/forms/picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/forms/error.h"
#include "platform/win32/resources.h"

namespace forms {
namespace {

// Reads past the end give 0, so the header readers built on this need no bounds check for each
// byte.
unsigned byteAt(std::string_view b, size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0u; }
unsigned be16(std::string_view b, size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
unsigned le16(std::string_view b, size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
int32_t le32(std::string_view b, size_t i) { return int32_t(le16(b, i) | le16(b, i + 2) << 16); }

bool jpegSize(const std::string& b, int& width, int& height) {
    // Skips the two-byte start marker; i then stands on the 0xFF of a segment.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return false;
        unsigned marker = byteAt(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame header
        unsigned length = be16(b, i + 2);
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions). In a frame the height lies 5 bytes and the width 7 bytes after the
        // 0xFF, which is why 9 bytes must be there.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || i + 9 > b.size()) return false;
            height = int(be16(b, i + 5));
            width = int(be16(b, i + 7));
            return width > 0 && height > 0;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next one at 20.
        i += 2 + length;
    }
    return false;
}

bool bmpSize(const std::string& b, int& width, int& height) {
    // 14 bytes of file header plus the 12 of the core header; the longer header's width and height
    // also end at byte 26.
    if (b.size() < 26) return false;
    int32_t header = le32(b, 14);
    if (header == 12) {  // the old core header: 16-bit sizes
        width = int(le16(b, 18));
        height = int(le16(b, 20));
    } else if (header >= 40) {
        width = le32(b, 18);
        height = std::abs(le32(b, 22));  // negative: stored top-down
    } else {
        return false;
    }
    return width > 0 && height > 0;
}

// An uncompressed 24-bit bitmap (the mask) is read here: the general loader
// takes several times as long for it.
std::vector<win32::COLORREF> decodeBmp24(std::string_view b, int& width, int& height) {
    std::vector<win32::COLORREF> out;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || le32(b, 14) < 40) return out;
    if (le16(b, 28) != 24 || le32(b, 30) != 0) return out;  // 24 bits a pixel, no compression
    int32_t w = le32(b, 18), h = le32(b, 22);
    bool topDown = h < 0;
    h = std::abs(h);
    size_t offset = size_t(uint32_t(le32(b, 10)));
    // Rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes, and (72 + 31) / 32 * 4
    // gives 12.
    size_t row = (size_t(w) * 24 + 31) / 32 * 4;
    // width and height are written only past this check, so a refused bitmap leaves the caller's
    // values alone for the next decoder.
    if (w <= 0 || h <= 0 || offset + row * size_t(h) > b.size()) return out;
    width = w;
    height = h;
    out.resize(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y) {
        // Bottom-up files store the last row first: with h = 3, output row 0 comes from stored row
        // 2. Each pixel is stored blue, green, red.
        const unsigned char* p =
            reinterpret_cast<const unsigned char*>(b.data()) + offset + row * size_t(topDown ? y : h - 1 - y);
        win32::COLORREF* o = out.data() + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x, p += 3) o[x] = win32::RGB(p[2], p[1], p[0]);
    }
    return out;
}

std::vector<win32::COLORREF> decode(const std::string& resource, int& width, int& height) {
    std::vector<win32::COLORREF> out;
    if (GBytes* bytes = g_resources_lookup_data(resource.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr)) {
        gsize size = 0;
        auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
        if (size >= 2 && data[0] == 'B' && data[1] == 'M') out = decodeBmp24(std::string_view(data, size), width, height);
        g_bytes_unref(bytes);
        if (!out.empty()) return out;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_resource(resource.c_str(), nullptr);
    if (!pixbuf) return out;
    width = gdk_pixbuf_get_width(pixbuf);
    height = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
    out.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The row stride may exceed width * channels, and a fourth channel (alpha) is dropped.
            const guint8* p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            out[size_t(y) * size_t(width) + size_t(x)] = win32::RGB(p[0], p[1], p[2]);
        }
    g_object_unref(pixbuf);
    return out;
}

}  // namespace

Picture::Picture(int width, int height, std::vector<win32::COLORREF> pixels)
    : width(width), height(height), pixels_(std::move(pixels)), decoded_(true) {
    // Keeps the count at width x height whatever vector came in: missing pixels become black,
    // extra ones are cut.
    pixels_.resize(size_t(std::max(width, 0)) * size_t(std::max(height, 0)));
}

Picture::Picture(std::string resource, int width, int height)
    : width(width), height(height), resource_(std::move(resource)), decoded_(false) {}

const std::vector<win32::COLORREF>& Picture::pixels() const {
    if (!decoded_) {
        // Set before decoding, so a resource that fails to decode is tried once and then stays
        // black.
        decoded_ = true;
        int w = width, h = height;
        pixels_ = decode(resource_, w, h);
        // The header and the picture disagree, or the data is damaged: what does
        // not decode reads as black, at the size given.
        if (w != width || h != height) pixels_.clear();
        pixels_.resize(size_t(width) * size_t(height));
    }
    return pixels_;
}

bool imageSize(const std::string& bytes, int& width, int& height) {
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8) return jpegSize(bytes, width, height);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return bmpSize(bytes, width, height);
    return false;
}

std::string resourceBytes(const std::string& name) {
    std::string path = win32::resourcePath(name);
    if (path.empty()) return {};
    GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return {};
    gsize size = 0;
    auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    std::string out(data, size);
    g_bytes_unref(bytes);
    return out;
}

std::shared_ptr<const Picture> loadPicture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Picture>> cache;  // by path
    std::string path = win32::resourcePath(name);
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::string bytes = resourceBytes(name);
    int width = 0, height = 0;
    std::shared_ptr<const Picture> pic;
    if (!bytes.empty() && imageSize(bytes, width, height)) {
        // Only the header has been read: damaged image data raises no error here and shows later
        // as black pixels.
        pic = std::make_shared<Picture>(path, width, height);
    } else {
        // A format whose header we do not read: decoded now, to know its size.
        std::vector<win32::COLORREF> pixels = bytes.empty() ? std::vector<win32::COLORREF>{} : decode(path, width, height);
        // Raised before the cache is filled, so a failed name is looked up again next time.
        if (pixels.empty()) raiseError(481, u"Invalid picture");
        pic = std::make_shared<Picture>(width, height, std::move(pixels));
    }
    cache[path] = pic;
    return pic;
}

}  // namespace forms
