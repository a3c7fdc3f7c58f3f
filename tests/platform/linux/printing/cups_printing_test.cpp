/*
 * Runs the print service against a real but private cupsd: a job goes from print_silent through
 * LinuxPrintBackend and CUPS into a capture file, and the tests compare its bytes, or the sizes
 * pdfinfo and pdfimages read from it, with worked values. The queue tests share a fixture that
 * starts the server, adds the queues and then builds the service. The remaining tests start a bare
 * harness and call the directory or spooler themselves, or point CUPS_SERVER at a listener that
 * stays silent or at an address where nothing listens. Captured bytes are read through
 * wait_for_jobs, which first lets the queue drain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <future>

#include "cups_harness.h"
#include "support/run_command.h"
#include "platform/linux/printing/linux_print_backend.h"
#include "printing/escpos_raster.h"
#include "printing/awaited_answer.h"
#include "printing/print_service.h"
#include "shell/task_runtime.h"

namespace quillmar::platform::cups {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A w x h raster whose left half is black and right half white.
printing::PrintRaster half_black(std::uint32_t width, std::uint32_t height) {
    // Starts with no pixels and grows row by row, four bytes (RGBA) a pixel, so 64 x 40 ends at
    // 10240 bytes. An odd width gives the extra column to the white half, because width / 2 rounds
    // down.
    printing::PrintRaster raster{width, height, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t v = x < width / 2 ? 0 : 255;
            raster.rgba.insert(raster.rgba.end(), {v, v, v, 255});
        }
    }
    return raster;
}

// The web-view stages answer at once with a fixed canvas.
class CanvasView : public printing::PrintView {
public:
    // A test sets this before it prints. The backend keeps a reference to the view, so a raster
    // set after SetUp still takes effect, and capture_raster returns a copy, so one raster can
    // serve several jobs.
    printing::PrintRaster raster;
    Result<double> render(const printing::PrintJob& job) override { return job.page.height; }
    Result<void> direct_print(const printing::PrintJob&, double) override { return {}; }
    Result<printing::PrintRaster> capture_raster(const printing::PrintJob&) override { return raster; }
};

using printing::testing::Answer;

// One print_silent call as the dispatcher makes it.
Answer print_silent(printing::PrintService& service, json args) {
    return printing::testing::awaited_answer([&](shell::ReplyHandle reply, shell::TaskSpawner& tasks) {
        // The arguments are moved into the command, so this callback can serve one call only.
        service.print_silent(shell::CommandArgs{std::move(args)}, reply, tasks);
    });
}

// The service answers through a reply handle, not a return value; awaited_answer turns that into
// an Answer the test can compare.
Answer list_printers(printing::PrintService& service) {
    return printing::testing::awaited_answer(
        [&](shell::ReplyHandle reply, shell::TaskSpawner& tasks) { service.list_printers(reply, tasks); });
}

Answer validate_printer(printing::PrintService& service, const std::string& name) {
    return printing::testing::awaited_answer([&](shell::ReplyHandle reply, shell::TaskSpawner& tasks) {
        service.validate_printer(name, reply, tasks);
    });
}

// Members are destroyed in reverse order: the service goes first, before the view its backend
// refers to and before cupsd, so no part of the service outlives what it prints through.
class CupsPrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto started = testing::CupsHarness::start();
        // A fatal failure in SetUp keeps the test body from running, so a cupsd that cannot start
        // shows up as its own error text and not as a row of failed prints.
        ASSERT_TRUE(started.ok()) << started.error();
        cupsd = std::move(started).value();
        // The mix of upper and lower case in the queue names matters: the listing test checks an
        // order that ignores case, and the validation test a match that does.
        for (const char* queue : {"Receipt", "kitchen"}) ASSERT_TRUE(cupsd->add_capture_queue(queue).ok());
        auto pdf = cupsd->add_pdf_queue("Office");
        ASSERT_TRUE(pdf.ok()) << pdf.error();
        ASSERT_TRUE(cupsd->set_default("Receipt").ok());
        auto backend = std::make_unique<LinuxPrintBackend>(view, [](auto...) {}, options);
        service = std::make_unique<printing::PrintService>(std::move(backend), directory, [](auto...) {});
    }

    // The time-out for both the directory and the backend.
    // StoppedSpoolerGivesTheFailureTextsPromptly relies on this value for its own limit of 5 s.
    CupsOptions options{5000ms};
    std::unique_ptr<testing::CupsHarness> cupsd;
    CanvasView view;
    // Built together with the fixture, before SetUp has started cupsd, so the directory has to
    // find its server when it is called and not when it is constructed.
    CupsPrinterDirectory directory{options};
    std::unique_ptr<printing::PrintService> service;
};

TEST_F(CupsPrintingTest, ListsTheQueuesWithTheDefault) {
    auto listed = list_printers(*service);
    ASSERT_TRUE(listed.ok) << listed.payload;
    // The queues were added as Receipt, kitchen, Office but are expected in alphabetical order
    // without regard to case. Plain byte order would put kitchen last, since capitals sort before
    // small letters.
    EXPECT_EQ(listed.payload,
              R"({"supported":true,"provider":"windows-spooler","defaultPrinter":"Receipt","printers":[)"
              R"({"name":"kitchen","isDefault":false},{"name":"Office","isDefault":false},)"
              R"({"name":"Receipt","isDefault":true}]})");
}

TEST_F(CupsPrintingTest, ValidatesAgainstTheQueues) {
    // The three calls cover blank, found and absent. Spaces around the name are dropped first, so
    // a name of spaces counts as no choice. A match answers with the queue's own spelling ("
    // KITCHEN " gives "kitchen"), while an absent name comes back as it was typed.
    EXPECT_EQ(validate_printer(*service, "  ").payload,
              R"({"valid":false,"printerName":"","message":"Select a printer first"})");
    EXPECT_EQ(validate_printer(*service, " KITCHEN ").payload,
              R"({"valid":true,"printerName":"kitchen","message":"Printer is installed and available to the print system"})");
    EXPECT_EQ(validate_printer(*service, "Bar").payload,
              R"({"valid":false,"printerName":"Bar","message":"Printer is not present in the current Windows printer list"})");
}

TEST_F(CupsPrintingTest, EscPosBytesArriveUnchangedWithEveryCopy) {
    const printing::PrintRaster raster = half_black(64, 40);
    view.raster = raster;
    auto answer = print_silent(*service, {{"html", "<canvas>"}, {"operationId", "op-escpos"},
                                          {"printProvider", "escpos"}, {"printerName", "kitchen"}, {"copies", 3},
                                          {"printableWidthMm", 48}});
    ASSERT_TRUE(answer.ok) << answer.payload;
    EXPECT_EQ(answer.payload, R"({"status":"printed","provider":"windows-escpos"})");

    // The expected stream is built from the same raster, with the 48 mm the call asked for, so any
    // byte that CUPS filtered or added would break the comparison.
    auto stream = printing::build_escpos_raster(raster, {48, 203, 4, true});
    ASSERT_TRUE(stream.ok());
    const std::string one(stream.value().begin(), stream.value().end());
    auto jobs = cupsd->wait_for_jobs("kitchen");
    ASSERT_TRUE(jobs.ok()) << jobs.error();
    // Three copies make one job that holds the stream three times, not three jobs and not a copies
    // option left to the queue.
    ASSERT_EQ(jobs.value().size(), 1u);
    EXPECT_EQ(jobs.value()[0], one + one + one);
}

TEST_F(CupsPrintingTest, TenPrintsCalledTogetherReachTheSpoolerInCallOrder) {
    // Job i carries i + 1 copies of the same stream, so its length tells its call.
    view.raster = half_black(16, 4);
    // One runtime is shared by all ten calls. The print_silent helper above would not do here: it
    // waits for each answer, so the prints could never overlap.
    shell::TaskRuntime tasks;
    std::vector<std::future<Answer>> answers;
    for (int i = 0; i < 10; ++i) {
        // The promise is shared because the reply callback may run after this pass of the loop has
        // ended; the callback's copy keeps it alive until then.
        auto answered = std::make_shared<std::promise<Answer>>();
        answers.push_back(answered->get_future());
        auto reply = std::make_shared<shell::CommandReply>(
            [answered](bool ok, std::string payload) { answered->set_value({ok, std::move(payload)}); });
        json args{{"html", ""}, {"operationId", "op-" + std::to_string(i)}, {"printProvider", "escpos"},
                  {"printerName", "Receipt"}, {"copies", i + 1}};
        service->print_silent(shell::CommandArgs{args}, reply, tasks);
    }
    // Answers are collected in call order, but they may arrive in another one. Only the order of
    // the jobs in the spooler is under test.
    for (auto& answer : answers) ASSERT_TRUE(answer.get().ok);
    auto jobs = cupsd->wait_for_jobs("Receipt");
    ASSERT_TRUE(jobs.ok()) << jobs.error();
    ASSERT_EQ(jobs.value().size(), 10u);
    // The shortest job is the one with a single copy, wherever it landed. Searching for it, not
    // taking job 0, keeps the division right when the order is wrong: jobs of 2, 1 and 3 copies
    // would give {2, 1, 3} and a readable mismatch.
    std::size_t one_copy = jobs.value()[0].size();
    for (const auto& job : jobs.value()) one_copy = std::min(one_copy, job.size());
    std::vector<std::size_t> copies;
    for (const auto& job : jobs.value()) copies.push_back(job.size() / one_copy);
    EXPECT_EQ(copies, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(CupsPrintingTest, EscPosGoesToTheDefaultWithoutAName) {
    view.raster = half_black(8, 8);
    // With no printerName the job must land in Receipt, which SetUp made the default; with no
    // copies it must be a single job.
    auto answer = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "escpos"}});
    ASSERT_TRUE(answer.ok) << answer.payload;
    auto jobs = cupsd->wait_for_jobs("Receipt");
    ASSERT_TRUE(jobs.ok()) << jobs.error();
    EXPECT_EQ(jobs.value().size(), 1u);
}

TEST_F(CupsPrintingTest, PageJobArrivesAsAPdfWithOnePagePerCopy) {
    view.raster = half_black(300, 150);
    auto answer = print_silent(*service, {{"html", ""}, {"operationId", "op-page"}, {"printProvider", "windows-gdi"},
                                          {"printerName", "Office"}, {"copies", 2}, {"printableWidthMm", 72}});
    ASSERT_TRUE(answer.ok) << answer.payload;
    EXPECT_EQ(answer.payload, R"({"status":"printed","provider":"windows-gdi"})");

    auto jobs = cupsd->wait_for_jobs("Office");
    ASSERT_TRUE(jobs.ok()) << jobs.error();
    // Unlike ESC/POS copies, which repeat the bytes, page copies become pages of one document: two
    // copies give one job with two pages.
    ASSERT_EQ(jobs.value().size(), 1u);
    ASSERT_THAT(jobs.value()[0], StartsWith("%PDF-"));
    testing::TempDir out;
    testing::write_file(out.path() / "job.pdf", jobs.value()[0]);
    const std::string pdf = (out.path() / "job.pdf").string();

    // 80 x 200 mm media, 4 mm side margins, 203 dpi: the printable width is
    // 575 dots and 72 mm asks for 575, so the 300 x 150 raster fills
    // 575 x 288 dots: 300 pixels over 575/203 inches is 105.9 ppi.
    const std::string info = testing::command_output("pdfinfo " + pdf);
    // PDF sizes are in points, 72 to the inch: 80 / 25.4 x 72 is 226.772 and 200 / 25.4 x 72 is
    // 566.929.
    EXPECT_THAT(info, HasSubstr("Pages:           2\n"));
    EXPECT_THAT(info, HasSubstr("Page size:       226.772 x 566.929 pts"));
    // Columns: page, num, type, width, height, ..., x-ppi, y-ppi.
    const std::string images = testing::command_output("pdfimages -list " + pdf + " | awk 'NR > 2 { print $1, $4, $5, $13, $14 }'");
    // The awk filter skips the two header lines of pdfimages. Down the page, 150 pixels over
    // 288/203 inches are 105.7 ppi, which also rounds to 106, so the raster keeps its shape. The
    // full 300 x 150 shows it was embedded without resampling.
    EXPECT_EQ(images, "1 300 150 106 106\n2 300 150 106 106\n");
}

TEST_F(CupsPrintingTest, PageJobOnAQueueWithoutMediaUsesA4At300Dpi) {
    view.raster = half_black(300, 150);
    auto answer = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "windows-gdi"},
                                          {"printerName", "kitchen"}, {"printableWidthMm", 50.8}});
    ASSERT_TRUE(answer.ok) << answer.payload;
    auto jobs = cupsd->wait_for_jobs("kitchen");
    ASSERT_TRUE(jobs.ok()) << jobs.error();
    ASSERT_EQ(jobs.value().size(), 1u);
    testing::TempDir out;
    testing::write_file(out.path() / "job.pdf", jobs.value()[0]);
    const std::string pdf = (out.path() / "job.pdf").string();
    // The capture queue names no media, so the page falls back to 210 x 297 mm, which is 595.276 x
    // 841.89 points.
    EXPECT_THAT(testing::command_output("pdfinfo " + pdf), HasSubstr("Page size:       595.276 x 841.89 pts (A4)"));
    // 50.8 mm is 2 inches: 600 dots at 300 dpi for 300 pixels.
    EXPECT_EQ(testing::command_output("pdfimages -list " + pdf + " | awk 'NR > 2 { print $4, $5, $13, $14 }'"), "300 150 150 150\n");
}

TEST_F(CupsPrintingTest, PageJobOnARawQueueWithOnlyAMediaKeywordUsesThatMedia) {
    ASSERT_TRUE(cupsd->add_capture_queue("Label").ok());
    // The option has to be set before the print, since the job's page is laid out from what the
    // queue reports. The queue still has no driver, so the keyword is all there is to take a size
    // from: 148 mm is 419.528 points.
    auto set = cupsd->set_option("Label", "media-default=iso_a5_148x210mm");
    ASSERT_TRUE(set.ok()) << set.error();
    view.raster = half_black(16, 8);
    auto answer = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "windows-gdi"},
                                          {"printerName", "Label"}});
    ASSERT_TRUE(answer.ok) << answer.payload;
    auto jobs = cupsd->wait_for_jobs("Label");
    ASSERT_TRUE(jobs.ok()) << jobs.error();
    ASSERT_EQ(jobs.value().size(), 1u);
    testing::TempDir out;
    testing::write_file(out.path() / "job.pdf", jobs.value()[0]);
    EXPECT_THAT(testing::command_output("pdfinfo " + (out.path() / "job.pdf").string()),
                HasSubstr("Page size:       419.528 x 595.276 pts")); // A5
}

TEST_F(CupsPrintingTest, UnknownQueueFailsAtOpeningThePrinter) {
    view.raster = half_black(8, 8);
    // Both providers must fail before any data is sent. The CUPS text is the same in both; only
    // the words in front tell which path was taken.
    auto escpos = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "escpos"},
                                          {"printerName", "Nowhere"}});
    EXPECT_FALSE(escpos.ok);
    EXPECT_EQ(escpos.payload, "Open ESC/POS printer: The printer or class does not exist. (client-error-not-found)");
    auto page = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "windows-gdi"},
                                        {"printerName", "Nowhere"}});
    EXPECT_FALSE(page.ok);
    EXPECT_EQ(page.payload,
              "Open native Windows printer: The printer or class does not exist. (client-error-not-found)");
}

TEST_F(CupsPrintingTest, StoppedSpoolerGivesTheFailureTextsPromptly) {
    cupsd->stop();
    const auto start = std::chrono::steady_clock::now();
    // server() still returns the socket path after stop(), so the expected text can name the
    // address that no longer answers.
    const std::string unreachable = "Cannot reach the print spooler at " + cupsd->server() + ": ";
    EXPECT_THAT(list_printers(*service).payload, StartsWith("Enumerate Windows printers: " + unreachable));
    EXPECT_THAT(validate_printer(*service, "Receipt").payload, StartsWith("Enumerate Windows printers: " + unreachable));

    view.raster = half_black(8, 8);
    auto named = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "escpos"},
                                         {"printerName", "Receipt"}});
    EXPECT_THAT(named.payload, StartsWith("Open ESC/POS printer: " + unreachable));
    auto unnamed = print_silent(*service, {{"html", ""}, {"operationId", "op"}, {"printProvider", "windows-gdi"}});
    // Without a printer name the service needs the default first. A spooler it cannot reach then
    // reads as having no default, so the connection error does not appear here.
    EXPECT_EQ(unnamed.payload, "No Windows printer is configured and there is no default printer");
    // All four calls together must take less than the fixture's time-out of 5 s, so none of them
    // may have waited it out: a dead socket has to fail at once.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(CupsRefusedWriteTest, AWriteThatFailsMidwayCancelsTheJob) {
    // cupsd refuses a request body beyond its limit while the data arrives.
    auto started = testing::CupsHarness::start("LimitRequestBody 262144");
    ASSERT_TRUE(started.ok()) << started.error();
    auto& cupsd = *started.value();
    ASSERT_TRUE(cupsd.add_capture_queue("Receipt").ok());

    CupsRawSpooler spooler;
    // 4 MiB is 16 times the limit of 262144 bytes, so the refusal comes with much of the stream
    // still unsent.
    const std::vector<std::uint8_t> stream(4 * 1024 * 1024, 0x55);
    auto sent = spooler.send_raw("Receipt", "Quillmar ESC/POS print job", stream, 1);
    ASSERT_FALSE(sent.ok());
    // The step must be write, not open_printer: the job was already created when the data was
    // refused, which is why there is something to cancel.
    EXPECT_EQ(sent.failure().step, printing::SpoolStep::write);
    EXPECT_LT(sent.failure().written, stream.size());

    auto captured = cupsd.wait_for_jobs("Receipt");
    ASSERT_TRUE(captured.ok()) << captured.error();
    // Both checks are needed: no captured bytes shows that nothing was printed, and the single
    // canceled state shows that the job was made and then withdrawn, not left waiting in the
    // queue.
    EXPECT_TRUE(captured.value().empty());
    auto states = cupsd.job_states("Receipt");
    ASSERT_TRUE(states.ok()) << states.error();
    EXPECT_EQ(states.value(), std::vector<ipp_jstate_t>{IPP_JSTATE_CANCELED});
}

TEST(CupsEmptyServerTest, NoQueuesIsAnEmptyListNotAnError) {
    auto started = testing::CupsHarness::start();
    ASSERT_TRUE(started.ok()) << started.error();
    // No fixture here, since its SetUp would add queues. With none there is no default either, and
    // the JSON must say null, not an empty name.
    CupsPrinterDirectory directory;
    auto listed = printing::list_printers(directory);
    ASSERT_TRUE(listed.ok()) << listed.error();
    EXPECT_EQ(printing::printer_list_json(listed.value()),
              R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[]})");
}

TEST(CupsHungSpoolerTest, EveryCallGivesUpAfterTheTimeOut) {
    testing::SilentListener listener;
    testing::ScopedEnv env;
    // Must come before the thread starts, because the thread picks up the server address from the
    // environment.
    env.set("CUPS_SERVER", listener.server());
    std::promise<std::pair<Result<std::vector<std::string>>, Result<void, printing::SpoolFailure>>> outcome;
    auto answered = outcome.get_future();
    // A thread of its own reads CUPS_SERVER afresh, as each print task does.
    std::thread([&] {
        const CupsOptions quick{500ms};
        CupsPrinterDirectory directory(quick);
        CupsRawSpooler spooler(quick);
        const std::uint8_t byte = 0;
        auto names = directory.printer_names();
        auto sent = spooler.send_raw("Receipt", "Quillmar ESC/POS print job", {&byte, 1}, 1);
        outcome.set_value({std::move(names), std::move(sent)});
    }).detach();
    // Two calls of 500 ms each need about a second. The 20 s limit only turns a call that never
    // returns into a failed test.
    ASSERT_EQ(answered.wait_for(20s), std::future_status::ready);
    auto [names, sent] = answered.get();
    const std::string timed_out = "The print spooler did not answer within 500 ms: Connection timed out (os error 110)";
    ASSERT_FALSE(names.ok());
    // The directory's own text has no "Enumerate Windows printers" in front; the service adds
    // that, as the next test shows.
    EXPECT_EQ(names.error(), timed_out);
    ASSERT_FALSE(sent.ok());
    // The time-out strikes while the printer is being opened, so the step tells the caller that no
    // data had gone out.
    EXPECT_EQ(sent.failure().step, printing::SpoolStep::open_printer);
    EXPECT_EQ(sent.failure().error, timed_out);
}

TEST(CupsHungSpoolerTest, APrinterCommandWaitsOneTimeOutAtMost) {
    testing::SilentListener listener;
    testing::ScopedEnv env;
    env.set("CUPS_SERVER", listener.server());
    const CupsOptions quick{1000ms};
    CupsPrinterDirectory directory(quick);
    CanvasView view;
    printing::PrintService service(std::make_unique<LinuxPrintBackend>(view, [](auto...) {}, quick), directory,
                                   [](auto...) {});
    // Each lambda has a type of its own, so both are wrapped in std::function to share one list.
    for (const auto& command : {std::function<Answer()>([&] { return list_printers(service); }),
                                std::function<Answer()>([&] { return validate_printer(service, "Receipt"); })}) {
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = command();
        // A list needs both the names and the default. Waiting for each in turn would take 2 x
        // 1000 ms, so a limit of 1800 ms fails if a second request is tried after the first timed
        // out, and leaves 800 ms for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1800ms);
        EXPECT_EQ(answer.payload, "Enumerate Windows printers: The print spooler did not answer within 1000 ms: "
                                  "Connection timed out (os error 110)");
    }
}

// A port that was listened on a moment ago: nothing listens there now.
std::string closed_port_server() { return testing::SilentListener().server(); }

TEST(CupsUnreachableSpoolerTest, NamesTheRealCause) {
    const std::string closed = closed_port_server();
    // libcups keeps a host's port apart from its name.
    const std::string closed_host = closed.substr(0, closed.find(':'));
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/nonexistent/cups.sock", "/nonexistent/cups.sock", "No such file or directory (os error 2)"},
        {closed, closed_host, "Connection refused (os error 111)"},
    };
    for (const auto& [server, shown, cause] : cases) {
        testing::ScopedEnv env;
        env.set("CUPS_SERVER", server);
        // A thread of its own reads CUPS_SERVER afresh, as each print task does.
        auto names = std::async(std::launch::async, [] { return CupsPrinterDirectory().printer_names(); }).get();
        ASSERT_FALSE(names.ok());
        EXPECT_EQ(names.error(), "Cannot reach the print spooler at " + shown + ": " + cause);
    }
}

} // namespace
} // namespace quillmar::platform::cups
