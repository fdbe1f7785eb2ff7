// Icons of the program's icon groups. A group named NAME is the embedded icon file
// NAME.ico under the program's resource prefix; names are matched without regard to case.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/win32/call_trace.h"
#include "platform/win32/gdi.h"
#include "platform/win32/resources.h"

namespace win32 {

namespace {

// The two vectors run in parallel: parseIco adds to both or to neither, and a group it returns has
// at least one image.
struct Group {
    std::vector<IconImage> images;
    std::vector<int> bitCounts;  // per image, to prefer the deeper of two of one size
};

}  // namespace

// image is this handle's own copy at the loaded size. The shared group keeps the original images
// alive, so the pointers iconGroupImages gives out stay valid as long as the icon does.
struct HICON__ {
    IconImage image;
    std::shared_ptr<const Group> group;
};

namespace {

// Reads byte by byte, so the data need not be aligned and the host's byte order does not matter:
// 20 01 gives 0x0120.
uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

// The loader owns the pixbuf, so the pixels are copied into out before the loader is released.
bool decodePng(const uint8_t* data, size_t size, IconImage& out) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return false;
    bool ok = gdk_pixbuf_loader_write(loader, data, size, nullptr) && gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pb = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pb) {
        out.width = gdk_pixbuf_get_width(pb);
        out.height = gdk_pixbuf_get_height(pb);
        int n = gdk_pixbuf_get_n_channels(pb);
        int stride = gdk_pixbuf_get_rowstride(pb);
        bool alpha = gdk_pixbuf_get_has_alpha(pb);
        const guint8* px = gdk_pixbuf_read_pixels(pb);
        out.argb.resize(size_t(out.width) * size_t(out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                // Rows are stride bytes apart, which can exceed width * channels. Without alpha
                // there is no fourth byte to read, so the pixel counts as opaque.
                const guint8* q = px + size_t(y) * size_t(stride) + size_t(x) * size_t(n);
                uint32_t a = alpha ? q[3] : 255;
                out.argb[size_t(y) * size_t(out.width) + size_t(x)] = a << 24 | uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2];
            }
    } else {
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return pb != nullptr;
}

// A device-independent bitmap of the icon format: the colour image, then the 1-bit
// mask, both bottom-up, the header's height counting both.
bool decodeDib(const uint8_t* data, size_t size, IconImage& out, int& bitCount) {
    if (size < 40) return false;
    uint32_t headerSize = le32(data);
    auto width = int32_t(le32(data + 4));
    // A 32-pixel-high icon states 64 here, for the colour image plus the mask.
    auto height = int32_t(le32(data + 8)) / 2;
    bitCount = int(le16(data + 14));
    uint32_t compression = le32(data + 16);
    uint32_t coloursUsed = le32(data + 32);
    // Limiting both sides to 1024 keeps the size sums below small. Compressed bitmaps are refused.
    if (headerSize < 40 || headerSize > size || width <= 0 || height <= 0 || width > 1024 || height > 1024 ||
        compression != 0)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
    // A colour count of 0 means the full palette, so 16 entries of 4 bytes at 4 bits; 24 and 32
    // bits have none.
    size_t paletteSize = bitCount <= 8 ? (coloursUsed ? coloursUsed : 1u << bitCount) : 0;
    const uint8_t* palette = data + headerSize;
    const uint8_t* colour = palette + paletteSize * 4;
    // Rows are padded to 4 bytes. At width 17 and 24 bits, (408 + 31) / 32 * 4 = 52 bytes for 51
    // bytes of pixels; the mask row takes 4.
    size_t colourStride = (size_t(width) * size_t(bitCount) + 31) / 32 * 4;
    size_t maskStride = (size_t(width) + 31) / 32 * 4;
    const uint8_t* mask = colour + colourStride * size_t(height);
    // A mask that is cut short is ignored as a whole, while a short colour image fails the decode.
    // The colour check also covers the palette, which lies before it.
    bool hasMask = size_t(mask - data) + maskStride * size_t(height) <= size;
    if (size_t(colour - data) + colourStride * size_t(height) > size) return false;

    out.width = width;
    out.height = height;
    out.argb.assign(size_t(width) * size_t(height), 0);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Turns the image top-down: at height 32, output row 0 comes from stored row 31.
        const uint8_t* row = colour + colourStride * size_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t b, g, r, a = 255;
            if (bitCount == 32) {
                b = row[4 * x], g = row[4 * x + 1], r = row[4 * x + 2], a = row[4 * x + 3];
                // A 32-bit image whose alpha bytes are all 0 is treated as having no alpha, and
                // the mask decides; otherwise the whole icon would be invisible.
                anyAlpha |= a != 0;
            } else if (bitCount == 24) {
                b = row[3 * x], g = row[3 * x + 1], r = row[3 * x + 2];
            } else {
                int perByte = 8 / bitCount;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 reads byte 1 with
                // shift 4 and x = 3 the same byte with shift 0.
                int shift = 8 - bitCount * (x % perByte + 1);
                size_t index = (row[x / perByte] >> shift) & ((1u << bitCount) - 1);
                // A short palette may not cover every index the pixels can hold; such pixels take
                // the first colour instead of reading past the table.
                if (index >= paletteSize) index = 0;
                b = palette[4 * index], g = palette[4 * index + 1], r = palette[4 * index + 2];
            }
            out.argb[size_t(y) * size_t(width) + size_t(x)] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    // Without an alpha channel the mask says which pixels are transparent.
    if (!(bitCount == 32 && anyAlpha)) {
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = mask + maskStride * size_t(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                // x = 10 tests bit 5 of byte 1, and a set bit means transparent. With no mask
                // every pixel becomes opaque.
                bool transparent = hasMask && (row[x / 8] >> (7 - x % 8) & 1);
                uint32_t& p = out.argb[size_t(y) * size_t(width) + size_t(x)];
                p = (p & 0x00FFFFFF) | (transparent ? 0u : 0xFF000000u);
            }
        }
    }
    return true;
}

