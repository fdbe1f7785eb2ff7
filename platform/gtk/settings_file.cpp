/*
 * Keeps each application's settings in a key file of its own under the configuration directory.
 * read loads the file without a lock and returns no value when anything fails. write takes a lock
 * file, loads the current content, changes one key, writes the result to a temporary file and
 * renames that over the old one. The rename swaps the content in one step, so a reader does not
 * meet a half-written file. Failures to save are raised through SaveFailure.
 */
#include "platform/gtk/settings_file.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/forms/error.h"
#include "platform/forms/strings.h"

namespace gtkbackend {

namespace {

constexpr const char* kFileName = "settings.ini";

struct KeyFileFree {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

// Owns one descriptor, with -1 for none. A move leaves -1 behind, so the descriptor is closed
// once, by its last owner.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Fd& operator=(Fd&&) = delete;
    int get() const { return fd_; }
    // Closes now and reports close's own failure (a delayed write error).
    int close() {
        int rc = ::close(fd_);
        // Forgotten even when close fails: Linux has released the number by then, and a second
        // close could hit a descriptor another thread has just opened.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

std::string reason(int err) { return g_strerror(err); }

// The whole file; 0, or the errno that stopped the read (ENOENT: there is none).
int readWhole(const std::string& path, std::string& out) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    out.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the call before any data came; the read is simply tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        out.append(buf, size_t(n));
    }
}

bool parse(GKeyFile* kf, const std::string& data, std::string* why) {
    GError* err = nullptr;
    if (g_key_file_load_from_data(kf, data.data(), data.size(), G_KEY_FILE_KEEP_COMMENTS, &err)) return true;
    if (why) *why = err->message;
    g_error_free(err);
    return false;
}

int writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    // write may accept only part of the data: if 60 of 100 bytes go out, the next round starts at
    // byte 60 with 40 left.
    while (left) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= size_t(n);
    }
    return 0;
}

// A free name beside the file for keeping an unparsable one: .corrupt, then .corrupt.1, ...
std::string asideName(const std::string& path) {
    std::string base = path + ".corrupt";
    std::string name = base;
    struct stat st;
    // lstat does not follow links, so a symbolic link counts as a taken name even if its target is
    // gone.
    for (int n = 1; ::lstat(name.c_str(), &st) == 0; ++n) name = base + "." + std::to_string(n);
    return name;
}

// Holds the key and the path, so a failing step supplies only its own detail. raise does not
// return, so the code after a failed check can rely on the step having worked.
class SaveFailure {
public:
    SaveFailure(std::u16string_view key, std::string path) : key_(key), path_(std::move(path)) {}
    [[noreturn]] void raise(const std::string& detail) const {
        forms::raiseError(forms::errPathFileAccess, u"Path/File access error: cannot save the setting \"" + key_ +
                                                        u"\" in " + forms::fromUtf8(path_) + u": " +
                                                        forms::fromUtf8(detail));
    }

private:
    std::u16string key_;
    std::string path_;
};

// An exclusive advisory lock on a file of its own, which no rename replaces.
Fd takeLock(const std::string& lockPath, std::chrono::milliseconds patience, const SaveFailure& fail) {
    // The lock lasts as long as this descriptor is open, so the caller has to keep the returned Fd
    // until its work is done. The lock file itself stays on disk for the next writer.
    Fd fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (fd.get() < 0) fail.raise("cannot open the lock file " + lockPath + ": " + reason(errno));
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::microseconds(50);
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK) fail.raise("cannot lock " + lockPath + ": " + reason(err));
        if (std::chrono::steady_clock::now() >= deadline) {
            char waited[32];
            std::snprintf(waited, sizeof waited, "%.1f s", double(patience.count()) / 1000);
            fail.raise("another program has held the lock file " + lockPath + " for " + waited);
        }
        std::this_thread::sleep_for(pause);
        // The pauses run 50, 100, 200 and 400 microseconds, then stay at 400.
        if (pause < std::chrono::microseconds(400)) pause *= 2;
    }
    return fd;
}

}  // namespace

// A writer holds the lock for milliseconds; a wait of seconds means it is stuck.
SettingsFile::SettingsFile(std::string configDir, std::chrono::milliseconds lockPatience)
    : configDir_(std::move(configDir)), lockPatience_(lockPatience) {}

std::string SettingsFile::userConfigDir() { return g_get_user_config_dir(); }

