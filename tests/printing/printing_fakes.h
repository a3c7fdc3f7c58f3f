/*
 * In-memory fakes of the printer directory, the two spoolers and the stage log let a print job run
 * with no printer attached. A test sets the public fields, runs a job, then reads back what the
 * fakes kept. The page spooler hands out documents that append to its own call list, so one vector
 * holds the whole sequence from opening the printer to ending the document.
 */
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "printing/print_stage_log.h"
#include "printing/printer_inventory.h"
#include "printing/spooler.h"

namespace quillmar::printing::testing {

// Owns its strings because the log receives views, which need not outlive the logging call.
struct StageLine {
    std::string operation_id;
    std::string stage;
    std::string message;
};

// Keeps the stage lines a print writes.
class StageRecorder {
public:
    // The returned callable holds a pointer to this recorder, so the recorder must outlive every
    // copy of it.
    PrintStageLog log() {
        return [this](std::string_view operation_id, std::string_view stage, std::string_view message,
                      std::chrono::steady_clock::time_point) {
            std::lock_guard hold(mutex_);
            lines_.push_back({std::string(operation_id), std::string(stage), std::string(message)});
        };
    }
    std::vector<StageLine> lines() {
        std::lock_guard hold(mutex_);
        return lines_;
    }
    std::vector<std::string> stages() {
        std::vector<std::string> names;
        // lines() takes the lock and returns a copy. Taking the mutex here as well would lock it
        // twice on one thread, which std::mutex does not allow.
        for (const auto& line : lines()) names.push_back(line.stage);
        return names;
    }

private:
    std::mutex mutex_;
    std::vector<StageLine> lines_;
};

class FakePrinterDirectory : public PrinterDirectory {
public:
    std::optional<std::string> default_name;
    std::vector<std::string> names;
    // When set, it wins over names, and the attempt still counts in enumerations.
    std::optional<std::string> enumeration_error;
    int enumerations = 0;

    std::optional<PageSizeMm> media;

    std::optional<std::string> default_printer_name() override { return default_name; }
    std::optional<PageSizeMm> default_media_mm(const std::string&) override { return media; }
    Result<std::vector<std::string>> printer_names() override {
        ++enumerations;
        if (enumeration_error) return make_error(*enumeration_error);
        return names;
    }
};

class FakeRawSpooler : public RawSpooler {
public:
    // Returned only after the arguments have been stored, so a test can inspect what was sent even
    // when the send fails.
    std::optional<SpoolFailure> failure;
    std::string printer, document;
    std::vector<std::uint8_t> stream;
    int copies = 0;
    int calls = 0;

    Result<void, SpoolFailure> send_raw(const std::string& p, std::string_view name, std::span<const std::uint8_t> s,
                                        int c) override {
        ++calls;
        printer = p;
        document = name;
        stream.assign(s.begin(), s.end());
        copies = c;
        if (failure) return *failure;
        return {};
    }
};

// Records the calls a page job makes; fails the step it is told to.
class FakePageDocument : public PageDocument {
public:
    // Keeps a reference to the spooler's call list, so the spooler must outlive the document.
    FakePageDocument(std::vector<std::string>& calls, std::string fail_at, int fail_on_copy)
        : calls_(calls), fail_at_(std::move(fail_at)), fail_on_copy_(fail_on_copy) {}
    Result<void> start_document(std::string_view name) override { return step("start_document:" + std::string(name)); }
    DeviceCaps caps() override {
        calls_.push_back("caps");
        return {203, 576, 3000};
    }
    Result<void> start_page() override {
        // Counted before the step runs, so a failure aimed at copy 1 can already hit start_page.
        ++page_;
        return step("start_page");
    }
    Result<void> draw(const DeviceBitmap& bitmap, int width, int height) override {
        std::string pixel;
        // Writes bytes as decimals with a trailing comma, so one red pixel reads 0,0,255,0, in the
        // call text.
        for (auto b : bitmap.bgrx) pixel += std::to_string(b) + ",";
        return step("draw:" + std::to_string(width) + "x" + std::to_string(height) + ":" + pixel);
    }
    Result<void> end_page() override { return step("end_page"); }
    Result<void> end_document() override { return step("end_document"); }

private:
    Result<void> step(std::string call) {
        calls_.push_back(call);
        // Cuts the arguments off: draw:575x575:0,0,255,0, matches a fail_at of draw. Without a
        // colon, find gives npos and the whole call is the name.
        const std::string name = call.substr(0, call.find(':'));
        // Zero fails the step the first time it is reached. With end_page and 2, the first page
        // ends normally and the second one fails.
        if (name == fail_at_ && (fail_on_copy_ == 0 || page_ == fail_on_copy_)) return make_error("cairo broke (1)");
        return {};
    }
    std::vector<std::string>& calls_;
    std::string fail_at_;
    int fail_on_copy_;
    int page_ = 0;
};

class FakePageSpooler : public PageSpooler {
public:
    std::vector<std::string> calls;
    std::string fail_at;
    int fail_on_copy = 0;

    Result<std::unique_ptr<PageDocument>> open_printer(const std::string& printer) override {
        calls.push_back("open:" + printer);
        if (fail_at == "open") return make_error("No such queue (client-error-not-found)");
        return std::unique_ptr<PageDocument>(std::make_unique<FakePageDocument>(calls, fail_at, fail_on_copy));
    }
};

} // namespace quillmar::printing::testing