// Reads the 6-byte header and then 16 bytes per directory entry. An image that is out of bounds or
// cannot be decoded is skipped, so one bad entry does not lose the group; null comes back only for
// a bad header or directory, or when no image is left.
std::shared_ptr<const Group> parseIco(const uint8_t* data, size_t size) {
    if (size < 6 || le16(data) != 0 || le16(data + 2) != 1) return nullptr;
    size_t count = le16(data + 4);
    if (6 + 16 * count > size) return nullptr;
    auto group = std::make_shared<Group>();
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + 6 + 16 * i;
        size_t length = le32(entry + 8), offset = le32(entry + 12);
        // Testing offset first keeps size - offset from wrapping below zero.
        if (offset > size || length > size - offset) continue;
        const uint8_t* image = data + offset;
        IconImage icon;
        // A PNG keeps the directory's depth, while decodeDib overwrites it with the bitmap
        // header's. A depth of 0 is stored as 32.
        int bitCount = int(le16(entry + 6));
        static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        bool ok = length >= 8 && std::memcmp(image, kPng, 8) == 0 ? decodePng(image, length, icon)
                                                                    : decodeDib(image, length, icon, bitCount);
        if (!ok) continue;
        group->images.push_back(std::move(icon));
        group->bitCounts.push_back(bitCount ? bitCount : 32);
    }
    return group->images.empty() ? nullptr : group;
}

// Null when the program has no icon group of that name.
std::shared_ptr<const Group> findGroup(const std::string& upperName) {
    // A slash would let the name reach into another resource folder.
    if (upperName.find('/') != std::string::npos) return nullptr;
    std::string path = resourcePath(upperName + ".ico");
    if (path.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<const Group>> groups;  // by path
    auto it = groups.find(path);
    if (it != groups.end()) return it->second;
    std::shared_ptr<const Group> group;
    if (GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr)) {
        gsize n = 0;
        auto* p = static_cast<const uint8_t*>(g_bytes_get_data(bytes, &n));
        group = parseIco(p, n);
        g_bytes_unref(bytes);
    }
    // A failed parse is remembered as null too, so the file is read and decoded once per path.
    groups[path] = group;
    return group;
}

// The group's image that fits the size best: the exact size (the deeper one first),
// else the smallest larger one (shrinking loses less), else the largest.
size_t bestFit(const Group& g, int cx, int cy) {
    size_t best = 0;
    // Tuples compare from the left: class of fit, then depth for exact sizes, then area. For 32x32
    // among 16, 48 and 64 square, 48 ranks (1, 0, 2304), ahead of 64 at (1, 0, 4096) and 16 at (2,
    // 0, -256). With just 16 and 24, the negated area makes 24 win.
    auto rank = [&](size_t i) {
        const IconImage& im = g.images[i];
        bool exact = im.width == cx && im.height == cy;
        bool larger = im.width >= cx && im.height >= cy;
        long area = long(im.width) * im.height;
        // Lower is better.
        return std::make_tuple(exact ? 0 : larger ? 1 : 2, exact ? -g.bitCounts[i] : 0,
                               larger ? area : -area);
    };
    // The strict comparison keeps the earlier image on a tie.
    for (size_t i = 1; i < g.images.size(); ++i)
        if (rank(i) < rank(best)) best = i;
    return best;
}

