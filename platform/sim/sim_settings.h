// The sim backend's settings store: in memory, pre-filled by a test, recording every
// get and save in order, and able to fail a chosen save.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/forms/settings.h"

namespace sim {

struct SettingsCall {
    enum Kind { Get, Save };
    Kind kind;
    std::u16string application;
    std::u16string section;
    std::u16string key;
    std::u16string value;  // Save: the value given; Get: empty
    bool operator==(const SettingsCall&) const = default;
};

class SimSettings final : public forms::SettingsStore {
public:
    using Name = std::tuple<std::u16string, std::u16string, std::u16string>;  // application, section, key
    std::map<Name, std::u16string> values;  // what the store holds; a test may fill it
    std::vector<SettingsCall> calls;        // every get and save, failed ones included

    // The n-th save from now (1 = the next) raises the run time's error and stores nothing.
    void failSave(int n);
    // Shorthand for values: the value under one name, if any.
    std::optional<std::u16string> value(const std::u16string& application, const std::u16string& section,
                                        const std::u16string& key) const;
    void set(const std::u16string& application, const std::u16string& section, const std::u16string& key,
             const std::u16string& value);

protected:
    std::optional<std::u16string> read(const forms::SettingName& name) override;
    void write(const forms::SettingName& name, std::u16string_view value) override;

private:
    int savesUntilFailure_ = 0;
};

}  // namespace sim
