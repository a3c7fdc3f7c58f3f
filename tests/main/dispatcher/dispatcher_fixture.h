/*
 * Calls the dispatcher and turns its replies into Answers a test can inspect. invoke attaches a
 * ReplyProbe to the call; call_with expects it to be filled when invoke returns, while
 * answered_by_task expects it to stay empty until the task kept by the RecordingSpawner has run.
 * The fake printing service replies through such tasks and records what it was asked. Nothing runs
 * a kept task by itself, so a print command stays unanswered until the test runs it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "main/dispatcher/command_dispatcher.h"
#include "shell/command_router.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

// The dispatcher with the real services over a temporary home, a fake
// printing service and a spawner that keeps its tasks.
namespace quillmar::dispatch::testing_support {

namespace fs = std::filesystem;
using nlohmann::json;
using printing::PrintCommands;
using shell::command_not_found;
using shell::CommandArgs;
using shell::CommandCall;
using shell::CommandReply;
using shell::ReplyHandle;
using shell::TaskSpawner;

struct Answer {
    bool ok = false;
    std::string payload;
    std::thread::id thread;
};

// Keeps the one answer of a call, from whichever thread gives it.
class ReplyProbe {
public:
    ReplyHandle handle() {
        // The callback holds a plain pointer to the probe, so the probe must outlive every copy of
        // the handle, including those inside tasks that have not run.
        return std::make_shared<CommandReply>([this](bool ok, std::string payload) {
            std::lock_guard lock(mutex_);
            answer_ = Answer{ok, std::move(payload), std::this_thread::get_id()};
        });
    }

    // Returns a copy made under the lock; an empty result means that no answer has come yet.
    std::optional<Answer> answer() const {
        std::lock_guard lock(mutex_);
        return answer_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<Answer> answer_;
};

// Answers each command from a task, as the printing service does.
class FakePrintCommands final : public PrintCommands {
public:
    static constexpr const char* kPrinted = R"({"status":"printed","provider":"linux-cups"})";

    void print_silent(CommandArgs args, ReplyHandle reply, TaskSpawner& tasks) override {
        print_args = std::move(args);
        // The task holds its own share of the reply, which keeps it alive after the call has
        // returned.
        tasks.spawn([reply] { reply->resolve(kPrinted); });
    }
    void list_printers(ReplyHandle reply, TaskSpawner& tasks) override {
        ++list_calls;
        // printers is read when the task runs, not when it is spawned, so a change made in between
        // shows in the reply. The fake must still exist by then.
        tasks.spawn([this, reply] { answer(reply, printers); });
    }
    void validate_printer(std::string printer_name, ReplyHandle reply, TaskSpawner& tasks) override {
        validated.push_back(std::move(printer_name));
        tasks.spawn([this, reply] { answer(reply, validation); });
    }

    bool untouched() const { return !print_args && list_calls == 0 && validated.empty(); }

    // A test can put an error here, or in validation, to have the command reject with that text.
    Result<std::string> printers = std::string(R"({"supported":true,"printers":[]})");
    Result<std::string> validation = std::string(R"({"valid":true,"printerName":"Office"})");
    std::optional<CommandArgs> print_args;
    int list_calls = 0;
    std::vector<std::string> validated;

private:
    static void answer(const ReplyHandle& reply, const Result<std::string>& json_text) {
        if (json_text) return reply->resolve(json_text.value());
        reply->reject(json_text.error());
    }
};

// Keeps spawned tasks so a test decides when and where they run.
class RecordingSpawner final : public TaskSpawner {
public:
    void spawn(std::function<void()> task) override { tasks.push_back(std::move(task)); }
    std::vector<std::function<void()>> tasks;
};

// The test owns the fake; the dispatcher only shares it.
inline std::shared_ptr<PrintCommands> borrowed(PrintCommands& print) {
    // The empty deleter keeps the shared pointer from deleting an object it does not own. The fake
    // must therefore outlive each copy.
    return std::shared_ptr<PrintCommands>(&print, [](PrintCommands*) {});
}

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() {
        // Members are built before this body, dispatcher_ included, so the temporary folders hold
        // only for what reads the environment from here on.
        env_.set("HOME", home().string())
            .set("LOCALAPPDATA", (home() / "local").string())
            .set("APPDATA", (home() / "roaming").string())
            .set("XDG_DATA_HOME", (home() / "data").string())
            .set("XDG_CONFIG_HOME", (home() / "config").string())
            .set("USERPROFILE", (home() / "profile").string());
    }

    const fs::path& home() const { return temp_.path(); }
    fs::path storage_dir() const { return home() / "local" / "Quillmar" / "storage"; }
    fs::path log_dir() const { return home() / "local" / "Quillmar" / "logs"; }
    fs::path recovery_dir() const { return home() / "data" / "Dornvale" / "QuillmarOfflineRecovery"; }

    // The result says whether the name was recognised, not whether the command succeeded; success
    // is in the probe.
    bool invoke(const std::string& name, CommandArgs args, ReplyProbe& probe) {
        return dispatcher_.invoke(CommandCall{name, std::move(args), probe.handle()});
    }

    // A synchronous command: recognised and answered before invoke returns.
    Answer call(const std::string& name, const char* args = "{}") { return call_with(name, json::parse(args)); }

    Answer call_with(const std::string& name, json args) {
        ReplyProbe probe;
        EXPECT_TRUE(invoke(name, CommandArgs{std::move(args)}, probe)) << name;
        auto answer = probe.answer();
        EXPECT_TRUE(answer.has_value()) << name << " was not answered in the call";
        // A failed EXPECT does not end the test, so a missing answer becomes a default one instead
        // of a read from an empty optional.
        return answer.value_or(Answer{});
    }

    Answer resolved(const std::string& name, const char* args = "{}") {
        Answer answer = call(name, args);
        EXPECT_TRUE(answer.ok) << name << " rejected: " << answer.payload;
        return answer;
    }

    std::string rejection(const std::string& name, const char* args = "{}") {
        Answer answer = call(name, args);
        EXPECT_FALSE(answer.ok) << name << " resolved: " << answer.payload;
        return answer.payload;
    }

    // A print command: not answered in the call, then answered by the one
    // task it handed over.
    Answer answered_by_task(const std::string& name, const char* args = "{}") {
        ReplyProbe probe;
        EXPECT_TRUE(invoke(name, CommandArgs{json::parse(args)}, probe)) << name;
        EXPECT_FALSE(probe.answer().has_value()) << name << " was answered in the call";
        EXPECT_EQ(tasks_.tasks.size(), 1u) << name;
        if (tasks_.tasks.empty()) return {};
        auto task = std::move(tasks_.tasks.front());
        // Emptied before the task runs, so that anything the task spawns is kept and the next call
        // again starts from zero tasks.
        tasks_.tasks.clear();
        task();
        return probe.answer().value_or(Answer{});
    }

    quillmar::testing::TempDir temp_;
    quillmar::testing::ScopedEnv env_;
    FakePrintCommands print_;
    RecordingSpawner tasks_;
    StartupAuthenticationState startup_;
    // Declared last because it refers to the members above: they are built before it and destroyed
    // after it.
    CommandDispatcher dispatcher_{HostServices{borrowed(print_), tasks_, startup_, compiled_package_identity()}};
};

} // namespace quillmar::dispatch::testing_support

