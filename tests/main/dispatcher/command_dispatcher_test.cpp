/*
 * Checks the way from a command name and its JSON arguments through the dispatcher to the code
 * that does the work, and the answer that comes back. The fixture's helpers make the call; the
 * tests then look at the reply, at files under the fixture's home folder, and at what its print
 * service and task queue have recorded. Printer commands are answered by a queued task, so their
 * reply comes only when that task runs. Rejections are compared as exact texts.
 */
#include "main/dispatcher/command_dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "dispatcher_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::dispatch {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;
using testing::read_file;
using testing::write_file;
using namespace testing_support;

TEST_F(DispatcherTest, StorageCommandsRoundTripThroughTheValueFiles) {
    EXPECT_EQ(resolved("quillmar_set_value", R"({"key":"a.b","value":"line\r\nÄ"})").payload, "null");
    // The dot in the key becomes an underscore in the file name. The JSON escapes are decoded
    // before storing, so the file holds a real CR and LF and the letter's UTF-8 bytes.
    EXPECT_EQ(read_file(storage_dir() / "a_b.txt"), "line\r\nÄ");
    EXPECT_EQ(resolved("quillmar_get_value", R"({"key":"a.b"})").payload, R"("line\r\nÄ")");

    EXPECT_EQ(resolved("quillmar_remove_value", R"({"key":"a.b"})").payload, "null");
    EXPECT_FALSE(fs::exists(storage_dir() / "a_b.txt"));
    // A removed value reads as null, just as a key that was never set.
    EXPECT_EQ(resolved("quillmar_get_value", R"({"key":"a.b"})").payload, "null");
}

TEST_F(DispatcherTest, LogEventAnswersNullForValidAndInvalidEntries) {
    EXPECT_EQ(resolved("quillmar_log_event", R"({"entry":"{\"level\":\"information\",\"event\":\"a.b\"}"})").payload,
              "null");
    // An entry that is not JSON is not rejected; the page still gets null, and the log receives a
    // `client.telemetry.invalid` event.
    EXPECT_EQ(resolved("quillmar_log_event", R"({"entry":"not json"})").payload, "null");

    std::string lines = read_file(log_dir() / "quillmar.jsonl");
    // The entry was sent with `level` first but is logged with its keys sorted, so it is written
    // from parsed JSON and not copied as text.
    EXPECT_NE(lines.find(R"({"event":"a.b","level":"information"})"), std::string::npos) << lines;
    EXPECT_NE(lines.find("client.telemetry.invalid"), std::string::npos) << lines;
}

// One call cannot fill the disk: a value over 16 MiB and a log entry over
// 1 MiB (in UTF-8 bytes) are refused and nothing is written; at the ceiling
// they pass.
TEST_F(DispatcherTest, RefusesAStoredValueOrLogEntryOverItsCeiling) {
    constexpr std::size_t kMiB = 1024 * 1024;
    auto set = [&](std::size_t bytes) {
        return call_with("quillmar_set_value", {{"key", "big"}, {"value", std::string(bytes, 'v')}});
    };
    auto log = [&](std::size_t bytes) {
        // Two of the bytes are the quotes that make the entry a JSON string: for 1 MiB that is
        // 1,048,574 letters plus 2 quotes. `bytes` has to be at least 2, or the subtraction wraps
        // round.
        return call_with("quillmar_log_event", {{"entry", "\"" + std::string(bytes - 2, 'e') + "\""}});
    };

    // The refused size goes first. After the accepted write the file exists, and its absence could
    // no longer show that the refusal wrote nothing.
    const Answer too_large_value = set(16 * kMiB + 1);
    EXPECT_FALSE(too_large_value.ok);
    EXPECT_EQ(too_large_value.payload, "Cannot write Quillmar storage value: the value is larger than 16 MiB");
    EXPECT_FALSE(fs::exists(storage_dir() / "big.txt"));
    EXPECT_TRUE(set(16 * kMiB).ok);
    EXPECT_EQ(fs::file_size(storage_dir() / "big.txt"), 16 * kMiB);

    const Answer too_large_entry = log(kMiB + 1);
    EXPECT_FALSE(too_large_entry.ok);
    EXPECT_EQ(too_large_entry.payload, "Cannot write Quillmar log entry: the entry is larger than 1 MiB");
    EXPECT_FALSE(fs::exists(log_dir() / "quillmar.jsonl"));
    EXPECT_TRUE(log(kMiB).ok);
    // Greater and not equal, because the log line holds more than the bare entry.
    EXPECT_GT(fs::file_size(log_dir() / "quillmar.jsonl"), kMiB);
}

