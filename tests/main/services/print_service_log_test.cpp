#include <gtest/gtest.h>

#include <future>

#include "main/services/log_files.h"
#include "main/services/log_test_support.h"
#include "printing/print_service.h"
#include "printing/printing_fakes.h"

namespace quillmar::printing {
namespace {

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
    std::promise<std::string> rejected;
    auto reply = std::make_shared<shell::CommandReply>([&](bool, std::string text) { rejected.set_value(text); });
    service.print_silent(shell::CommandArgs{{{"html", ""}, {"operationId", "op-7"}}}, reply);
    EXPECT_EQ(rejected.get_future().get(), "Open ESC/POS printer: line one\nline two");

    const std::string log = quillmar::testing::read_file(logs() / "quillmar.jsonl");
    auto line = nlohmann::json::parse(log.substr(0, log.find('\n')));
    EXPECT_EQ(line["level"], "error");
    EXPECT_EQ(line["event"], "sale.print.native.stage");
    EXPECT_EQ(line["operationId"], "op-7");
    EXPECT_EQ(line["stage"], "failed");
    EXPECT_EQ(line["message"], "Open ESC/POS printer: line one\nline two");
    EXPECT_EQ(log.find('\n'), log.size() - 1);
}

} // namespace
} // namespace quillmar::printing
