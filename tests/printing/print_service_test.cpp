/*
 * Tests how the print service queues prints and answers commands from its tasks. A scripted back
 * end holds each print until the test releases it, so the order of prints and what happens
 * meanwhile can be observed without sleeping. Replies arrive through promises, and the tests block
 * on the matching futures. A print that is never released would leave its reply unanswered, so
 * each test that reaches the back end has to release as many prints as it starts.
 */
#include "printing/print_service.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

#include "printing/awaited_answer.h"
#include "printing_fakes.h"

namespace quillmar::printing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::FakePrinterDirectory;
using testing::StageRecorder;

using testing::Answer;
using testing::awaited_answer;

// A reply whose answer a test can wait for.
struct WaitedReply {
    // The three members depend on this order: the future comes from the promise, and the handle's
    // callback fulfils it. The callback captures this, so the struct must stay in place until the
    // answer is in. A second answer would throw, because a promise can be set once.
    std::promise<Answer> promise;
    std::future<Answer> future = promise.get_future();
    shell::ReplyHandle handle = std::make_shared<shell::CommandReply>(
        [this](bool ok, std::string payload) { promise.set_value({ok, std::move(payload)}); });
};

// A back end whose prints end when the test says so, and that records their order.
class ScriptedBackend : public PrintBackend {
public:
    std::string platform_name() const override { return "test"; }
    Result<PrintResult> print(SilentPrintRequest request) override {
        std::unique_lock hold(mutex_);
        started_.push_back(request.operationId);
        changed_.notify_all();
        // Counting releases instead of setting a flag lets a release come before its print. With
        // released_ at 1 and finished_ at 0 a print passes at once; the next one waits until
        // released_ reaches 2.
        changed_.wait(hold, [&] { return released_ > finished_; });
        // Counted before the throw and the failure below, so a print that ends badly still uses up
        // its release.
        ++finished_;
        if (request.printProvider == "throw") throw std::runtime_error("boom");
        if (request.printProvider == "fail") return make_error("Open ESC/POS printer: gone (1)");
        return PrintResult{PrintStatus::printed, "windows-escpos"};
    }
    void release_one() {
        std::lock_guard hold(mutex_);
        ++released_;
        // Prints and wait_started share one condition variable, so all waiters are woken and each
        // checks its own condition.
        changed_.notify_all();
    }
    void wait_started(std::size_t count) {
        std::unique_lock hold(mutex_);
        changed_.wait(hold, [&] { return started_.size() >= count; });
    }
    std::vector<std::string> started() {
        // Returns a copy made under the lock, as a print on another thread may be adding to the
        // list.
        std::lock_guard hold(mutex_);
        return started_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> started_;
    int released_ = 0;
    int finished_ = 0;
};

class PrintServiceTest : public ::testing::Test {
protected:
    PrintServiceTest() {
        auto owned = std::make_unique<ScriptedBackend>();
        // The service takes ownership, so this pointer is kept before the move and is valid for as
        // long as the service lives.
        backend = owned.get();
        service = std::make_unique<PrintService>(std::move(owned), printers, recorder.log());
    }

    // Returns once the print has its place in line; its task answers later.
    void start_print(const std::string& operation_id, const std::string& provider, WaitedReply& reply) {
        json call{{"html", "<p/>"}, {"operationId", operation_id}, {"printProvider", provider}};
        service->print_silent(shell::CommandArgs{call}, reply.handle, tasks);
    }

    shell::TaskRuntime tasks;
    FakePrinterDirectory printers;
    StageRecorder recorder;
    ScriptedBackend* backend = nullptr;
    // Declared last and therefore destroyed first, before the printers and the recorder that were
    // handed to it.
    std::unique_ptr<PrintService> service;
};

TEST_F(PrintServiceTest, SuccessRepliesWithStatusThenProviderAndLogsNothing) {
    WaitedReply reply;
    backend->release_one();
    start_print("op-1", "escpos", reply);
    Answer answer = reply.future.get();
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.payload, R"({"status":"printed","provider":"windows-escpos"})");
    // The service adds no line of its own on success, and this back end logs nothing either.
    EXPECT_TRUE(recorder.lines().empty());
}

