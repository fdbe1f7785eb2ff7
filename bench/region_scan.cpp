// The window-shaping scan on the program's mask, beside its floors: the pixel reads
// alone, and the same region built straight from the runs with cairo.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <vector>

#include "app/resources.h"
#include "platform/forms/picture.h"
#include "platform/forms/runtime.h"
#include "platform/sim/sim_backend.h"
#include "platform/win32/gdi.h"
#include "platform/win32/window.h"
#include "skin/skin.h"

namespace {

struct MaskForm {
    MaskForm() {
        app::registerResources();
        form.setWidthTwips(5955);
        form.setHeightTwips(10920);
        pic.setPicture(forms::loadPicture("mask.bmp"));
        runtime.start(form);
    }
    sim::SimBackend backend;
    forms::Runtime runtime{backend};
    forms::Form form{u"Bench"};
    forms::PictureBox& pic = form.add<forms::PictureBox>(form, u"Mask");
};

MaskForm& maskForm() {
    static MaskForm m;
    return m;
}

// The runs as the scan finds them, read once.
std::vector<cairo_rectangle_int_t> maskRuns() {
    const forms::Picture& p = *forms::loadPicture("mask.bmp");
    std::vector<cairo_rectangle_int_t> runs;
    const std::vector<win32::COLORREF>& pixels = p.pixels();
    const win32::COLORREF key = pixels[0];
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width;) {
            while (x < p.width && pixels[size_t(y) * size_t(p.width) + size_t(x)] == key) ++x;
            if (x == p.width) break;
            int start = x;
            while (x < p.width && pixels[size_t(y) * size_t(p.width) + size_t(x)] != key) ++x;
            runs.push_back({start, y, x - start, 1});
        }
    return runs;
}

void BM_ShapeFormFromPicture(benchmark::State& state) {
    MaskForm& m = maskForm();
    for (auto _ : state) skin::Module2::shapeFormFromPicture(m.form, m.pic);
    state.counters["rectangles"] = double(win32::regionRects(win32::windowRegion(m.form.hWnd())).size());
}
BENCHMARK(BM_ShapeFormFromPicture)->Unit(benchmark::kMicrosecond);

// Floor of the reads: every pixel through GetPixel, runs counted, no region made.
void BM_PixelReadsOnly(benchmark::State& state) {
    MaskForm& m = maskForm();
    m.pic.setAutoRedraw(true);
    win32::HDC dc = m.pic.hDC();
    const int w = m.pic.width(), h = m.pic.height();
    for (auto _ : state) {
        const win32::COLORREF key = win32::GetPixel(dc, 0, 0);
        int runs = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w;) {
                while (x < w && win32::GetPixel(dc, x, y) == key) ++x;
                if (x == w) break;
                while (x < w && win32::GetPixel(dc, x, y) != key) ++x;
                ++runs;
            }
        benchmark::DoNotOptimize(runs);
    }
}
BENCHMARK(BM_PixelReadsOnly)->Unit(benchmark::kMicrosecond);

// Floor of the region: the runs merged one by one into a cairo region.
void BM_CairoUnionPerRun(benchmark::State& state) {
    const auto runs = maskRuns();
    for (auto _ : state) {
        cairo_region_t* r = cairo_region_create();
        for (const auto& run : runs) cairo_region_union_rectangle(r, &run);
        benchmark::DoNotOptimize(r);
        cairo_region_destroy(r);
    }
    state.counters["rectangles"] = double(runs.size());
}
BENCHMARK(BM_CairoUnionPerRun)->Unit(benchmark::kMicrosecond);

// The library's best: every run handed over at once.
void BM_CairoAllRunsAtOnce(benchmark::State& state) {
    const auto runs = maskRuns();
    for (auto _ : state) {
        cairo_region_t* r = cairo_region_create_rectangles(runs.data(), int(runs.size()));
        benchmark::DoNotOptimize(r);
        cairo_region_destroy(r);
    }
}
BENCHMARK(BM_CairoAllRunsAtOnce)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