TEST_F(DispatcherTest, GetLogInfoAnswersTheFolderAndFilesInDeclaredOrder) {
    // Creates the log file that the listing below is expected to contain.
    resolved("quillmar_log_event", R"({"entry":"{}"})");

    std::string reply = resolved("quillmar_get_log_info").payload;
    // ordered_json keeps the keys in the order of the reply's text; the plain json type would sort
    // them and hide a change of order.
    auto info = nlohmann::ordered_json::parse(reply);
    EXPECT_EQ(info.begin().key(), "directory");
    EXPECT_EQ(info["directory"], log_dir().string());
    ASSERT_EQ(info["files"].size(), 1u) << reply;
    std::vector<std::string> keys;
    for (const auto& [key, value] : info["files"][0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "sizeBytes", "modifiedUnixSeconds"}));
    EXPECT_EQ(info["files"][0]["name"], "quillmar.jsonl");
}

TEST_F(DispatcherTest, ExportDiagnosticsAnswersTheArchivePathAsText) {
    fs::create_directories(home() / "profile" / "Downloads");

    // The payload is a JSON string with quotes and escapes, so it has to be parsed before it can
    // serve as a path.
    json path = json::parse(resolved("quillmar_export_diagnostics").payload);
    ASSERT_TRUE(path.is_string());
    fs::path archive = path.get<std::string>();
    EXPECT_EQ(archive.parent_path(), home() / "profile" / "Downloads");
    EXPECT_TRUE(fs::is_regular_file(archive));
}

TEST_F(DispatcherTest, OfflineSaleCommandsBackUpReadAndRemove) {
    // The keys of `requestPayload` go in as b, a and come back as a, b: the sale is kept as JSON
    // data, not as the page's own text.
    EXPECT_EQ(resolved("quillmar_backup_offline_sale", R"({"sale":{"id":"O1-A","requestPayload":{"b":1,"a":2}}})")
                  .payload,
              "null");
    EXPECT_EQ(resolved("quillmar_read_offline_sales").payload,
              R"({"sales":[{"id":"O1-A","requestPayload":{"a":2,"b":1}}],"unreadable":[]})");

    EXPECT_EQ(resolved("quillmar_remove_offline_backup", R"({"id":"O1-A"})").payload, "null");
    EXPECT_EQ(resolved("quillmar_read_offline_sales").payload, R"({"sales":[],"unreadable":[]})");
}

TEST_F(DispatcherTest, BackupTakesANullSaleAndItsBodyRejectsIt) {
    // A null `sale` counts as present, unlike a missing one, which is refused as an argument
    // error. The recovery folder checked next exists although the sale is rejected, which shows
    // that the command's body was reached.
    EXPECT_EQ(rejection("quillmar_backup_offline_sale", R"({"sale":null})"), "Missing receipt identity");
    EXPECT_TRUE(fs::is_directory(recovery_dir())) << "the body did not run";
}

TEST_F(DispatcherTest, BodyFailuresReachThePageUnchanged) {
    // A dot is refused in a receipt identity, whereas a storage key has it replaced.
    EXPECT_EQ(rejection("quillmar_remove_offline_backup", R"({"id":"a.b"})"), "Invalid offline receipt identity");

    // A plain file in the place of a parent folder makes creating the directory fail with ENOTDIR,
    // which is error 20 on Linux.
    write_file(home() / "local" / "Quillmar", "a file where the folder belongs");
    EXPECT_EQ(rejection("quillmar_set_value", R"({"key":"k","value":"v"})"),
              "Cannot create Quillmar storage directory: Not a directory (os error 20)");
}

