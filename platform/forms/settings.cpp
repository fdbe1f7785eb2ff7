#include "platform/forms/settings.h"

#include "platform/forms/error.h"
#include "platform/forms/runtime.h"

namespace forms {

namespace {
bool hasControl(std::u16string_view s) {
    for (char16_t c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

[[noreturn]] void badName(std::u16string_view what, std::u16string_view name) {
    raiseError(errInvalidProcedureCall,
               u"Invalid procedure call or argument: the settings " + std::u16string(what) + u" \"" +
                   std::u16string(name) + u"\" cannot be stored");
}
}  // namespace

void checkSettingNames(std::u16string_view application, std::u16string_view section, std::u16string_view key) {
    if (application.empty() || hasControl(application) || application.find(u'/') != application.npos ||
        application == u"." || application == u"..")
        badName(u"application", application);
    if (section.empty() || hasControl(section) || section.find_first_of(u"[]") != section.npos)
        badName(u"section", section);
    // A key line that begins with '#' or ';' would read back as a comment; blanks at its
    // ends would be lost on the way back.
    if (key.empty() || hasControl(key) || key.find_first_of(u"=[]") != key.npos || key.front() == u'#' ||
        key.front() == u';' || key.front() == u' ' || key.back() == u' ')
        badName(u"key", key);
}

std::optional<std::u16string> SettingsStore::get(std::u16string_view application, std::u16string_view section,
                                                 std::u16string_view key) {
    checkSettingNames(application, section, key);
    return read({application, section, key});
}

void SettingsStore::save(std::u16string_view application, std::u16string_view section, std::u16string_view key,
                         std::u16string_view value) {
    checkSettingNames(application, section, key);
    if (value.find(u'\0') != value.npos)
        raiseError(errInvalidProcedureCall,
                   u"Invalid procedure call or argument: a setting cannot hold the character U+0000");
    write({application, section, key}, value);
}

std::u16string GetSetting(std::u16string_view application, std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue) {
    std::optional<std::u16string> v = Runtime::current().backend().settingsStore().get(application, section, key);
    return v ? std::move(*v) : std::u16string(defaultValue);
}

void SaveSetting(std::u16string_view application, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value) {
    Runtime::current().backend().settingsStore().save(application, section, key, value);
}

}  // namespace forms
