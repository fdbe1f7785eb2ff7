#include "tests/sim/fixture.h"

#include "app/resources.h"
#include "platform/forms/strings.h"
#include "skin/skin.h"

namespace simtest {
namespace {

// Every test finds the program's pictures and icon group, as the program does.
struct Resources {
    Resources() { app::registerResources(); }
} gResources;

}  // namespace

App::App() : engine((sim::SimEngine::instance().install(), sim::SimEngine::instance())), runtime(backend) {
    skin::Module2::prevWndProc = 0;
    form = std::make_unique<browser::MainForm>();
}

App::~App() = default;

void App::start() {
    runtime.start(*form);
    startCalls = engine.calls.size();
}

std::vector<std::u16string> App::loadsAfterStart() const {
    std::vector<std::u16string> out;
    for (size_t i = startCalls; i < engine.calls.size(); ++i)
        if (engine.calls[i].op == "loadRequest") out.push_back(engine.calls[i].text);
    return out;
}

std::vector<std::u16string> App::prompts() const {
    std::vector<std::u16string> out;
    for (auto& m : backend.messageBoxes) out.push_back(m.prompt);
    return out;
}

std::string utf8(const std::u16string& s) { return forms::toUtf8(s); }

}  // namespace simtest