// Reading the flag also clears it, so the second call within the same run answers false.
TEST_F(DispatcherTest, ConsumeStartupReauthenticationAnswersTrueOnlyOnce) {
    EXPECT_EQ(resolved("quillmar_consume_startup_reauthentication").payload, "true");
    EXPECT_EQ(resolved("quillmar_consume_startup_reauthentication").payload, "false");
    EXPECT_FALSE(startup_.reauthentication_required.load());
}

TEST_F(DispatcherTest, PrinterCommandsAreAnsweredByTheirTasksWithThePrintServiceJson) {
    EXPECT_EQ(answered_by_task("list_printers").payload, R"({"supported":true,"printers":[]})");
    EXPECT_EQ(answered_by_task("validate_printer", R"({"printerName":" Office "})").payload,
              R"({"valid":true,"printerName":"Office"})");
    // The name reaches the print service with its blanks, so the dispatcher itself does not trim
    // it.
    EXPECT_EQ(print_.validated, std::vector<std::string>{" Office "});
}

TEST_F(DispatcherTest, PrinterFailuresAreRejectedUnchanged) {
    // Both results of the fake are replaced by errors, and the rejection has to carry the
    // service's text without a prefix from the dispatcher.
    print_.printers = make_error("Enumerate printers: Bad file descriptor (os error 9)");
    print_.validation = make_error("Enumerate printers: Bad file descriptor (os error 9)");
    EXPECT_EQ(answered_by_task("list_printers").payload, "Enumerate printers: Bad file descriptor (os error 9)");
    EXPECT_EQ(answered_by_task("validate_printer", R"({"printerName":"x"})").payload,
              "Enumerate printers: Bad file descriptor (os error 9)");
}

TEST_F(DispatcherTest, PrintSilentIsAnsweredByItsTaskWhileOtherCommandsRun) {
    const char* request = R"({"html":"<p>1</p>","operationId":"print-1","copies":2})";
    ReplyProbe print_reply;
    ASSERT_TRUE(invoke("print_silent", CommandArgs{json::parse(request)}, print_reply));
    // The call has returned and its work sits in the queue, so there must be no reply yet.
    EXPECT_FALSE(print_reply.answer().has_value()) << "the print ran inside the call";
    ASSERT_EQ(tasks_.tasks.size(), 1u);
    // The arguments are handed to the print service during the call, before the task runs.
    ASSERT_TRUE(print_.print_args.has_value());
    EXPECT_EQ(print_.print_args->object, json::parse(request));

    // A command made while the print is pending is answered at once and leaves the print's reply
    // open.
    EXPECT_EQ(resolved("quillmar_get_value", R"({"key":"k"})").payload, "null");
    EXPECT_FALSE(print_reply.answer().has_value());

    // The task runs on a thread of its own, so that the thread recorded with the answer shows that
    // the task gave the reply.
    std::thread worker(tasks_.tasks.front());
    // Read before join(), because afterwards get_id() returns the id that stands for no thread.
    std::thread::id worker_id = worker.get_id();
    worker.join();

    auto answer = print_reply.answer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->payload, FakePrintCommands::kPrinted);
    EXPECT_EQ(answer->thread, worker_id);
}

TEST_F(DispatcherTest, PrintSilentHandsABytesPayloadToThePrintService) {
    ReplyProbe probe;
    ASSERT_TRUE(invoke("print_silent", CommandArgs{json::object(), true}, probe));
    ASSERT_TRUE(print_.print_args.has_value());
    // The flag is passed on to the service. For commands that read a named argument, the same flag
    // is an argument error in the dispatcher.
    EXPECT_TRUE(print_.print_args->bytes_payload);
}

TEST(CommandNotFoundTest, NamesTheCommand) {
    EXPECT_EQ(command_not_found("QUILLMAR_GET_VALUE"), "Command QUILLMAR_GET_VALUE not found");
}

// `command` is a std::string and not a C string because one case has a NUL inside its name.
struct UnknownCase {
    const char* name;
    std::string command;
};

void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.name; }

