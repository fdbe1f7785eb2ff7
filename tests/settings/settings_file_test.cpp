// The real backend's settings file, in a temporary config directory of its own.
#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/forms/error.h"
#include "platform/forms/strings.h"
#include "platform/gtk/settings_file.h"
#include "tests/settings/writer_values.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using gtkbackend::SettingsFile;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << data;
}

// Every entry below a directory, with the contents of its regular files.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    if (!fs::exists(dir)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        out[fs::relative(e.path(), dir).string()] = e.is_regular_file() ? slurp(e.path()) : "<dir>";
    return out;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char* d = g_dir_make_tmp("pelmora-settings-XXXXXX", nullptr);
        ASSERT_TRUE(d);
        tmp = d;
        g_free(d);
        config = tmp / "config";
    }
    void TearDown() override { fs::remove_all(tmp); }

    fs::path appDir() const { return config / "pelmora"; }
    fs::path file() const { return appDir() / "settings.ini"; }
    SettingsFile store() const { return SettingsFile(config.string()); }

    fs::path tmp;
    fs::path config;
};

std::u16string megabyte() {
    std::u16string s;
    const std::u16string pieces[] = {u"abc ", u"=;#[]", u"\\", u"\t", u"\n", u"\u00fc\u65e5", u"\U0001F600", u" "};
    for (size_t i = 0; s.size() < (1u << 20); ++i) s += pieces[i % 8];
    return s;
}

TEST_F(SettingsFileTest, ValuesComeBackExactly) {
    const std::vector<std::u16string> values = {
        u"",
        u"  leading blanks",
        u"trailing blanks  ",
        u"   ",
        u"\t",
        u"a = b",
        u"=",
        u";not a comment",
        u"#not a comment",
        u"[Favs]",
        u"]",
        u"back\\slash \\n \\s \\t \\\\ \\",
        u"tab\tinside\t",
        u"\tleading tab",
        u"line\nbreaks\n",
        u"\nleading newline",
        u"\r\nreturns\r",
        u"Gr\u00fc\u00dfe, \u65e5\u672c\u8a9e, \u0645\u0631\u062d\u0628\u0627",
        u"astral \U0001F600\U0001D11E",
        u"http://www.pelmora.example/?a=1&b=[2];c#frag",
        megabyte(),
    };
    SettingsFile writer = store();
    for (size_t i = 0; i < values.size(); ++i) writer.save(u"pelmora", u"Favs", u"k" + forms::fromUtf8(std::to_string(i)), values[i]);
    // Another instance reads from the file, not from anything the writer kept.
    SettingsFile reader = store();
    for (size_t i = 0; i < values.size(); ++i) {
        auto got = reader.get(u"pelmora", u"Favs", u"k" + forms::fromUtf8(std::to_string(i)));
        ASSERT_TRUE(got) << i;
        EXPECT_TRUE(*got == values[i]) << i << ": " << forms::toUtf8(got->substr(0, 80));
    }
    EXPECT_FALSE(reader.get(u"pelmora", u"Favs", u"missing"));
    EXPECT_FALSE(reader.get(u"pelmora", u"Other", u"k0"));
    EXPECT_FALSE(reader.get(u"other", u"Favs", u"k0"));
}

// A lone surrogate has no UTF-8 form (and no text box on the real backend holds one).
TEST_F(SettingsFileTest, ALoneSurrogateIsStoredAsTheReplacementCharacter) {
    SettingsFile s = store();
    s.save(u"pelmora", u"Favs", u"k", std::u16string(u"a") + char16_t(0xD800) + u"b" + char16_t(0xDC00));
    EXPECT_EQ(s.get(u"pelmora", u"Favs", u"k"), u"a\uFFFDb\uFFFD");
}

