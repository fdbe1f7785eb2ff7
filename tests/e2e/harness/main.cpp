// The program as the end-to-end tests run it: the same start-up as the program,
// with the engine under test, the observed backend and the control channel.
//   pelmora_e2e [--log FILE|stderr] [--fail OP[,OP...]] [--control FIFO]
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "tests/e2e/harness/backend_observer.h"
#include "tests/e2e/harness/control.h"
#include "tests/e2e/harness/engine_faults.h"
#include "tests/e2e/harness/log.h"

namespace {

struct Options {
    std::string log;
    std::set<std::string> failing;
    std::string control;
};

class Wing final : public app::Registrations {
public:
    explicit Wing(Options options) : options_(std::move(options)) {}
    void registerClasses() override { harness::registerEngineUnderTest(options_.failing); }
    std::unique_ptr<gtkbackend::GtkBackend> makeBackend() override {
        return std::make_unique<harness::ObservedBackend>();
    }
    void started(forms::Runtime& runtime, browser::MainForm& form) override {
        if (!options_.control.empty() && !harness::startControl(options_.control, runtime, form))
            std::perror(options_.control.c_str());
    }

private:
    Options options_;
};

std::set<std::string> splitList(const std::string& list) {
    std::set<std::string> items;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.insert(item);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // The harness's own options; the rest go on to the start-up (GTK's).
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        bool valued = i + 1 < argc;
        if (valued && !std::strcmp(argv[i], "--log")) {
            options.log = argv[++i];
        } else if (valued && !std::strcmp(argv[i], "--fail")) {
            options.failing = splitList(argv[++i]);
        } else if (valued && !std::strcmp(argv[i], "--control")) {
            options.control = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!options.log.empty() && !harness::openLog(options.log)) {
        std::perror(options.log.c_str());
        return 2;
    }
    rest.push_back(nullptr);
    Wing wing(std::move(options));
    return app::run(int(rest.size()) - 1, rest.data(), wing);
}