std::string SettingsFile::path(std::u16string_view application) const {
    return configDir_ + "/" + forms::toUtf8(application) + "/" + kFileName;
}

std::optional<std::u16string> SettingsFile::read(const forms::SettingName& name) {
    std::string data;
    // A missing, unreadable or unparsable file looks the same to the caller as a setting that was
    // not saved.
    if (readWhole(path(name.application), data) != 0) return std::nullopt;
    KeyFile kf(g_key_file_new());
    if (!parse(kf.get(), data, nullptr)) return std::nullopt;
    gchar* v = g_key_file_get_string(kf.get(), forms::toUtf8(name.section).c_str(), forms::toUtf8(name.key).c_str(),
                                     nullptr);
    if (!v) return std::nullopt;  // missing, or not UTF-8
    std::u16string out = forms::fromUtf8(v);
    g_free(v);
    return out;
}

void SettingsFile::write(const forms::SettingName& name, std::u16string_view value) {
    const std::string dir = configDir_ + "/" + forms::toUtf8(name.application);
    const std::string file = dir + "/" + kFileName;
    const SaveFailure fail(name.key, file);

    if (g_mkdir_with_parents(dir.c_str(), 0700) != 0)
        fail.raise("cannot make the directory " + dir + ": " + reason(errno));
    // Taken before the file is read: two writers starting from the same old content would each
    // save only their own key, and the later rename would lose the other's. It is held until the
    // function ends, past the rename.
    Fd lock = takeLock(file + ".lock", lockPatience_, fail);

    std::string old;
    bool corrupt = false;
    std::string why;
    KeyFile kf(g_key_file_new());
    // A missing file starts from an empty key file. Any other read error stops the save, because
    // going on would replace settings that could not be read. A parse failure is remembered, and a
    // new key file drops whatever the failed load left behind.
    if (int err = readWhole(file, old); err == ENOENT) {
        // The first save makes the file.
    } else if (err != 0) {
        fail.raise(reason(err));
    } else if (!parse(kf.get(), old, &why)) {
        corrupt = true;
        kf.reset(g_key_file_new());
    }

    // A lone surrogate has no UTF-8 form: toUtf8 stores it as U+FFFD. GKeyFile escapes
    // leading blanks, newlines, tabs, returns and backslashes itself.
    g_key_file_set_string(kf.get(), forms::toUtf8(name.section).c_str(), forms::toUtf8(name.key).c_str(),
                          forms::toUtf8(value).c_str());
    gsize length = 0;
    gchar* text = g_key_file_to_data(kf.get(), &length, nullptr);
    const std::string data(text, length);
    g_free(text);

    std::string temp = file + ".XXXXXX";
    // The temporary file lies in the same directory because rename cannot cross file systems. The
    // call puts the real name into temp, which the later unlink and rename use.
    Fd out(g_mkstemp_full(temp.data(), O_RDWR | O_CLOEXEC, 0600));
    if (out.get() < 0) fail.raise("cannot create a file in " + dir + ": " + reason(errno));
    // For failures once the temporary file exists. The unlink comes first, as raise does not
    // return; the caller has already turned errno into text, so the unlink cannot change the
    // reason given.
    auto abandon = [&](const std::string& detail) {
        ::unlink(temp.c_str());
        fail.raise(detail);
    };
    if (int err = writeAll(out.get(), data)) abandon(reason(err));
    // The data has to reach the disk before the rename; otherwise a crash could leave the new name
    // on an empty or partial file.
    if (::fsync(out.get()) != 0) abandon(reason(errno));
    if (out.close() != 0) abandon(reason(errno));

    // The unparsable file is moved only now, with its replacement complete on disk, so a failure
    // in an earlier step leaves it under its own name.
    if (corrupt) {
        std::string aside = asideName(file);
        if (::rename(file.c_str(), aside.c_str()) != 0)
            abandon("cannot keep the unreadable file as " + aside + ": " + reason(errno));
        std::fprintf(stderr, "%s: %s could not be parsed (%s); kept it as %s and began a new one\n",
                     forms::toUtf8(name.application).c_str(), file.c_str(), why.c_str(), aside.c_str());
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) abandon(reason(errno));
    // Make the rename itself durable; the new file is in place whatever this answers.
    Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() >= 0) ::fsync(d.get());
}

}  // namespace gtkbackend
