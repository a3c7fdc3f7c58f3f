/*
 * Sends a print job through the print service to a backend that fails, then checks the answer
 * given to the caller and the line written to the log file. The service receives the log function
 * as a callback, and the fixture redirects the log folder to a temp folder.
 */
#include <gtest/gtest.h>

#include "main/services/log_files.h"
#include "main/services/log_test_support.h"
#include "printing/awaited_answer.h"
#include "printing/print_service.h"
#include "printing/printing_fakes.h"

namespace quillmar::printing {
namespace {

// The error text contains a line break on purpose, since a log with one JSON value per line would
// be split by an unescaped one.
class FailingBackend : public PrintBackend {
public:
    std::string platform_name() const override { return "test"; }
    Result<PrintResult> print(SilentPrintRequest) override {
        return make_error("Open ESC/POS printer: line one\nline two");
    }
};

class PrintServiceLogTest : public ::testing::Test, protected quillmar::testing::LogFolderFixture {};

TEST_F(PrintServiceLogTest, FailedPrintWritesOneErrorLineThroughTheHostLog) {
    testing::FakePrinterDirectory printers;
    PrintService service(std::make_unique<FailingBackend>(), printers, &logs::log_print_stage);
    auto rejected = testing::awaited_answer([&](shell::ReplyHandle reply, shell::TaskSpawner& tasks) {
        service.print_silent(shell::CommandArgs{{{"html", ""}, {"operationId", "op-7"}}}, reply, tasks);
    });
    // The caller gets the backend's text unchanged, line break included.
    EXPECT_EQ(rejected.payload, "Open ESC/POS printer: line one\nline two");

    const std::string log = quillmar::testing::read_file(logs() / "quillmar.jsonl");
    auto line = nlohmann::json::parse(log.substr(0, log.find('\n')));
    EXPECT_EQ(line["level"], "error");
    EXPECT_EQ(line["event"], "sale.print.native.stage");
    EXPECT_EQ(line["operationId"], "op-7");
    EXPECT_EQ(line["stage"], "failed");
    EXPECT_EQ(line["message"], "Open ESC/POS printer: line one\nline two");
    // The first line break is also the last character, so the log holds exactly one line and the
    // break inside the message was escaped.
    EXPECT_EQ(log.find('\n'), log.size() - 1);
}

} // namespace
} // namespace quillmar::printing
