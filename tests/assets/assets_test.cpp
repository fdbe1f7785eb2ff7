// Checks the embedded pictures and icon group: formats, sizes, the mask's key
// colour and window region, the fit of the face to the mask, and that painted
// fields and buttons lie under the controls laid over them.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pelmora_assets.h"

namespace {

// The closing slash lets the readers append a bare file name.
constexpr const char* kPrefix = "/org/pelmora/assets/";
// The face and the mask must both have this size, because they are compared pixel by pixel.
constexpr int kFaceW = 385;
constexpr int kFaceH = 729;

// Figures of the committed mask's window region, as ./make-assets logs them.
constexpr int kRectangles = 723;
// Rows and columns count from 0 and both ends are included: 725 - 3 + 1 = 723 rows, which with no
// row of several runs gives the 723 rectangles.
constexpr int kFirstRow = 3;
constexpr int kLastRow = 725;
constexpr int kMultiRunRows = 0;
constexpr int kLeftmostColumn = 2;
// The first and last rows whose run touches the extreme column; the rows between them need not
// touch it.
constexpr int kLeftmostFirstRow = 105;
constexpr int kLeftmostLastRow = 236;
constexpr int kRightmostColumn = 382;
constexpr int kRightmostFirstRow = 161;
constexpr int kRightmostLastRow = 212;
constexpr long kWindowPixels = 268885;

using Bytes = std::vector<uint8_t>;

// Copies the bytes out so that the GBytes reference can be dropped here. A missing resource
// records a test failure and gives an empty vector, so check the size before reading at fixed
// offsets.
Bytes Resource(const std::string& name) {
  pelmora_assets_get_resource();  // keeps the self-registering object linked
  GError* error = nullptr;
  GBytes* data = g_resources_lookup_data((kPrefix + name).c_str(),
                                         G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
  if (data == nullptr) {
    ADD_FAILURE() << name << ": " << (error ? error->message : "not found");
    g_clear_error(&error);
    return {};
  }
  gsize size = 0;
  auto* p = static_cast<const uint8_t*>(g_bytes_get_data(data, &size));
  Bytes out(p, p + size);
  g_bytes_unref(data);
  return out;
}

// These readers do not check bounds: the caller must know that at + 1, or at + 3 for the four-byte
// ones, lies inside b. They build the value with shifts, so the host's byte order does not matter.
// For the bytes 34 12, Le16 gives 0x1234 and Be16 gives 0x3412.
uint32_t Le16(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t Le32(const Bytes& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
// Bitmap heights are signed, and a negative one marks rows stored from the top down.
int32_t Sle32(const Bytes& b, size_t at) { return static_cast<int32_t>(Le32(b, at)); }
uint32_t Be16(const Bytes& b, size_t at) { return b[at] << 8 | b[at + 1]; }

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  // The weights are thousandths and the division truncates: magenta gives (76245 + 29070) / 1000 =
  // 105.
  int Lum() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};
constexpr Rgb kMagenta{255, 0, 255};

// Rows run from top to bottom without padding, whatever order the file used. At does not check its
// arguments, so code that looks at neighbours must ask Has first. A picture that could not be
// decoded has width and height 0.
struct Picture {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  const Rgb& At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// The mask decoded by hand, independent of any image library.
Picture DecodeBmp(const Bytes& b) {
  Picture p;
  // The 14-byte file header and the 40-byte info header make 54 bytes, so the field reads below
  // stay in range.
  if (b.size() < 54) return p;
  const uint32_t off = Le32(b, 10);
  const int w = Sle32(b, 18), h = Sle32(b, 22);
  // Anything but an uncompressed 24-bit bitmap with positive sizes gives an empty picture. The row
  // arithmetic below relies on h being positive.
  if (Le16(b, 28) != 24 || Le32(b, 30) != 0 || w <= 0 || h <= 0) return p;
  // Rows are padded to a multiple of four bytes: 385 pixels take 1155 bytes, stored as 1156.
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  // This comes before w and h are set, so a truncated file also gives an empty picture and the
  // loop never reads past the end.
  if (off + stride * h > b.size()) return p;
  p.w = w;
  p.h = h;
  p.px.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const size_t row = off + stride * (h - 1 - y);  // bottom-up
    for (int x = 0; x < w; ++x) {
      const uint8_t* q = &b[row + 3 * x];
      // The file stores blue, green, red, hence the reversed indices.
      p.px[static_cast<size_t>(y) * w + x] = {q[2], q[1], q[0]};
    }
  }
  return p;
}

// Decoded as the program will decode it.
Picture DecodeWithPixbuf(const std::string& name) {
  Picture p;
  GError* error = nullptr;
  GdkPixbuf* pb = gdk_pixbuf_new_from_resource((kPrefix + name).c_str(), &error);
  if (pb == nullptr) {
    ADD_FAILURE() << name << ": " << (error ? error->message : "no pixbuf");
    g_clear_error(&error);
    return p;
  }
  p.w = gdk_pixbuf_get_width(pb);
  p.h = gdk_pixbuf_get_height(pb);
  // The pixbuf may have three or four channels and padded rows, so both steps are taken from it;
  // alpha is dropped.
  const int n = gdk_pixbuf_get_n_channels(pb);
  const int stride = gdk_pixbuf_get_rowstride(pb);
  const guchar* data = gdk_pixbuf_read_pixels(pb);
  p.px.resize(static_cast<size_t>(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const guchar* q = data + static_cast<size_t>(y) * stride + x * n;
      p.px[static_cast<size_t>(y) * p.w + x] = {q[0], q[1], q[2]};
    }
  // The data pointer belongs to the pixbuf, so the reference can go only after the copy.
  g_object_unref(pb);
  return p;
}

// Decoded once, on first use, and then shared by the tests. A failed decode is kept too, so a test
// must check the size before it calls At.
const Picture& Mask() {
  static const Picture mask = DecodeBmp(Resource("mask.bmp"));
  return mask;
}

// True for a window pixel: any colour but the key colour of pixel (0, 0).
bool InWindow(const Picture& mask, int x, int y) { return !(mask.At(x, y) == mask.At(0, 0)); }

TEST(AssetResources, HoldExactlyTheSixPicturesAndTheIconGroup) {
  GError* error = nullptr;
  char** names = g_resource_enumerate_children(pelmora_assets_get_resource(), kPrefix,
                                               G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
  ASSERT_NE(names, nullptr) << (error ? error->message : "");
  // The names are copied before g_strfreev releases the array. A set makes the order irrelevant,
  // while a missing or an extra file still breaks the equality.
  std::set<std::string> got(names, names + g_strv_length(names));
  g_strfreev(names);
  const std::set<std::string> want{"face.jpg",       "keyboard.jpg", "actionsheet.jpg",
                                   "favseditor.jpg", "favschooser.jpg", "mask.bmp",
                                   "AAA.ico"};
  EXPECT_EQ(got, want);
}

struct JpegFrame {
  bool found = false;
  bool baseline = false;
  int w = 0, h = 0;
  std::vector<int> sampling;  // per component, 0xHV
};

// Walks the segments that follow the two-byte start marker. The walk ends at the first frame
// header, at a byte that is not FF where a marker should be, or when the data runs out; in the
// last two cases found stays false.
JpegFrame ReadJpegFrame(const Bytes& b) {
  JpegFrame f;
  size_t at = 2;
  while (at + 4 <= b.size() && b[at] == 0xFF) {
    const int marker = b[at + 1];
    const size_t len = Be16(b, at + 2);
    // C4, C8 and CC fall in the same number range but do not start a frame: C4 holds Huffman
    // tables, CC arithmetic coding conditions, and C8 is reserved.
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
    if (sof && at + 10 <= b.size()) {
      f.found = true;
      f.baseline = marker == 0xC0;
      // Counted from the FF byte, the height is at 5, the width at 7 and the component count at 9.
      // Three bytes per component follow from 10, and the sampling factors are the second of them.
      f.h = static_cast<int>(Be16(b, at + 5));
      f.w = static_cast<int>(Be16(b, at + 7));
      const int n = b[at + 9];
      // Stops before a component whose three bytes are not all present.
      for (int i = 0; i < n && at + 12 + 3 * i < b.size(); ++i)
        f.sampling.push_back(b[at + 11 + 3 * i]);
      return f;
    }
    // The length counts its own two bytes but not the marker's two, so a segment with length 16
    // puts the next marker 18 bytes further on.
    at += 2 + len;
  }
  return f;
}

TEST(AssetPictures, JpegsHaveTheirSizesAndFullColourResolution) {
  const struct {
    const char* name;
    int w, h;
  } cases[] = {
      {"face.jpg", 385, 729},       {"keyboard.jpg", 321, 216},   {"actionsheet.jpg", 320, 210},
      {"favseditor.jpg", 320, 356}, {"favschooser.jpg", 318, 286},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes b = Resource(c.name);
    // ReadJpegFrame starts at offset 2 and the signature check reads three bytes, so an empty
    // resource has to stop the test here.
    ASSERT_GE(b.size(), 4u);
    EXPECT_TRUE(b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) << "no JPEG signature";
    const JpegFrame f = ReadJpegFrame(b);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.baseline);
    EXPECT_EQ(f.w, c.w);
    EXPECT_EQ(f.h, c.h);
    // chroma at full resolution: subsampled colour would smear the magenta
    // surround into the phone's edge and the panels' coloured buttons
    EXPECT_EQ(f.sampling, (std::vector<int>{0x11, 0x11, 0x11}));
    // The sizes so far came from the frame header; the decoder has to arrive at the same ones.
    const Picture p = DecodeWithPixbuf(c.name);
    EXPECT_EQ(p.w, c.w);
    EXPECT_EQ(p.h, c.h);
  }
}

TEST(AssetPictures, MaskIsAnUncompressedBottomUp24BitBitmap) {
  const Bytes b = Resource("mask.bmp");
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  // The padded row has 1156 bytes, so the whole file must have 54 + 1156 * 729 = 842778.
  const size_t stride = (kFaceW * 3 + 3) & ~3;
  EXPECT_EQ(Le32(b, 2), b.size());
  EXPECT_EQ(Le32(b, 10), 54u);   // pixels right after the two headers
  EXPECT_EQ(Le32(b, 14), 40u);   // BITMAPINFOHEADER
  EXPECT_EQ(Sle32(b, 18), kFaceW);
  EXPECT_EQ(Sle32(b, 22), kFaceH);  // positive: bottom-up
  EXPECT_EQ(Le16(b, 26), 1u);
  EXPECT_EQ(Le16(b, 28), 24u);
  EXPECT_EQ(Le32(b, 30), 0u);  // BI_RGB
  EXPECT_EQ(b.size(), 54 + stride * kFaceH);

  // the platform's reader sees the same pixels as the hand decoder
  const Picture& mine = Mask();
  const Picture theirs = DecodeWithPixbuf("mask.bmp");
  // Equal pixel vectors alone would not tell a 2 by 3 picture from a 3 by 2 one, so the sizes are
  // asserted first.
  ASSERT_EQ(theirs.w, mine.w);
  ASSERT_EQ(theirs.h, mine.h);
  EXPECT_TRUE(theirs.px == mine.px);
}

TEST(AssetMask, KeyColourIsExactOutsideThePhoneAndNowhereInside) {
  const Picture& m = Mask();
  ASSERT_EQ(m.w, kFaceW);
  ASSERT_EQ(m.h, kFaceH);
  EXPECT_EQ(m.At(0, 0), kMagenta);

  // Outside = key pixels reachable from the picture's border.
  std::vector<char> outside(m.px.size(), 0);
  std::vector<std::pair<int, int>> todo;
  auto visit = [&](int x, int y) {
    const size_t i = static_cast<size_t>(y) * m.w + x;
    if (m.Has(x, y) && !outside[i] && m.At(x, y) == kMagenta) {
      outside[i] = 1;
      todo.emplace_back(x, y);
    }
  };
  // All four edges are seeds, so key areas that the phone might cut off from the corner are
  // reached as well.
  for (int x = 0; x < m.w; ++x) visit(x, 0), visit(x, m.h - 1);
  for (int y = 0; y < m.h; ++y) visit(0, y), visit(m.w - 1, y);
  // The explicit stack keeps a large key area from turning into deep recursion.
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }

  int holes = 0, near_key = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const Rgb& c = m.At(x, y);
      if (c == kMagenta && !outside[static_cast<size_t>(y) * m.w + x]) ++holes;
      // an almost-magenta pixel would silently join the window
      const int d = std::abs(c.r - 255) + c.g + std::abs(c.b - 255);
      // The distance is 0 for the exact key only. (250, 6, 255) gives 5 + 6 + 0 = 11 and is
      // counted, while (255, 0, 230) gives 25 and is not.
      if (d > 0 && d <= 24) ++near_key;
    }
  EXPECT_EQ(holes, 0) << "key-coloured pixels enclosed by the phone";
  EXPECT_EQ(near_key, 0);

  // the phone keeps clear of the picture's edges
  for (int x = 0; x < m.w; ++x)
    for (int y : {0, 1, 2, kFaceH - 3, kFaceH - 2, kFaceH - 1})
      ASSERT_EQ(m.At(x, y), kMagenta) << x << "," << y;
  for (int y = 0; y < m.h; ++y)
    for (int x : {0, 1, kFaceW - 2, kFaceW - 1}) ASSERT_EQ(m.At(x, y), kMagenta) << x << "," << y;
}

// The starting values let the first run win both comparisons: leftmost begins at the largest int
// and rightmost at -1. A row field still at -1 means that no run was found.
struct RegionFigures {
  int rectangles = 0, rows = 0, first_row = -1, last_row = -1, multi_run_rows = 0;
  int leftmost = std::numeric_limits<int>::max(), leftmost_first = -1, leftmost_last = -1;
  int rightmost = -1, rightmost_first = -1, rightmost_last = -1;
  long pixels = 0;
};

// Counts the row runs the window-shaping scan makes into rectangles.
RegionFigures CountRuns(const Picture& m) {
  RegionFigures f;
  for (int y = 0; y < m.h; ++y) {
    int runs = 0;
    for (int x = 0; x < m.w;) {
      while (x < m.w && !InWindow(m, x, y)) ++x;
      // The skipping loop may reach the right edge without meeting a window pixel; leaving here
      // keeps an empty run from being counted.
      if (x == m.w) break;
      const int start = x;
      while (x < m.w && InWindow(m, x, y)) ++x;
      ++runs;
      // x now stands one past the run: with start = 10 and x = 14 the run adds 4 pixels and its
      // last column is 13.
      f.pixels += x - start;
      // A new extreme restarts the row range. The equality test on the next line also sees the
      // value just stored, so the same run sets the last row, and later runs at that column move
      // it down.
      if (start < f.leftmost) f.leftmost = start, f.leftmost_first = y;
      if (start == f.leftmost) f.leftmost_last = y;
      if (x - 1 > f.rightmost) f.rightmost = x - 1, f.rightmost_first = y;
      if (x - 1 == f.rightmost) f.rightmost_last = y;
    }
    // Rows without a run are left out of f.rows, so a gap inside the phone makes it smaller than
    // the span from first_row to last_row.
    if (runs == 0) continue;
    f.rectangles += runs;
    ++f.rows;
    if (f.first_row < 0) f.first_row = y;
    f.last_row = y;
    if (runs > 1) ++f.multi_run_rows;
  }
  return f;
}

TEST(AssetMask, WindowRegionHasTheRecordedFigures) {
  const Picture& m = Mask();
  ASSERT_EQ(m.w, kFaceW);
  const RegionFigures f = CountRuns(m);
  EXPECT_EQ(f.rectangles, kRectangles);
  EXPECT_EQ(f.first_row, kFirstRow);
  EXPECT_EQ(f.last_row, kLastRow);
  EXPECT_EQ(f.multi_run_rows, kMultiRunRows);
  EXPECT_EQ(f.rows, f.last_row - f.first_row + 1) << "a gap between the phone's rows";
  EXPECT_EQ(f.leftmost, kLeftmostColumn);
  EXPECT_EQ(f.leftmost_first, kLeftmostFirstRow);
  EXPECT_EQ(f.leftmost_last, kLeftmostLastRow);
  EXPECT_EQ(f.rightmost, kRightmostColumn);
  EXPECT_EQ(f.rightmost_first, kRightmostFirstRow);
  EXPECT_EQ(f.rightmost_last, kRightmostLastRow);
  EXPECT_EQ(f.pixels, kWindowPixels);
}

// Decoded once like the mask, but from a lossy format, so its colours are tested against limits
// and not for equality.
const Picture& Face() {
  static const Picture face = DecodeWithPixbuf("face.jpg");
  return face;
}

// Sums the three channel differences. A grey of level v gives 510 - v, so white is 255 away, black
// 510, and no grey is nearer than white.
int MagentaDistance(const Rgb& c) { return std::abs(c.r - 255) + c.g + std::abs(c.b - 255); }

TEST(AssetFace, DrawnPhoneCoversExactlyTheWindowPixels) {
  const Picture& m = Mask();
  const Picture& f = Face();
  ASSERT_EQ(f.w, m.w);
  ASSERT_EQ(f.h, m.h);
  int pale_inside = 0, drawn_outside = 0;
  std::ostringstream first;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const bool in = InWindow(m, x, y);
      bool edge = false;  // within a pixel of the outline: JPEG may blur it
      // Looks at the pixel and its eight neighbours in the mask, not in the face. Has must come
      // first, as the neighbourhood reaches past the picture at its borders.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (m.Has(x + dx, y + dy) && InWindow(m, x + dx, y + dy) != in) edge = true;
      if (edge) continue;
      const int d = MagentaDistance(f.At(x, y));
      // The two limits overlap on purpose of the check: a distance of 100 fails inside, being
      // under 160, and fails outside too, being over 48.
      if (in && d < 160) {
        // The post-increment is 0 for the first hit only, so the message names one position of
        // each kind however many pixels fail.
        if (pale_inside++ == 0) first << "inside near magenta at " << x << "," << y << "; ";
      } else if (!in && d > 48) {
        if (drawn_outside++ == 0) first << "drawn outside at " << x << "," << y << "; ";
      }
    }
  EXPECT_EQ(pale_inside, 0) << first.str();
  EXPECT_EQ(drawn_outside, 0) << first.str();
}

// The darkest channel decides, so a tint is not white: (255, 255, 240) fails.
bool White(const Rgb& c) { return std::min({c.r, c.g, c.b}) >= 248; }

TEST(AssetFace, PageAreaIsWhiteExactlyWhereTheHostBoxLies) {
  const Picture& f = Face();
  ASSERT_EQ(f.w, kFaceW);
  // Both ends are included, which makes 352 - 32 + 1 = 321 columns and 566 - 210 + 1 = 357 rows.
  const int x0 = 32, x1 = 352, y0 = 210, y1 = 566;
  int grey = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) grey += !White(f.At(x, y));
  EXPECT_EQ(grey, 0);
  // the white ends at the host box's edges: the frame around it is not white
  for (int y = y0; y <= y1; ++y) {
    // Checked row by row, so a single white pixel directly beside the area is enough to fail.
    EXPECT_FALSE(White(f.At(x0 - 1, y))) << "left, row " << y;
    EXPECT_FALSE(White(f.At(x1 + 1, y))) << "right, row " << y;
  }
  for (int x = x0; x <= x1; ++x) {
    EXPECT_FALSE(White(f.At(x, y0 - 1))) << "above, column " << x;
    EXPECT_FALSE(White(f.At(x, y1 + 1))) << "below, column " << x;
  }
}

