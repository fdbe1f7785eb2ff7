/*
 * Gives tests a log, forced failures and a command channel, driven by environment variables. The
 * log target is settled at its first use and kept, while the failure list is read again at every
 * query. Commands travel from the FIFO watch through a line buffer and post to the callback.
 */
#include "platform/gtk/test_hooks.h"

#include "platform/gtk/event_pump.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace gtkbackend::testhooks {
namespace {

// A file that cannot be opened leaves null, which turns logging off for the whole run.
FILE* logFile() {
    static FILE* f = [] {
        const char* path = std::getenv("PELMORA_TEST_LOG");
        if (!path || !*path) return static_cast<FILE*>(nullptr);
        if (std::string(path) == "stderr") return stderr;
        return std::fopen(path, "a");
    }();
    return f;
}

struct Control {
    std::function<void(const std::string&)> handle;
    std::string pending;
};

// One read may end in mid-line: after "ab" and then "c\nd", "abc" is posted and "d" waits in
// pending.
gboolean readControl(GIOChannel* channel, GIOCondition, gpointer data) {
    auto* control = static_cast<Control*>(data);
    char buf[4096];
    ssize_t n = read(g_io_channel_unix_get_fd(channel), buf, sizeof buf);
    if (n > 0) control->pending.append(buf, size_t(n));
    for (size_t eol; (eol = control->pending.find('\n')) != std::string::npos;) {
        std::string line = control->pending.substr(0, eol);
        control->pending.erase(0, eol + 1);
        // Out of this watch, so that the next command is read while one still runs.
        post([control, line] { control->handle(line); });
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

bool logging() { return logFile() != nullptr; }

void log(const std::string& line) {
    if (FILE* f = logFile()) {
        std::fprintf(f, "%s\n", line.c_str());
        // Flushed per line, so that a test can read it while the program runs.
        std::fflush(f);
    }
}

// Items must match whole, spaces included: "a, b" names "a" and " b".
bool failing(const char* operation) {
    const char* list = std::getenv("PELMORA_TEST_FAIL");
    if (!list) return false;
    std::stringstream items(list);
    for (std::string item; std::getline(items, item, ',');)
        if (item == operation) return true;
    return false;
}

void startControl(std::function<void(const std::string& line)> handle) {
    const char* path = std::getenv("PELMORA_TEST_CONTROL");
    if (!path || !*path) return;
    // Opened for writing too, so that the FIFO never reports end of file when a
    // writer goes away.
    int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::perror("PELMORA_TEST_CONTROL");
        return;
    }
    // Never freed, since the watch and the posted lines keep using this pointer.
    auto* control = new Control{std::move(handle), {}};
    GIOChannel* channel = g_io_channel_unix_new(fd);
    g_io_add_watch(channel, G_IO_IN, readControl, control);
    // The watch holds its own reference to the channel.
    g_io_channel_unref(channel);
}

}  // namespace gtkbackend::testhooks
