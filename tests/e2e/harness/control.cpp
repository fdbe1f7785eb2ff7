#include "tests/e2e/harness/control.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include "platform/forms/strings.h"
#include "platform/gtk/event_pump.h"

namespace harness {
namespace {

struct Control {
    forms::Runtime& runtime;
    browser::MainForm& form;
    std::string pending;
};

void run(Control& control, const std::string& line) {
    browser::MainForm& form = control.form;
    if (form.unloaded()) return;
    if (line.rfind("load ", 0) == 0) {
        std::u16string url = forms::fromUtf8(line.substr(5));
        control.runtime.dispatch([&form, url] { form.loadPage(url, false); });
    } else if (line == "back") {
        control.runtime.dispatch([&form] { form.imgBack_Click(); });
    } else if (line == "forward") {
        control.runtime.dispatch([&form] { form.imgForward_Click(); });
    }
}

gboolean readControl(GIOChannel* channel, GIOCondition, gpointer data) {
    auto* control = static_cast<Control*>(data);
    char buf[4096];
    ssize_t n = read(g_io_channel_unix_get_fd(channel), buf, sizeof buf);
    if (n > 0) control->pending.append(buf, size_t(n));
    for (size_t eol; (eol = control->pending.find('\n')) != std::string::npos;) {
        std::string line = control->pending.substr(0, eol);
        control->pending.erase(0, eol + 1);
        // Out of this watch, so that the next command is read while one still runs.
        gtkbackend::post([control, line] { run(*control, line); });
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

bool startControl(const std::string& fifo, forms::Runtime& runtime, browser::MainForm& form) {
    // Opened for writing too, so that the FIFO never reports end of file when a
    // writer goes away.
    int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Lives as long as the program.
    auto* control = new Control{runtime, form, {}};
    GIOChannel* channel = g_io_channel_unix_new(fd);
    g_io_add_watch(channel, G_IO_IN, readControl, control);
    g_io_channel_unref(channel);
    return true;
}

}  // namespace harness
