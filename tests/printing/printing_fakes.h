#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "printing/print_stage_log.h"
#include "printing/printer_inventory.h"

namespace quillmar::printing::testing {

struct StageLine {
    std::string operation_id;
    std::string stage;
    std::string message;
};

// Keeps the stage lines a print writes.
class StageRecorder {
public:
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
    std::optional<std::string> enumeration_error;
    int enumerations = 0;

    std::optional<std::string> default_printer_name() override { return default_name; }
    Result<std::vector<std::string>> printer_names() override {
        ++enumerations;
        if (enumeration_error) return make_error(*enumeration_error);
        return names;
    }
};

} // namespace quillmar::printing::testing