IconImage scaled(const IconImage& src, int cx, int cy) {
    if (src.width == cx && src.height == cy) return src;
    // GdkPixbuf wants bytes in R, G, B, A order, so the packed ARGB values are unpacked first.
    std::vector<guint8> rgba(src.argb.size() * 4);
    for (size_t i = 0; i < src.argb.size(); ++i) {
        uint32_t p = src.argb[i];
        rgba[4 * i] = guint8(p >> 16), rgba[4 * i + 1] = guint8(p >> 8), rgba[4 * i + 2] = guint8(p),
                 rgba[4 * i + 3] = guint8(p >> 24);
    }
    // The pixbuf borrows rgba without copying or freeing it, so the vector has to outlive it.
    GdkPixbuf* from = gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, src.width, src.height,
                                               src.width * 4, nullptr, nullptr);
    GdkPixbuf* to = gdk_pixbuf_scale_simple(from, cx, cy, GDK_INTERP_BILINEAR);
    g_object_unref(from);
    IconImage out;
    out.width = cx;
    out.height = cy;
    out.argb.resize(size_t(cx) * size_t(cy));
    int n = gdk_pixbuf_get_n_channels(to), stride = gdk_pixbuf_get_rowstride(to);
    const guint8* px = gdk_pixbuf_read_pixels(to);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            // The source was made with alpha and scaling keeps it, so q[3] is there.
            const guint8* q = px + size_t(y) * size_t(stride) + size_t(x) * size_t(n);
            out.argb[size_t(y) * size_t(cx) + size_t(x)] =
                uint32_t(q[3]) << 24 | uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2];
        }
    g_object_unref(to);
    return out;
}

// Handles given out by loadIcon; the lookups below test membership before following one, so a
// foreign handle yields nothing.
std::set<HICON>& icons() {
    static std::set<HICON> s;
    return s;
}

HICON loadIcon(const char* name, int cx, int cy, UINT fuLoad) {
    // An integer identifier (MAKEINTRESOURCE) names no group here: ours have names.
    if (reinterpret_cast<uintptr_t>(name) < 0x10000) return nullptr;
    std::string upper = name;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    std::shared_ptr<const Group> group = findGroup(upper);
    // Null for an unknown group, a negative side or one above 1024.
    if (!group || cx < 0 || cy < 0 || cx > 1024 || cy > 1024) return nullptr;
    // A size of 0 is the image's own: the first image's, or square to the other side.
    if (cx == 0 && cy == 0) cx = group->images[0].width, cy = group->images[0].height;
    if (cx == 0) cx = cy;
    if (cy == 0) cy = cx;

    static std::map<std::tuple<std::string, int, int>, HICON> shared;
    // The key is built after zero sizes are resolved, so a shared request for 0x0 and one for the
    // same size in numbers get the same handle. The name is in upper case, so spelling does not
    // split them either.
    auto key = std::make_tuple(upper, cx, cy);
    if (fuLoad & LR_SHARED) {
        auto it = shared.find(key);
        if (it != shared.end()) return it->second;
    }
    // Without LR_SHARED each call makes a new icon, even for a name and size already loaded.
    HICON icon = new HICON__{scaled(group->images[bestFit(*group, cx, cy)], cx, cy), group};
    icons().insert(icon);
    if (fuLoad & LR_SHARED) shared[key] = icon;
    return icon;
}

}  // namespace

// Reports 32 for the normal icon sides, 16 for the small ones and 0 for any other index.
int WINAPI GetSystemMetrics(int index) {
    int result = 0;
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        result = 32;
        break;
    case SM_CXSMICON:
    case SM_CYSMICON:
        result = 16;
        break;
    default:
        break;
    }
    if (callTraceOn()) traceCall({"GetSystemMetrics", {index}, {}, result});
    return result;
}

// Other image types, and a null module or name, give null but are still traced.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, const char* name, UINT type, int cx, int cy, UINT fuLoad) {
    // Without a module the platform looks among its own images, which hold no group of ours.
    HICON icon = hInst && name && type == IMAGE_ICON ? loadIcon(name, cx, cy, fuLoad) : nullptr;
    if (callTraceOn()) {
        // An integer identifier must not be read as a string, so 101 is recorded as "#101".
        std::string text = !name ? std::string()
                           : reinterpret_cast<uintptr_t>(name) < 0x10000
                               ? "#" + std::to_string(reinterpret_cast<uintptr_t>(name))
                               : std::string(name);
        traceCall({"LoadImageA",
                   {reinterpret_cast<intptr_t>(hInst), intptr_t(type), cx, cy, intptr_t(fuLoad)},
                   text,
                   reinterpret_cast<intptr_t>(icon)});
    }
    return icon;
}

const IconImage* iconImage(HICON icon) { return icons().count(icon) ? &icon->image : nullptr; }

// The pointers lead into the group's shared images, not the scaled copy that iconImage returns.
std::vector<const IconImage*> iconGroupImages(HICON icon) {
    std::vector<const IconImage*> out;
    if (icons().count(icon))
        for (const IconImage& im : icon->group->images) out.push_back(&im);
    return out;
}

}  // namespace win32