// The right and bottom ends are excluded: {50, 576, 33, 33} covers columns 50 to 82 and rows 576
// to 608.
struct Rect {
  int x, y, w, h;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Compares blue with red alone, so white and every grey give 0 and do not count.
bool Blue(const Rgb& c) { return c.b - c.r >= 80; }

TEST(AssetFace, ToolbarSymbolsLieUnderTheirClickAreasAndTheHomeButtonUnderImage1) {
  const Picture& f = Face();
  ASSERT_EQ(f.w, kFaceW);
  const struct {
    const char* name;
    Rect r;
  } buttons[] = {{"imgBack", {50, 576, 33, 33}},
                 {"imgForward", {118, 578, 33, 33}},
                 {"imgAddFav", {168, 574, 47, 33}},
                 {"imgShowFavs", {232, 576, 47, 33}}};
  const Rect pages{290, 567, 63, 46};  // the pages symbol has no click area
  int stray = 0, in_pages = 0;
  for (int y = 567; y <= 612; ++y)
    for (int x = 32; x <= 352; ++x) {
      if (!Blue(f.At(x, y))) continue;
      bool under = false;
      for (const auto& b : buttons) under |= b.r.Contains(x, y);
      // Pixels of the pages symbol are counted apart so that they are not taken for stray ones.
      // Its rectangle starts at column 290, clear of imgShowFavs, which ends at 278.
      if (pages.Contains(x, y)) ++in_pages;
      else if (!under) ++stray;
    }
  EXPECT_EQ(stray, 0) << "toolbar symbol pixels outside every click area";
  EXPECT_GT(in_pages, 40);
  for (const auto& b : buttons) {
    int blue = 0;
    for (int y = b.r.y; y < b.r.y + b.r.h; ++y)
      for (int x = b.r.x; x < b.r.x + b.r.w; ++x) blue += Blue(f.At(x, y));
    // Needed beside the stray count: a symbol that was not painted at all would leave no stray
    // pixels.
    EXPECT_GT(blue, 40) << b.name;
  }

  // below the screen, everything lighter than the glass is the home button
  const Rect home{142, 616, 101, 91};
  int lit_inside = 0, lit_outside = 0;
  for (int y = 614; y <= 712; ++y)
    for (int x = 40; x <= 344; ++x) {
      // The scan goes some way beyond the home rectangle on all sides, so light pixels that
      // overrun it are seen.
      if (f.At(x, y).Lum() <= 40) continue;
      if (home.Contains(x, y)) ++lit_inside;
      else ++lit_outside;
    }
  // The two counts work as a pair: the first keeps the button within its rectangle, the second
  // shows that something is painted there.
  EXPECT_EQ(lit_outside, 0);
  EXPECT_GT(lit_inside, 300);
}

// Colour classes for the painting expected under a control. They overlap, for instance a luma of
// 100 is both Dark and Slate, so a match tells that a pixel fits the expected ink and not which
// ink it is.
enum class Ink { White, Blue, Light, Dark, Slate };

bool Matches(Ink ink, const Rgb& c) {
  // There is no default case, so a compiler that warns about unhandled enum values will point out
  // an Ink added without limits here.
  switch (ink) {
    case Ink::White: return White(c);
    case Ink::Blue: return Blue(c);
    case Ink::Light: return c.Lum() >= 215;
    case Ink::Dark: return c.Lum() >= 45 && c.Lum() <= 130;
    case Ink::Slate: return c.Lum() >= 60 && c.Lum() <= 170;
  }
  return false;
}

// The middle parts of the four sides of r moved inwards by d (outwards if
// negative); the corners are left out, as painted buttons round them off.
std::vector<std::pair<int, int>> SideSamples(const Rect& r, int d) {
  std::vector<std::pair<int, int>> s;
  // For {246, 172, 103, 31} and d = 3 this takes columns 271 to 323 on rows 175 and 199, and the
  // loop below takes rows 181 to 193 on columns 249 and 345. With a negative d the points may lie
  // outside the picture.
  for (int x = r.x + r.w / 4; x <= r.x + 3 * r.w / 4; ++x) {
    s.emplace_back(x, r.y + d);
    s.emplace_back(x, r.y + r.h - 1 - d);
  }
  for (int y = r.y + 3 * r.h / 10; y <= r.y + 7 * r.h / 10; ++y) {
    s.emplace_back(r.x + d, y);
    s.emplace_back(r.x + r.w - 1 - d, y);
  }
  return s;
}

TEST(AssetPanels, PaintedFieldsAndButtonsLieUnderTheirControls) {
  const struct {
    const char* picture;
    const char* control;
    Rect r;
    Ink ink;
    bool whole;   // every pixel of the control, not just a ring inside it
    int inside;   // ring offset that must show the ink
    int outside;  // ring offset beyond the painting (0: not checked)
  } cases[] = {
      {"face.jpg", "Text1", {44, 178, 189, 21}, Ink::White, true, 0, 0},
      {"face.jpg", "Image6", {246, 172, 103, 31}, Ink::White, false, 3, -3},
      {"face.jpg", "txtGoogle", {252, 178, 87, 21}, Ink::White, false, -1, 0},
      {"keyboard.jpg", "Image4", {244, 176, 77, 37}, Ink::Blue, false, 3, -3},
      {"actionsheet.jpg", "imgAddBookmark", {22, 24, 279, 45}, Ink::Light, false, 3, -3},
      {"actionsheet.jpg", "Image3", {20, 76, 285, 49}, Ink::Light, false, 3, -3},
      {"actionsheet.jpg", "imgCancel", {18, 140, 289, 53}, Ink::Dark, false, 3, -3},
      {"favseditor.jpg", "txtFavURL(0)", {76, 56, 229, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavName(0)", {76, 84, 227, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavURL(1)", {76, 124, 225, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavName(1)", {74, 154, 227, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavURL(2)", {76, 192, 225, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavName(2)", {76, 220, 223, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavURL(3)", {74, 260, 225, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "txtFavName(3)", {74, 288, 227, 19}, Ink::White, true, 0, -4},
      {"favseditor.jpg", "Image5", {98, 318, 129, 29}, Ink::Blue, false, 3, -3},
      {"favschooser.jpg", "Label1(0)", {12, 42, 277, 29}, Ink::White, true, 0, 0},
      {"favschooser.jpg", "Label1(1)", {12, 94, 277, 29}, Ink::White, true, 0, 0},
      {"favschooser.jpg", "Label1(2)", {12, 142, 277, 29}, Ink::White, true, 0, 0},
      {"favschooser.jpg", "Label1(3)", {12, 188, 277, 29}, Ink::White, true, 0, 0},
      {"favschooser.jpg", "imgChooseFavsCancel", {118, 234, 87, 43}, Ink::Slate, false, 3, -3},
  };
  // Remembers which picture is in pic. The rows of the table are grouped by picture, so each one
  // is decoded once; a row added out of its group only costs another decode.
  std::string loaded;
  Picture pic;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.control);
    // The argument is an assignment: it records the name and passes it to the decoder in one step.
    if (loaded != c.picture) pic = DecodeWithPixbuf(loaded = c.picture);
    // Stops before At is called on a picture that could not be decoded.
    ASSERT_GT(pic.w, 0);
    int wrong = 0;
    if (c.whole) {
      for (int y = c.r.y; y < c.r.y + c.r.h; ++y)
        for (int x = c.r.x; x < c.r.x + c.r.w; ++x) wrong += !Matches(c.ink, pic.At(x, y));
    } else {
      // These points are read without asking Has, so the ring must lie within the picture. For
      // txtGoogle the offset is -1: the white must still show one pixel beyond the control.
      for (auto [x, y] : SideSamples(c.r, c.inside)) wrong += !Matches(c.ink, pic.At(x, y));
    }
    EXPECT_EQ(wrong, 0) << "pixels under the control without the painting";
    if (c.outside != 0) {
      int spill = 0;
      // This ring may leave the picture. Image4 with offset -3 samples column 244 + 77 - 1 + 3 =
      // 323, but keyboard.jpg is 321 wide, so such points are skipped.
      for (auto [x, y] : SideSamples(c.r, c.outside))
        if (pic.Has(x, y)) spill += Matches(c.ink, pic.At(x, y));
      EXPECT_EQ(spill, 0) << "the painting runs on past the control";
    }
  }
}

TEST(AssetPanels, ChooserRowsEndInAChevronRightOfTheirLabels) {
  const Picture p = DecodeWithPixbuf("favschooser.jpg");
  ASSERT_EQ(p.w, 318);
  // These are the tops of the four Label1 rectangles in the table above, and 29 is their height.
  // The labels end before column 12 + 277 = 289, where the scan starts.
  for (int top : {42, 94, 142, 188}) {
    int chevron = 0;
    for (int y = top; y < top + 29; ++y)
      for (int x = 289; x < p.w; ++x) {
        const Rgb& c = p.At(x, y);
        // A pixel counts when it is darker than the Light limit and its red and blue are nearly
        // equal, which keeps coloured pixels out.
        chevron += c.Lum() < 215 && std::abs(c.r - c.b) < 24;  // grey
      }
    EXPECT_GT(chevron, 10) << "row at " << top;
  }
}

TEST(AssetIcon, GroupHolds48_32And16At32BitsWithAMatchingAndMask) {
  const Bytes b = Resource("AAA.ico");
  // The group header has three 16-bit fields, reserved, type and count; the 16-byte directory
  // entries follow it.
  ASSERT_GE(b.size(), 6u);
  EXPECT_EQ(Le16(b, 0), 0u);
  EXPECT_EQ(Le16(b, 2), 1u);  // icon, not cursor
  ASSERT_EQ(Le16(b, 4), 3u);
  std::vector<int> sizes;
  for (int i = 0; i < 3; ++i) {
    const size_t e = 6 + 16 * i;
    ASSERT_LE(e + 16, b.size());
    // One byte cannot hold 256, so the format writes that size as 0.
    const int w = b[e] ? b[e] : 256, h = b[e + 1] ? b[e + 1] : 256;
    SCOPED_TRACE(w);
    sizes.push_back(w);
    EXPECT_EQ(h, w);
    EXPECT_EQ(Le16(b, e + 4), 1u);
    EXPECT_EQ(Le16(b, e + 6), 32u);
    const uint32_t len = Le32(b, e + 8), off = Le32(b, e + 12);
    // The offset is widened before the addition, so with a 64-bit size_t two large 32-bit fields
    // cannot wrap round to a small sum.
    ASSERT_LE(static_cast<size_t>(off) + len, b.size());
    // a classic DIB entry: colour rows, then the AND mask, both bottom-up
    ASSERT_EQ(Le32(b, off), 40u) << "not a BITMAPINFOHEADER (a PNG entry?)";
    EXPECT_EQ(Sle32(b, off + 4), w);
    // The bitmap header counts the colour rows and the mask rows together, hence twice the icon's
    // height.
    EXPECT_EQ(Sle32(b, off + 8), 2 * h);
    EXPECT_EQ(Le16(b, off + 14), 32u);
    EXPECT_EQ(Le32(b, off + 16), 0u);
    // The mask has one bit per pixel and rows padded to 32 bits: widths of 48, 32 and 16 take 8, 4
    // and 4 bytes.
    const size_t mask_stride = (w + 31) / 32 * 4;
    // For the 48-pixel entry this is 40 + 9216 + 384 = 9640 bytes. The pixel loop relies on it to
    // stay inside the entry.
    ASSERT_EQ(len, 40 + 4u * w * h + mask_stride * h);
    const size_t colour = off + 40, mask = colour + 4u * w * h;
    int clear = 0, opaque = 0, mismatched = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Alpha is the fourth byte of a pixel. Both planes are stored bottom-up, so the same y
        // addresses matching rows and no flip is needed.
        const int a = b[colour + 4 * (static_cast<size_t>(y) * w + x) + 3];
        // The leftmost pixel is the highest bit: x = 10 reads 0x20 of the row's second byte.
        const bool and_bit = b[mask + y * mask_stride + x / 8] & (0x80 >> (x % 8));
        clear += a == 0;
        opaque += a == 255;
        // A set mask bit means transparent, so it must be set exactly where alpha is 0; a partly
        // transparent pixel needs a clear bit.
        mismatched += and_bit != (a == 0);
      }
    EXPECT_GT(clear, 0) << "no transparent pixels";
    EXPECT_GT(opaque, w * h / 4);
    EXPECT_EQ(mismatched, 0) << "AND mask disagrees with alpha";
  }
  // The vector keeps directory order, so the entries must also come largest first.
  EXPECT_EQ(sizes, (std::vector<int>{48, 32, 16}));

  GError* error = nullptr;
  GdkPixbuf* pb = gdk_pixbuf_new_from_resource("/org/pelmora/assets/AAA.ico", &error);
  ASSERT_NE(pb, nullptr) << (error ? error->message : "");
  // The entries were read by hand so far; here the platform's loader must accept the file and keep
  // its transparency.
  EXPECT_TRUE(gdk_pixbuf_get_has_alpha(pb));
  g_object_unref(pb);
}

}  // namespace
