// The favourite slots over the real settings file: one readFav of all four slots and one
// save of all four, beside GKeyFile's own load and save of the same file (the floor).
#include <benchmark/benchmark.h>
#include <glib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "browser/favourites.h"
#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/gtk/settings_file.h"
#include "platform/sim/sim_backend.h"

namespace {

// The headless backend, with the real backend's store behind it.
class FileBackend : public sim::SimBackend {
public:
    explicit FileBackend(forms::SettingsStore& store) : store_(store) {}
    forms::SettingsStore& settingsStore() override { return store_; }

private:
    forms::SettingsStore& store_;
};

struct Bench {
    Bench() {
        char* d = g_dir_make_tmp("pelmora-bench-XXXXXX", nullptr);
        dir = d;
        g_free(d);
        path = store.path(u"pelmora");
        for (int n = 0; n < 4; ++n)
            browser::saveFav(n, u"Favourite " + name(n), u"http://www.pelmora.example/page/" + name(n));
    }
    ~Bench() { std::filesystem::remove_all(dir); }
    static std::u16string name(int n) { return std::u16string(1, char16_t(u'0' + n)); }

    std::string dir;
    gtkbackend::SettingsFile store{dir};
    FileBackend backend{store};
    forms::Runtime runtime{backend};
    std::string path;
};

Bench& bench() {
    static Bench b;
    return b;
}

void BM_ReadFavFourSlots(benchmark::State& state) {
    bench();
    std::u16string name, url;
    for (auto _ : state)
        for (int n = 0; n < 4; ++n) {
            browser::readFav(n, name, url);
            benchmark::DoNotOptimize(url);
        }
}
BENCHMARK(BM_ReadFavFourSlots)->Unit(benchmark::kMicrosecond);

// Floor: the file loaded once and its eight values taken out.
void BM_GKeyFileLoad(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        GKeyFile* kf = g_key_file_new();
        g_key_file_load_from_file(kf, b.path.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
        for (int n = 0; n < 4; ++n)
            for (const char* prefix : {"Fav_Name_", "Fav_URL_"}) {
                gchar* v = g_key_file_get_string(kf, "Favs", (prefix + std::to_string(n)).c_str(), nullptr);
                benchmark::DoNotOptimize(v);
                g_free(v);
            }
        g_key_file_free(kf);
    }
}
BENCHMARK(BM_GKeyFileLoad)->Unit(benchmark::kMicrosecond);

void BM_SaveFavFourSlots(benchmark::State& state) {
    bench();
    for (auto _ : state)
        for (int n = 0; n < 4; ++n)
            browser::saveFav(n, u"Favourite " + Bench::name(n), u"http://www.pelmora.example/page/" + Bench::name(n));
}
BENCHMARK(BM_SaveFavFourSlots)->Unit(benchmark::kMicrosecond);

// Floor: one load, the eight values set, one save (GLib's own replace of the file).
void BM_GKeyFileLoadAndSave(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        GKeyFile* kf = g_key_file_new();
        g_key_file_load_from_file(kf, b.path.c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
        for (int n = 0; n < 4; ++n) {
            std::string d = std::to_string(n);
            g_key_file_set_string(kf, "Favs", ("Fav_URL_" + d).c_str(), ("http://www.pelmora.example/page/" + d).c_str());
            g_key_file_set_string(kf, "Favs", ("Fav_Name_" + d).c_str(), ("Favourite " + d).c_str());
        }
        g_key_file_save_to_file(kf, b.path.c_str(), nullptr);
        g_key_file_free(kf);
    }
}
BENCHMARK(BM_GKeyFileLoadAndSave)->Unit(benchmark::kMicrosecond);

// Prints each result as the console does, and keeps its time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

void ratio(const RatioReporter& r, const char* ours, const char* floor) {
    auto a = r.times.find(ours), b = r.times.find(floor);
    if (a == r.times.end() || b == r.times.end() || b->second <= 0) return;
    std::printf("%s / %s: %.1f x\n", ours, floor, a->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ratio(reporter, "BM_ReadFavFourSlots", "BM_GKeyFileLoad");
    ratio(reporter, "BM_SaveFavFourSlots", "BM_GKeyFileLoadAndSave");
    benchmark::Shutdown();
    return 0;
}
