/*
 * Keeps settings in a map under application, section and key, and logs calls as the forms layer
 * makes them. read and write log before they touch the map, while value and set go straight to it
 * and leave no record.
 */
#include "platform/sim/sim_settings.h"

#include "platform/forms/error.h"

namespace sim {

void SimSettings::failSave(int n) { savesUntilFailure_ = n; }

std::optional<std::u16string> SimSettings::value(const std::u16string& application, const std::u16string& section,
                                                 const std::u16string& key) const {
    auto it = values.find({application, section, key});
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void SimSettings::set(const std::u16string& application, const std::u16string& section, const std::u16string& key,
                      const std::u16string& v) {
    values[{application, section, key}] = v;
}

std::optional<std::u16string> SimSettings::read(const forms::SettingName& name) {
    std::u16string application(name.application), section(name.section), key(name.key);
    calls.push_back({SettingsCall::Get, application, section, key, {}});
    return value(application, section, key);
}

void SimSettings::write(const forms::SettingName& name, std::u16string_view v) {
    std::u16string application(name.application), section(name.section), key(name.key);
    calls.push_back({SettingsCall::Save, application, section, key, std::u16string(v)});
    // With failSave(2) the first save counts 2 to 1 and stores, and the second reaches 0 and
    // raises before set, so the old value stays. At 0 the countdown is off and later saves
    // succeed.
    if (savesUntilFailure_ > 0 && --savesUntilFailure_ == 0)
        forms::raiseError(forms::errPathFileAccess, u"Path/File access error: the sim store failed this save");
    set(application, section, key, std::u16string(v));
}

}  // namespace sim
