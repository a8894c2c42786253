#pragma once
// A game booted headless on seed 1 with the driver on it, as the driver tests of whole screens and
// whole games use it: run() sends one command and expects it to answer ok.
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>

struct DriverRun : ::testing::Test {
    GameApp app;
    std::ostringstream out;
    std::unique_ptr<HeadlessDriver> driver;

    void SetUp() override {
        CommandLine cl;
        cl.headless = true;
        cl.seed = 1;
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        driver = std::make_unique<HeadlessDriver>(app, out);
    }
    nlohmann::json run(const std::string& command) {
        nlohmann::json a = nlohmann::json::parse(driver->execute(command));
        EXPECT_TRUE(a["ok"].get<bool>()) << command << ": " << a.dump();
        return a;
    }
};
