// The real backend's settings store: one GKeyFile per application, at
// <config dir>/<application>/settings.ini, section = group, key = key. Needs GLib only.
#pragma once
#include <chrono>
#include <string>

#include "platform/forms/settings.h"

namespace gtkbackend {

class SettingsFile final : public forms::SettingsStore {
public:
    // configDir holds one directory per application (the program passes userConfigDir()).
    // A save waits for the lock at most lockPatience, then fails.
    explicit SettingsFile(std::string configDir, std::chrono::milliseconds lockPatience = std::chrono::seconds(10));
    // $XDG_CONFIG_HOME, or GLib's default for it. GLib reads it once per process.
    static std::string userConfigDir();
    // The settings file of an application.
    std::string path(std::u16string_view application) const;

protected:
    // Reads the file anew on every call; a missing, unreadable or unparsable file
    // holds nothing.
    std::optional<std::u16string> read(const forms::SettingName& name) override;
    // Read, modify and replace under the lock file beside the settings file: the new
    // file is written beside it, flushed and renamed over it, so that a reader sees
    // the old file or the new one and two writers lose nothing.
    void write(const forms::SettingName& name, std::u16string_view value) override;

private:
    std::string configDir_;
    std::chrono::milliseconds lockPatience_;
};

}  // namespace gtkbackend
