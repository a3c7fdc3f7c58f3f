#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/test_asset_table.h"
#include "shell/app.h"

namespace quillmar::shell {

// Runs each task at once, on the caller's thread.
class InlineTasks : public TaskSpawner {
public:
    void spawn(std::function<void()> task) override { task(); }
};

// The application as the commands see it, with the compiled-in context over
// a one-page asset table; records what the commands asked of it. Posted work waits for
// run_posted().
class FakeApp : public AppHandle {
public:
    FakeApp()
        : context_(context::build_app_context(assets_.table())),
          events_([this](const std::string& label, const std::string& script) { scripts.emplace_back(label, script); }) {}

    bool has_web_view_window(std::string_view label) const override { return label == "main"; }
    Result<void> evaluate_script(std::string_view label, std::string script) override {
        scripts.emplace_back(std::string(label), std::move(script));
        return {};
    }
    void destroy_window(std::string_view label) override { destroyed.emplace_back(label); }
    Result<void> set_zoom(std::string_view label, double factor) override {
        zoom = std::make_pair(std::string(label), factor);
        return {};
    }
    void exit(int code) override { exit_code = code; }
    Result<void> restart() override {
        ++restarts;
        return restart_result;
    }
    Result<void> post(std::function<void()> work) override {
        posted.push_back(std::move(work));
        return {};
    }
    void run_posted() {
        auto work = std::exchange(posted, {});
        for (auto& item : work) item();
    }
    TaskSpawner& tasks() override { return tasks_; }
    const ManagedState& state() const override { return state_; }
    const context::AppContext& context() const override { return context_; }
    EventBus& events() override { return events_; }
    ResourceTable& resources() override { return resources_; }
    const platform::ProgramImage& program() const override { return program_image; }

    context::AppContext& mutable_context() { return context_; }

    std::vector<std::pair<std::string, std::string>> scripts;
    std::vector<std::string> destroyed;
    std::optional<std::pair<std::string, double>> zoom;
    std::optional<int> exit_code;
    int restarts = 0;
    Result<void> restart_result;
    platform::ProgramImage program_image{"/opt/quillmar/quillmar-cloud", {}};

private:
    context::testing::TestAssetTable assets_{{{"/index.html", "<!doctype html><title>Quillmar</title>"}}};
    context::AppContext context_;
    EventBus events_;
    ResourceTable resources_;
    InlineTasks tasks_;
    ManagedState state_;
    std::vector<std::function<void()>> posted;
};

} // namespace quillmar::shell
