// Saves `count` values of its own into the settings store of application "pelmora", found
// the way the program finds it (XDG_CONFIG_HOME): settings_writer <writer> <count>.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/forms/error.h"
#include "platform/forms/strings.h"
#include "platform/gtk/settings_file.h"
#include "tests/settings/writer_values.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: settings_writer <writer> <count>\n");
        return 2;
    }
    int writer = std::atoi(argv[1]);
    int count = std::atoi(argv[2]);
    gtkbackend::SettingsFile store(gtkbackend::SettingsFile::userConfigDir());
    try {
        for (int i = 0; i < count; ++i)
            store.save(u"pelmora", u"Writers", writervalues::key(writer, i), writervalues::value(writer, i));
    } catch (const forms::RuntimeError& e) {
        std::fprintf(stderr, "settings_writer %d: %s\n", writer, e.what());
        return 1;
    }
    return 0;
}