class UnknownNameTest : public DispatcherTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownNameTest, IsNotRecognisedAndNothingIsTouched) {
    ReplyProbe probe;
    // Holds arguments under the names that several commands use, so a name matched too loosely
    // would find what it needs and leave a visible trace.
    CommandArgs args{json::parse(R"({"key":"k","value":"v","entry":"{}","id":"O1-A","printerName":"x"})")};
    // An unknown name gives false and no reply, which leaves the answer to the caller.
    EXPECT_FALSE(invoke(GetParam().command, args, probe));
    EXPECT_FALSE(probe.answer().has_value());
    EXPECT_TRUE(tasks_.tasks.empty());
    EXPECT_TRUE(print_.untouched());
    EXPECT_TRUE(startup_.reauthentication_required.load());
    // An empty home folder shows that not even a storage or log folder was created.
    EXPECT_TRUE(fs::is_empty(home()));
}

// Names match whole and by case. The length 14 covers the 13 letters of `list_printers` and the
// NUL; without it the string would end at the NUL and be the valid name.
INSTANTIATE_TEST_SUITE_P(
    Names, UnknownNameTest,
    ::testing::Values(UnknownCase{"upper_case", "QUILLMAR_GET_VALUE"},
                      UnknownCase{"trailing_blank", "quillmar_get_value "},
                      UnknownCase{"leading_blank", " quillmar_set_value"},
                      UnknownCase{"print_in_other_case", "Print_Silent"},
                      UnknownCase{"consume_in_other_case", "quillmar_consume_startup_Reauthentication"},
                      UnknownCase{"prefix_of_a_name", "quillmar_get"},
                      UnknownCase{"embedded_nul", std::string("list_printers\0", 14)},
                      UnknownCase{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// `bytes_payload` marks a call whose arguments did not come as JSON; `args` is then an empty
// object.
struct ArgumentCase {
    const char* name;
    const char* command;
    const char* args;
    bool bytes_payload;
    std::string expected;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class ArgumentErrorTest : public DispatcherTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentErrorTest, RejectsWithTheFrameworkTextAndRunsNothing) {
    const auto& c = GetParam();
    // The storage cases use the key `k`, so a command that ran in spite of its bad argument would
    // change or remove this value.
    write_file(storage_dir() / "k.txt", "old");

    ReplyProbe probe;
    // True although the arguments are bad: the name is known, and the error travels in the reply.
    ASSERT_TRUE(invoke(c.command, CommandArgs{json::parse(c.args), c.bytes_payload}, probe));
    auto answer = probe.answer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->payload, c.expected);

    // The whole folder is listed, which also catches a value stored under an unexpected name.
    std::vector<fs::path> stored;
    for (const auto& entry : fs::directory_iterator(storage_dir())) stored.push_back(entry.path());
    EXPECT_EQ(stored, std::vector<fs::path>{storage_dir() / "k.txt"});
    EXPECT_EQ(read_file(storage_dir() / "k.txt"), "old");
    EXPECT_FALSE(fs::exists(log_dir()));
    EXPECT_FALSE(fs::exists(recovery_dir()));
    EXPECT_TRUE(print_.untouched());
}

// Argument names match by case, so `Key` does not supply `key`. When several arguments are bad,
// the first one read is reported: set reads `key` before `value`. A bytes payload gets its own
// text and not the one for a missing key. null is a wrong type where a string is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentErrorTest,
    ::testing::Values(
        ArgumentCase{"get_key_spelled_Key", "quillmar_get_value", R"({"Key":"k"})", false,
                     "invalid args `key` for command `quillmar_get_value`: command quillmar_get_value missing "
                     "required key key"},
        ArgumentCase{"set_value_a_number", "quillmar_set_value", R"({"key":"k","value":5})", false,
                     "invalid args `value` for command `quillmar_set_value`: invalid type: integer `5`, expected a "
                     "string"},
        ArgumentCase{"set_reads_key_before_value", "quillmar_set_value", R"({"value":5})", false,
                     "invalid args `key` for command `quillmar_set_value`: command quillmar_set_value missing "
                     "required key key"},
        ArgumentCase{"remove_bytes_payload", "quillmar_remove_value", "{}", true,
                     "invalid args `key` for command `quillmar_remove_value`: command quillmar_remove_value expected "
                     "a value for key key but the IPC call used a bytes payload"},
        ArgumentCase{"log_event_entry_an_object", "quillmar_log_event", R"({"entry":{}})", false,
                     "invalid args `entry` for command `quillmar_log_event`: invalid type: map, expected a string"},
        ArgumentCase{"backup_without_sale", "quillmar_backup_offline_sale", R"({"Sale":{}})", false,
                     "invalid args `sale` for command `quillmar_backup_offline_sale`: command "
                     "quillmar_backup_offline_sale missing required key sale"},
        ArgumentCase{"backup_bytes_payload", "quillmar_backup_offline_sale", "{}", true,
                     "invalid args `sale` for command `quillmar_backup_offline_sale`: command "
                     "quillmar_backup_offline_sale expected a value for key sale but the IPC call used a bytes payload"},
        ArgumentCase{"remove_backup_id_a_number", "quillmar_remove_offline_backup", R"({"id":7})", false,
                     "invalid args `id` for command `quillmar_remove_offline_backup`: invalid type: integer `7`, "
                     "expected a string"},
        ArgumentCase{"validate_printer_name_null", "validate_printer", R"({"printerName":null})", false,
                     "invalid args `printerName` for command `validate_printer`: invalid type: null, expected a "
                     "string"}),
    [](const auto& info) { return std::string(info.param.name); });

class OpenLogsFolderTest : public DispatcherTest {
protected:
    OpenLogsFolderTest() {
        fs::create_directories(bin_dir());
        // PATH is reduced to one folder that starts empty, so an `xdg-open` installed on the
        // machine is not found and each test decides whether there is one.
        env_.set("PATH", bin_dir().string());
    }

    fs::path bin_dir() const { return home() / "bin"; }
    fs::path record() const { return home() / "xdg-open-args"; }

    // A stand-in file manager that records its argument count and first argument.
    void install_fake_xdg_open() {
        fs::path script = bin_dir() / "xdg-open";
        // The record is written under a temporary name and then renamed, so a reader cannot see it
        // half written. `/bin/mv` is given in full because PATH holds just the test's folder.
        write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record().string() + ".tmp'\n/bin/mv '" +
                               record().string() + ".tmp' '" + record().string() + "'\n");
        // The script can be started only with its execute permission set.
        fs::permissions(script, fs::perms::owner_all);
    }

    std::optional<std::string> wait_for_record() const {
        // The record may appear after the command has answered, so it is polled every 10 ms. After
        // 30 s the result is empty and the test fails instead of hanging.
        for (auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
            if (fs::exists(record())) return read_file(record());
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
};

TEST_F(OpenLogsFolderTest, StartsXdgOpenWithTheLogFolderAlone) {
    install_fake_xdg_open();
    EXPECT_EQ(resolved("quillmar_open_logs_folder").payload, "null");
    EXPECT_TRUE(fs::is_directory(log_dir()));
    // The first line is the argument count, so the log folder is the only argument.
    EXPECT_EQ(wait_for_record(), "1\n" + log_dir().string() + "\n");
}

TEST_F(OpenLogsFolderTest, WithoutXdgOpenRejectsWithTheBareSystemText) {
    // The folder in PATH is empty, so starting the program fails with ENOENT, error 2, and that
    // text arrives without a prefix.
    EXPECT_EQ(rejection("quillmar_open_logs_folder"), "No such file or directory (os error 2)");
}

TEST_F(OpenLogsFolderTest, WithoutALogFolderRejectsWithTheLogInfoText) {
    // The fake program is present, so the rejection below comes from the missing log folder and
    // not from a failed start.
    install_fake_xdg_open();
    for (const char* name : {"HOME", "LOCALAPPDATA", "APPDATA", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) env_.unset(name);
    EXPECT_EQ(rejection("quillmar_open_logs_folder"), "Application log directory is unavailable");
}

} // namespace
} // namespace quillmar::dispatch
