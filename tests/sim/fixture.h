// A whole program on the headless backend: run time, scriptable engine and Form1.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/main_form.h"
#include "platform/forms/runtime.h"
#include "platform/sim/sim_backend.h"
#include "platform/sim/sim_engine.h"

namespace simtest {

class App {
public:
    App();
    ~App();
    // Load, show and the first activation (the start page's load included).
    void start();

    sim::SimBackend backend;
    sim::SimEngine& engine;
    forms::Runtime runtime;
    std::unique_ptr<browser::MainForm> form;
    browser::MainForm& f() { return *form; }

    // Addresses handed to the engine since start() ended.
    std::vector<std::u16string> loadsAfterStart() const;
    std::vector<std::u16string> prompts() const;
    size_t startCalls = 0;
};

// A fixture with the program started.
class Started : public ::testing::Test {
protected:
    void SetUp() override { app.start(); }
    App app;
    browser::MainForm& f() { return app.f(); }
};

std::string utf8(const std::u16string& s);

}  // namespace simtest
