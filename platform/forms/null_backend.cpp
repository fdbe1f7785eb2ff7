/*
 * Gives the do-nothing backend an always empty settings store and a form rectangle worked out from
 * the form's own twips and pixel size.
 */
#include "platform/forms/null_backend.h"

#include <cmath>
#include <memory>

namespace forms {

class NullBackend::NoSettings final : public SettingsStore {
protected:
    std::optional<std::u16string> read(const SettingName&) override { return std::nullopt; }
    void write(const SettingName&, std::u16string_view) override {}
};

NullBackend::NullBackend() : settings_(std::make_unique<NoSettings>()) {}
// Defined here because the unique_ptr needs the complete NoSettings to delete it.
NullBackend::~NullBackend() = default;

win32::RECT NullBackend::formRect(Form& form) {
    int x = int(std::lround(form.leftTwips() / kTwipsPerPixel));
    int y = int(std::lround(form.topTwips() / kTwipsPerPixel));
    return {x, y, x + form.pixelWidth(), y + form.pixelHeight()};
}

SettingsStore& NullBackend::settingsStore() { return *settings_; }

}  // namespace forms