TEST_F(SettingsFileTest, TheFirstSaveMakesAPrivateDirectoryAndFile) {
    EXPECT_FALSE(store().get(u"pelmora", u"Favs", u"k"));
    EXPECT_FALSE(fs::exists(config));  // reading makes nothing
    store().save(u"pelmora", u"Favs", u"k", u"v");
    struct stat st;
    ASSERT_EQ(::stat(appDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // Nothing is left beside it but the lock file.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(appDir())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(SettingsFileTest, AnotherWritersChangeShowsAtTheNextGet) {
    SettingsFile mine = store();
    mine.save(u"pelmora", u"Favs", u"k", u"mine");
    mine.save(u"pelmora", u"Favs", u"other", u"kept");
    EXPECT_EQ(mine.get(u"pelmora", u"Favs", u"k"), u"mine");

    store().save(u"pelmora", u"Favs", u"k", u"another copy's");  // another copy of the program
    EXPECT_EQ(mine.get(u"pelmora", u"Favs", u"k"), u"another copy's");

    spit(file(), "[Favs]\nk=by hand\n");  // another program
    EXPECT_EQ(mine.get(u"pelmora", u"Favs", u"k"), u"by hand");
    EXPECT_FALSE(mine.get(u"pelmora", u"Favs", u"other"));

    // The next save starts from what is there now, and keeps it.
    mine.save(u"pelmora", u"Favs", u"new", u"n");
    EXPECT_EQ(mine.get(u"pelmora", u"Favs", u"k"), u"by hand");

    fs::remove(file());
    EXPECT_FALSE(mine.get(u"pelmora", u"Favs", u"k"));
}

TEST_F(SettingsFileTest, ACorruptFileIsKeptAsideByTheNextSave) {
    fs::create_directories(appDir());
    const std::string bad = "k=no group before me\n[Favs]\nk=v\n";
    const std::string worse = "[Favs\n\xff\xfe\n";
    spit(appDir() / "settings.ini.corrupt", "an older one");
    spit(file(), bad);

    SettingsFile s = store();
    EXPECT_FALSE(s.get(u"pelmora", u"Favs", u"k"));  // its values read as missing
    EXPECT_EQ(slurp(file()), bad);                    // and reading leaves it alone

    ::testing::internal::CaptureStderr();
    s.save(u"pelmora", u"Favs", u"new", u"value");
    s.save(u"pelmora", u"Favs", u"newer", u"value");
    std::string said = ::testing::internal::GetCapturedStderr();

    const fs::path aside = appDir() / "settings.ini.corrupt.1";  // .corrupt was taken
    EXPECT_EQ(slurp(aside), bad);
    EXPECT_EQ(slurp(appDir() / "settings.ini.corrupt"), "an older one");
    EXPECT_NE(said.find(file().string()), std::string::npos) << said;
    EXPECT_NE(said.find(aside.string()), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(s.get(u"pelmora", u"Favs", u"new"), u"value");
    EXPECT_EQ(s.get(u"pelmora", u"Favs", u"newer"), u"value");
    EXPECT_FALSE(s.get(u"pelmora", u"Favs", u"k"));

    spit(file(), worse);
    ::testing::internal::CaptureStderr();
    s.save(u"pelmora", u"Favs", u"k", u"v");
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(slurp(appDir() / "settings.ini.corrupt.2"), worse);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(s.get(u"pelmora", u"Favs", u"k"), u"v");
}

struct Unwritable {
    const char* what;
    // Arranges the broken store; the test has saved "k" = "old" before, where it could.
    std::function<void(SettingsFileTest&, const fs::path& tmp, fs::path& config)> arrange;
    const char* reason;  // part of the error's description
};

class UnwritableStores : public SettingsFileTest, public ::testing::WithParamInterface<Unwritable> {
public:
    void holdLock() {
        lockFd = ::open((file().string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
    }
    void limitFileSize() {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim;
        ::getrlimit(RLIMIT_FSIZE, &lim);
        oldLimit = lim;
        lim.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        limited = true;
    }
    void TearDown() override {
        if (lockFd >= 0) ::close(lockFd);
        SettingsFileTest::TearDown();
    }
    int lockFd = -1;
    bool limited = false;
    struct rlimit oldLimit {};
};

void PrintTo(const Unwritable& u, std::ostream* os) { *os << u.what; }

TEST_P(UnwritableStores, RaiseTheRunTimesErrorAndKeepTheOldFileByteForByte) {
    const Unwritable& c = GetParam();
    store().save(u"pelmora", u"Favs", u"k", u"old");
    c.arrange(*this, tmp, config);
    const auto before = snapshot(tmp);

    SettingsFile s(config.string(), std::chrono::milliseconds(200));
    std::u16string description;
    try {
        s.save(u"pelmora", u"Favs", u"k", u"new value that is longer than the limit");
        ADD_FAILURE() << "no error";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), forms::errPathFileAccess);
        description = e.description();
    }
    if (limited) ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    const std::string d = forms::toUtf8(description);
    EXPECT_NE(d.find((config / "pelmora" / "settings.ini").string()), std::string::npos) << d;
    EXPECT_NE(d.find(c.reason), std::string::npos) << d;
    EXPECT_EQ(snapshot(tmp), before);
    // A read that fails gives nothing, so the run time's default.
    auto got = s.get(u"pelmora", u"Favs", u"k");
    EXPECT_TRUE(!got || *got == u"old");
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableStores,
    ::testing::Values(
        Unwritable{"config dir under a regular file",
                   [](SettingsFileTest&, const fs::path& tmp, fs::path& config) {
                       spit(tmp / "plain", "a file");
                       config = tmp / "plain" / "config";
                   },
                   "Not a directory"},
        Unwritable{"application dir is a regular file",
                   [](SettingsFileTest&, const fs::path& tmp, fs::path& config) {
                       config = tmp / "other";
                       fs::create_directories(config);
                       spit(config / "pelmora", "a file");
                   },
                   "Not a directory"},
        Unwritable{"settings file is a directory",
                   [](SettingsFileTest&, const fs::path&, fs::path& config) {
                       fs::remove(config / "pelmora" / "settings.ini");
                       fs::create_directories(config / "pelmora" / "settings.ini");
                       spit(config / "pelmora" / "settings.ini" / "inside", "x");
                   },
                   "Is a directory"},
        Unwritable{"lock file is a directory",
                   [](SettingsFileTest&, const fs::path&, fs::path& config) {
                       fs::remove(config / "pelmora" / "settings.ini.lock");
                       fs::create_directories(config / "pelmora" / "settings.ini.lock");
                   },
                   "Is a directory"},
        Unwritable{"lock held by another writer",
                   [](SettingsFileTest& t, const fs::path&, fs::path&) {
                       static_cast<UnwritableStores&>(t).holdLock();
                   },
                   "held the lock file"},
        Unwritable{"disk full (file size limit)",
                   [](SettingsFileTest& t, const fs::path&, fs::path&) {
                       static_cast<UnwritableStores&>(t).limitFileSize();
                   },
                   "File too large"}));

// Real processes, all at once, each saving its own keys: nothing is lost, and a reader
// beside them only ever sees a whole file.
TEST_F(SettingsFileTest, EightProcessesSavingAtOnceLoseNothing) {
    constexpr int kWriters = 8, kSaves = 500;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.push_back(*e);
    env.push_back("XDG_CONFIG_HOME=" + config.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<pid_t> pids;
    for (int w = 0; w < kWriters; ++w) {
        std::string id = std::to_string(w), count = std::to_string(kSaves);
        char* argv[] = {const_cast<char*>(SETTINGS_WRITER), id.data(), count.data(), nullptr};
        pid_t pid;
        ASSERT_EQ(posix_spawn(&pid, SETTINGS_WRITER, nullptr, nullptr, argv, envp.data()), 0);
        pids.push_back(pid);
    }

    int reads = 0, running = kWriters;
    std::vector<int> status(kWriters, -1);
    while (running) {
        gsize length = 0;
        gchar* text = nullptr;
        if (g_file_get_contents(file().c_str(), &text, &length, nullptr)) {
            GKeyFile* kf = g_key_file_new();
            EXPECT_TRUE(g_key_file_load_from_data(kf, text, length, G_KEY_FILE_NONE, nullptr)) << "a torn file";
            g_key_file_free(kf);
            g_free(text);
            ++reads;
        }
        for (int k = 0; k < kWriters; ++k) {
            int st = 0;
            if (status[k] == -1 && waitpid(pids[k], &st, WNOHANG) == pids[k]) {
                status[k] = st;
                --running;
            }
        }
        g_usleep(5000);
    }
    for (int k = 0; k < kWriters; ++k) EXPECT_TRUE(WIFEXITED(status[k]) && WEXITSTATUS(status[k]) == 0) << k;
    EXPECT_GT(reads, 0);

    // The program's own path: $XDG_CONFIG_HOME/pelmora/settings.ini, parsing, every value there.
    std::string data = slurp(file());
    GKeyFile* kf = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_data(kf, data.data(), data.size(), G_KEY_FILE_NONE, nullptr));
    gsize keys = 0;
    g_strfreev(g_key_file_get_keys(kf, "Writers", &keys, nullptr));
    EXPECT_EQ(keys, gsize(kWriters * kSaves));
    int wrong = 0;
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kSaves; ++i) {
            gchar* v = g_key_file_get_string(kf, "Writers", forms::toUtf8(writervalues::key(w, i)).c_str(), nullptr);
            if (!v || forms::fromUtf8(v) != writervalues::value(w, i)) ++wrong;
            g_free(v);
        }
    g_key_file_free(kf);
    EXPECT_EQ(store().get(u"pelmora", u"Writers", writervalues::key(7, 499)), writervalues::value(7, 499));
    EXPECT_EQ(wrong, 0);
}

}  // namespace