TEST_F(PrintServiceTest, FailureLogsFailedWithTheRejectionText) {
    WaitedReply reply;
    backend->release_one();
    start_print("op-2", "fail", reply);
    Answer answer = reply.future.get();
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.payload, "Open ESC/POS printer: gone (1)");
    ASSERT_EQ(recorder.lines().size(), 1u);
    EXPECT_EQ(recorder.lines()[0].operation_id, "op-2");
    EXPECT_EQ(recorder.lines()[0].stage, "failed");
    EXPECT_EQ(recorder.lines()[0].message, answer.payload);
}

TEST_F(PrintServiceTest, ArgumentErrorRejectsWithoutLogOrLock) {
    WaitedReply reply;
    // No release is given here: had the call reached the back end, the wait for the answer would
    // never end.
    service->print_silent(shell::CommandArgs{json{{"operationId", "op"}}}, reply.handle, tasks);
    Answer answer = reply.future.get();
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.payload,
              "invalid args `html` for command `print_silent`: command print_silent missing required key html");
    EXPECT_TRUE(recorder.lines().empty());
    EXPECT_TRUE(backend->started().empty());
}

TEST_F(PrintServiceTest, UnexpectedFailureReleasesTheLockAndStillAnswers) {
    WaitedReply thrown, next;
    backend->release_one();
    start_print("op-throw", "throw", thrown);
    Answer answer = thrown.future.get();
    EXPECT_FALSE(answer.ok);
    // An exception from the back end becomes a rejection that carries its what() text.
    EXPECT_EQ(answer.payload, "Print failed unexpectedly: boom");

    // If the failed print had kept its place in line, this one would never start and the get below
    // would hang.
    backend->release_one();
    start_print("op-next", "escpos", next);
    EXPECT_TRUE(next.future.get().ok);
}

TEST_F(PrintServiceTest, PrintsRunOneAfterAnotherInCallOrderWhileOtherCommandsAnswer) {
    WaitedReply first, second, third;
    start_print("first", "escpos", first);
    start_print("second", "escpos", second);
    start_print("third", "escpos", third);
    backend->wait_started(1);
    EXPECT_EQ(backend->started(), std::vector<std::string>{"first"});

    printers.names = {"Receipt"};
    // The first print is still held in the back end here, so this returns only if listing does not
    // wait behind prints.
    auto listed = awaited_answer([&](shell::ReplyHandle reply, shell::TaskSpawner& spawner) {
        service->list_printers(reply, spawner);
    });
    EXPECT_EQ(listed.payload,
              R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[{"name":"Receipt","isDefault":false}]})");

    backend->release_one();
    EXPECT_EQ(first.future.wait_for(5s), std::future_status::ready);
    backend->wait_started(2);
    EXPECT_EQ(backend->started(), (std::vector<std::string>{"first", "second"}));
    // Both releases may be given at once: the second print takes one, and the third finds the
    // other already counted when its turn comes.
    backend->release_one();
    backend->release_one();
    EXPECT_TRUE(second.future.get().ok);
    EXPECT_TRUE(third.future.get().ok);
    EXPECT_EQ(backend->started(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PrintServiceTest, ValidatePrinterAnswersFromTheDirectoryInATask) {
    auto validate = [&](const std::string& name) {
        return awaited_answer([&](shell::ReplyHandle reply, shell::TaskSpawner& spawner) {
            service->validate_printer(name, reply, spawner);
        });
    };
    printers.names = {"Kitchen"};
    // The name is trimmed and matched without regard to ASCII case, and the answer carries the
    // directory's spelling.
    EXPECT_EQ(validate(" kitchen ").payload,
              R"({"valid":true,"printerName":"Kitchen","message":"Printer is installed and available to the print system"})");
    printers.enumeration_error = "Connection refused (os error 111)";
    auto failed = validate("Kitchen");
    // A directory that cannot be read rejects the command; it is not reported as valid:false,
    // which would say that the printer is missing.
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.payload, "Enumerate Windows printers: Connection refused (os error 111)");
}

} // namespace
} // namespace quillmar::printing
