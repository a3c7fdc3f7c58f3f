#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "program/child_process.h"
#include "support/temp_dir.h"

namespace quillmar::testing {

// A plain HTTP server on 127.0.0.1 serving `root`, which writes down the path
// of every request it gets: what a page that should reach nothing reached.
class RecordingServer {
public:
    RecordingServer(const std::filesystem::path& root, const std::filesystem::path& log) : log_(log.string()) {
        std::filesystem::create_directories(root);
        write_file(log, "");
        process_ = std::make_unique<ChildProcess>(
            "/usr/bin/python3", std::vector<std::string>{QUILLMAR_TEST_RECORDING_SERVER_SCRIPT, root.string(), log_},
            std::map<std::string, std::string>{});
        if (!eventually([&] { return std::filesystem::exists(log_ + ".port"); }, std::chrono::seconds(20))) {
            ADD_FAILURE() << "the recording server did not start";
            return;
        }
        port_ = std::stoi(read_file(log_ + ".port"));
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Every request's path so far, one a line.
    std::string requests() const { return read_file(log_); }
    bool requested(const std::string& text) const { return requests().find(text) != std::string::npos; }

private:
    std::string log_;
    int port_ = 0;
    std::unique_ptr<ChildProcess> process_;
};

} // namespace quillmar::testing
