#pragma once

// The real program started under the test's display, with every user folder
// pointed into a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "program/child_process.h"
#include "program/program_env.h"
#include "program/web_driver.h"
#include "program/x11_window.h"
#include "support/temp_dir.h"

namespace quillmar::testing {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* kTitle = "Quillmar Business Solution";
constexpr auto kStartTime = 60s;

// What a page-side call through the bridge answers: {ok, value} or {ok: false, error}.
constexpr const char* kInvoke = R"js(
  var done = arguments[arguments.length - 1];
  window.__QUILLMAR_INTERNALS__.invoke(arguments[0], arguments[1]).then(
    function (value) { done({ ok: true, value: value }); },
    function (error) { done({ ok: false, error: error, type: typeof error }); });
)js";

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the program tests need a display";
    }

    std::map<std::string, std::string> env(bool automation = false) const { return user_folders_env(dir_.path(), automation); }

    std::string startup_log() const { return read_file(dir_.path() / "local" / "Quillmar" / "logs" / "startup.log"); }

    bool log_has(const std::string& text) const { return startup_log().find(text) != std::string::npos; }

    // The page's call of one command, answered through the bridge.
    static json invoke(WebDriver& driver, const std::string& command, const json& args) {
        return driver.execute_async(kInvoke, json::array({command, args}));
    }

    TempDir dir_;
};

} // namespace quillmar::testing
