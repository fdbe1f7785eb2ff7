// The run time's per-user settings store: strings kept by application, section and
// key. The backend provides the store; handlers call GetSetting and SaveSetting.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Where a value is kept: the names a store was handed, after the checks.
struct SettingName {
    std::u16string_view application, section, key;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value, or nothing when none exists or the store cannot be read.
    // Names that no store can hold raise the run time's error.
    std::optional<std::u16string> get(std::u16string_view application, std::u16string_view section,
                                      std::u16string_view key);
    // Creates or overwrites the value; a store that cannot be written raises the
    // run time's error and keeps what it held.
    void save(std::u16string_view application, std::u16string_view section, std::u16string_view key,
              std::u16string_view value);

protected:
    // Called with names and a value that passed the checks above.
    virtual std::optional<std::u16string> read(const SettingName& name) = 0;
    virtual void write(const SettingName& name, std::u16string_view value) = 0;
};

// Raises errInvalidProcedureCall unless every backend's store can hold these names:
// none empty or holding a control character; the application usable as a directory
// name (no '/', not "." or ".."); no '[' or ']' in the section; the key without '=',
// '[', ']', a leading '#' or ';', or a blank at either end.
void checkSettingNames(std::u16string_view application, std::u16string_view section, std::u16string_view key);

// The run time's services, through the current backend's store.
std::u16string GetSetting(std::u16string_view application, std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue = u"");
void SaveSetting(std::u16string_view application, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value);

}  // namespace forms
