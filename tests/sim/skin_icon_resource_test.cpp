// The program's icon group as LoadImageA gives it: the fitting image, shared handles,
// and no handle for what is not an icon group.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/resources.h"
#include "platform/forms/error.h"
#include "platform/forms/picture.h"
#include "platform/forms/runtime.h"
#include "platform/win32/gdi.h"
#include "platform/win32/resources.h"

namespace {

using win32::HICON;

// The group's images decoded from the icon file's bytes by hand, by width.
std::map<int, std::vector<uint32_t>> decodeGroup() {
    // Reads the raw file and not the loader's result, so the expected pixels do not depend on the
    // code under test.
    std::string b = forms::resourceBytes("AAA.ico");
    // The step through uint8_t stops a byte above 0x7F from being sign-extended, which would spoil
    // the numbers put together below. at() throws if an offset runs past the file.
    auto u8 = [&](size_t i) { return uint32_t(uint8_t(b.at(i))); };
    auto le16 = [&](size_t i) { return u8(i) | u8(i + 1) << 8; };
    auto le32 = [&](size_t i) { return le16(i) | le16(i + 2) << 16; };
    std::map<int, std::vector<uint32_t>> out;
    for (size_t i = 0; i < le16(4); ++i) {
        // The directory starts after six bytes and has 16 bytes for each image, the last four
        // being the offset of its data: image 1 has its entry at 22 and its offset at 34.
        size_t entry = 6 + 16 * i, at = le32(entry + 12);
        // The height stored in an icon's bitmap header covers the colour rows and the mask rows
        // together, so the image has half of it.
        int w = int(le32(at + 4)), h = int(le32(at + 8)) / 2;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(le16(at + 14), 32u) << "the group's images are 32 bits per pixel";
        std::vector<uint32_t> px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are stored from the bottom up: in an image 16 high, row 0 is the stored row
                // 15. The first field at the image's offset is the length of its header, which the
                // pixels follow.
                size_t p = at + le32(at) + (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
                // The file has blue, green, red, alpha; the result packs them as 0xAARRGGBB to
                // match IconImage::argb.
                px.push_back(u8(p + 3) << 24 | u8(p + 2) << 16 | u8(p + 1) << 8 | u8(p));
            }
        out[w] = px;
    }
    return out;
}

// Asks for a shared handle unless told otherwise; a test that wants separate handles passes 0.
HICON load(const char* name, int cx, int cy, win32::UINT flags = win32::LR_SHARED) {
    return static_cast<HICON>(win32::LoadImageA(forms::App::hInstance(), name, win32::IMAGE_ICON, cx, cy, flags));
}

TEST(SkinIconGroup, EachSizeOfTheGroupIsItsOwnImage) {
    auto group = decodeGroup();
    ASSERT_EQ(group.size(), 3u);
    for (int size : {48, 32, 16}) {
        SCOPED_TRACE(size);
        // Checked first because group[size] below would quietly insert an empty image for a
        // missing width.
        ASSERT_EQ(group.count(size), 1u);
        const win32::IconImage* im = win32::iconImage(load("AAA", size, size));
        ASSERT_NE(im, nullptr);
        EXPECT_EQ(im->width, size);
        EXPECT_EQ(im->height, size);
        // Compared as a truth value so that a failure prints the message and not thousands of
        // pixel numbers.
        EXPECT_TRUE(im->argb == group[size]) << "not the group's own image of that size";
    }
}

TEST(SkinIconGroup, OtherSizesAreMadeToTheRequestedSize) {
    struct {
        int cx, cy, width, height;
    } cases[] = {{24, 24, 24, 24}, {64, 64, 64, 64}, {20, 0, 20, 20}, {0, 0, 48, 48}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
        const win32::IconImage* im = win32::iconImage(load("AAA", c.cx, c.cy));
        ASSERT_NE(im, nullptr);
        EXPECT_EQ(im->width, c.width);
        EXPECT_EQ(im->height, c.height);
        EXPECT_EQ(im->argb.size(), size_t(c.width) * size_t(c.height));
    }
}

TEST(SkinIconGroup, SharedLoadsGiveTheSameHandleForTheSameNameAndSize) {
    HICON big = load("AAA", 32, 32);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(load("AAA", 32, 32), big);
    EXPECT_EQ(load("aaa", 32, 32), big);  // resource names do not heed case
    // The size is part of what a shared handle is kept under, so another size must not give back
    // the 32-pixel one.
    EXPECT_NE(load("AAA", 16, 16), big);
    // Without LR_SHARED each load makes an icon of its own, distinct from the shared one and from
    // the other, though the pixels are the same.
    HICON own1 = load("AAA", 32, 32, 0), own2 = load("AAA", 32, 32, 0);
    EXPECT_NE(own1, big);
    EXPECT_NE(own1, own2);
    EXPECT_EQ(win32::iconImage(own1)->argb, win32::iconImage(big)->argb);
}

TEST(SkinIconGroup, WhatIsNoIconGroupGivesNoHandle) {
    struct {
        const char* what;
        win32::HINSTANCE module;
        // May be a small number in place of a string, as in the row for the numbered resource.
        // Such a value must be recognised before it is read as text, because it points to no
        // memory.
        const char* name;
        win32::UINT type;
    } cases[] = {
        {"unknown name", forms::App::hInstance(), "NOPE", win32::IMAGE_ICON},
        {"empty name", forms::App::hInstance(), "", win32::IMAGE_ICON},
        {"a picture, not a group", forms::App::hInstance(), "MASK", win32::IMAGE_ICON},
        {"numbered resource", forms::App::hInstance(), reinterpret_cast<const char*>(uintptr_t(1)), win32::IMAGE_ICON},
        {"bitmap type", forms::App::hInstance(), "AAA", 0},
        {"no module", nullptr, "AAA", win32::IMAGE_ICON},
        {"no name", forms::App::hInstance(), nullptr, win32::IMAGE_ICON},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(win32::LoadImageA(c.module, c.name, c.type, 32, 32, win32::LR_SHARED), nullptr);
    }
}

TEST(SkinIconGroup, ResourcesComeOnlyFromThePrefixTheProgramRegistered) {
    // The prefix holds for the whole program, so the results below are just stored until
    // registerResources() has put the right one back, and are checked after that.
    win32::setResourcePrefix("/nowhere/");
    HICON icon = load("AAA", 32, 32);
    bool pictureFound = true;
    try {
        forms::loadPicture("face.jpg");
    } catch (const forms::RuntimeError& e) {
        // Turns false only for error 481, the one for a missing picture; another error number
        // leaves it true and fails the check below.
        pictureFound = e.number() != 481;
    }
    std::string bytes = forms::resourceBytes("AAA.ico");
    app::registerResources();
    EXPECT_EQ(icon, nullptr);
    EXPECT_FALSE(pictureFound);
    EXPECT_TRUE(bytes.empty());
    // Loading works again once the prefix is back, so the failed attempt must not have been
    // remembered as the answer for this name and size.
    EXPECT_NE(load("AAA", 32, 32), nullptr);
    EXPECT_NO_THROW(forms::loadPicture("face.jpg"));
}

TEST(SkinIconGroup, BackendsSeeTheWholeGroupThroughAnyOfItsIcons) {
    // Starts from the smallest icon on purpose: its handle must lead to the larger images of the
    // group too.
    std::vector<const win32::IconImage*> images = win32::iconGroupImages(load("AAA", 16, 16));
    ASSERT_EQ(images.size(), 3u);
    std::vector<int> widths;
    for (auto* im : images) widths.push_back(im->width);
    EXPECT_EQ(widths, (std::vector<int>{48, 32, 16}));
    EXPECT_TRUE(win32::iconGroupImages(nullptr).empty());
    EXPECT_EQ(win32::iconImage(nullptr), nullptr);
    // The address of a plain int stands for a handle that no load gave out. The lookup has to
    // answer null for it without reading it as an icon.
    int notAnIcon = 0;
    EXPECT_EQ(win32::iconImage(reinterpret_cast<HICON>(&notAnIcon)), nullptr);
}

TEST(SkinIconGroup, SystemIconSizes) {
    // The last row asks for index 0, which is not one of the four icon metrics, and expects 0.
    struct {
        int index, value;
    } cases[] = {{win32::SM_CXICON, 32}, {win32::SM_CYICON, 32}, {win32::SM_CXSMICON, 16},
                 {win32::SM_CYSMICON, 16}, {0, 0}};
    for (auto& c : cases) EXPECT_EQ(win32::GetSystemMetrics(c.index), c.value) << c.index;
}

}  // namespace
