// The host's side of the written command contract that the page's tests also
// read: every command the contract names is recognised, takes exactly the
// arguments it lists, answers the reply type it gives, and every example
// gets its reply or its failure text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dispatcher_fixture.h"
#include "main/services/value_store.h"

namespace quillmar::dispatch {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing_support;

const fs::path kContractDir = QUILLMAR_CONTRACT_DIR;

// A file that cannot be opened reads as empty input, on which parse throws, so a missing contract
// cannot pass as an empty one.
json load(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// These commands answer from a task, while ContractTest expects the answer within the call. A new
// command of that kind must be added here, or call_with reports it as unanswered.
bool is_printing(const std::string& command) {
    return command == "print_silent" || command == "list_printers" || command == "validate_printer";
}

// The host's own commands of the contract; plugin commands belong to the
// framework.
std::vector<json> host_contracts() {
    std::vector<json> contracts;
    for (const auto& entry : fs::directory_iterator(kContractDir)) {
        // A leading underscore marks a file that describes no single command, such as
        // _framework.json, which FrameworkTextsOfTheContract loads itself.
        if (entry.path().extension() != ".json" || entry.path().filename().string().front() == '_') continue;
        json contract = load(entry.path());
        const std::string command = contract.at("command");
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (command.rfind("plugin:", 0) == 0) continue;
        contracts.push_back(std::move(contract));
    }
    // Directory iteration has no fixed order; sorting keeps the order of the tests the same on
    // every machine.
    std::sort(contracts.begin(), contracts.end(),
              [](const json& a, const json& b) { return a.at("command") < b.at("command"); });
    return contracts;
}

// Also used as the suffix of the gtest name, which allows no colon or bar. The plugin commands
// left out by host_contracts would not fit.
std::string name_of(const json& contract) {
    std::string name = contract.at("command");
    return name;
}

// A type of its own lets PrintTo show the command name in gtest's output instead of the whole
// file.
struct Contract {
    json file;
};

void PrintTo(const Contract& c, std::ostream* os) { *os << name_of(c.file); }

// The commands the dispatcher answers itself: printing reads its arguments
// inside the print task and has its own tests against the spooler.
std::vector<Contract> dispatched_contracts() {
    std::vector<Contract> contracts;
    for (auto& contract : host_contracts()) {
        if (!is_printing(name_of(contract))) contracts.push_back(Contract{std::move(contract)});
    }
    return contracts;
}

class ContractTest : public DispatcherTest, public ::testing::WithParamInterface<Contract> {
protected:
    // An argument object with a valid value of each listed type.
    static json valid_arguments(const json& contract) {
        json args = json::object();
        for (const auto& [key, type] : contract.at("arguments").items()) {
            // A type other than string or object becomes null, so {"key":"string","sale":"object"}
            // gives {"key":"k","sale":{}}. A new type name needs its own branch here unless null
            // is valid for it.
            args[key] = type == "string" ? json("k") : type == "object" ? json::object() : json(nullptr);
        }
        return args;
    }

    // A type name not compared here falls through to the object check, so a new reply type must be
    // added above the last line.
    static bool reply_matches(const json& contract, const json& reply) {
        const std::string type = contract.at("reply");
        if (type == "null") return reply.is_null();
        if (type == "boolean") return reply.is_boolean();
        if (type == "string") return reply.is_string();
        if (type == "string-or-null") return reply.is_string() || reply.is_null();
        return reply.is_object();
    }

    // One matching entry is enough. An entry whose match is none of the three words matches
    // nothing, and at throws if a field is absent.
    static bool failure_listed(const json& contract, const std::string& text) {
        for (const auto& failure : contract.at("failures")) {
            const std::string listed = failure.at("text");
            const std::string match = failure.at("match");
            if (match == "exact" && text == listed) return true;
            if (match == "prefix" && text.rfind(listed, 0) == 0) return true;
            if (match == "contains" && text.find(listed) != std::string::npos) return true;
        }
        return false;
    }
};

TEST(ContractFilesTest, NameExactlyTheHostsOwnCommands) {
    std::set<std::string> names;
    for (const auto& contract : host_contracts()) names.insert(name_of(contract));
    // The printing commands are included, as only dispatched_contracts drops them. Comparing sets
    // reports a missing or an extra name, but not two files with the same one.
    EXPECT_EQ(names, (std::set<std::string>{"list_printers", "print_silent", "quillmar_backup_offline_sale",
                                            "quillmar_consume_startup_reauthentication",
                                            "quillmar_export_diagnostics", "quillmar_get_log_info",
                                            "quillmar_get_value", "quillmar_log_event", "quillmar_open_logs_folder",
                                            "quillmar_read_offline_sales", "quillmar_remove_offline_backup",
                                            "quillmar_remove_value", "quillmar_set_value", "validate_printer"}));
}

TEST_P(ContractTest, EachListedStringArgumentIsRequiredAndTyped) {
    const json& contract = GetParam().file;
    const std::string command = name_of(contract);
    for (const auto& [key, type] : contract.at("arguments").items()) {
        if (type != "string") continue;
        json missing = valid_arguments(contract);
        // Just one key is taken away and the others stay valid, so the error can only be about
        // this key.
        missing.erase(key);
        Answer answer = call_with(command, missing);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.payload, "invalid args `" + key + "` for command `" + command + "`: command " + command +
                                      " missing required key " + key);

        json wrong = valid_arguments(contract);
        // The number returns in the expected text: 3 is reported as "integer `3`".
        wrong[key] = 3;
        answer = call_with(command, wrong);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.payload, "invalid args `" + key + "` for command `" + command +
                                      "`: invalid type: integer `3`, expected a string");
    }
}

TEST_P(ContractTest, ExamplesGetTheirReplyOrFailure) {
    const json& contract = GetParam().file;
    const std::string command = name_of(contract);
    // All examples of a contract share one home and one dispatcher, so what one example stores is
    // still there for the next, and their order in the file can matter.
    for (const auto& example : contract.at("examples")) {
        const json& args = example.at("arguments");
        // Only a string reply needs this. For a null reply nothing is stored, and the key must not
        // have been set by an example before it.
        if (command == "quillmar_get_value" && example.contains("reply") && example.at("reply").is_string()) {
            // A stored value is what an earlier set left.
            ASSERT_TRUE(value_store::set(args.at("key").get<std::string>(), example.at("reply").get<std::string>()));
        }
        Answer answer = call_with(command, args);
        if (example.contains("failure")) {
            EXPECT_FALSE(answer.ok) << example.dump();
            EXPECT_EQ(answer.payload, example.at("failure").get<std::string>());
            // The example's text must also be covered by the contract's own failure list, which
            // keeps the two parts of the file in agreement.
            EXPECT_TRUE(failure_listed(contract, answer.payload)) << answer.payload;
        } else {
            ASSERT_TRUE(answer.ok) << example.dump() << ": " << answer.payload;
            // Both sides are compared as parsed JSON, so spacing and key order do not count here.
            EXPECT_EQ(json::parse(answer.payload), example.at("reply")) << example.dump();
        }
    }
}

TEST_P(ContractTest, AValidCallAnswersTheListedReplyType) {
    const json& contract = GetParam().file;
    const std::string command = name_of(contract);
    // The file manager is a stand-in that starts and ends at once.
    const fs::path bin = home() / "bin";
    testing::write_file(bin / "xdg-open", "#!/bin/sh\nexit 0\n");
    // Without the execute permission the script would be passed over in the search along PATH.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    env_.set("PATH", bin.string() + ":/usr/bin:/bin");
    json args = valid_arguments(contract);
    // Replaces the placeholder from valid_arguments with a sale that has an id; its requestPayload
    // may be null.
    if (command == "quillmar_backup_offline_sale") args["sale"] = {{"id", "O1-A"}, {"requestPayload", nullptr}};
    Answer answer = call_with(command, args);
    ASSERT_TRUE(answer.ok) << answer.payload;
    const json reply = json::parse(answer.payload);
    EXPECT_TRUE(reply_matches(contract, reply)) << answer.payload;
    if (contract.contains("replyFields")) {
        // json sorts its keys; the reply's own order shows in the ordered form.
        nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(answer.payload);
        std::vector<std::string> in_order;
        for (const auto& [key, value] : ordered.items()) in_order.push_back(key);
        // Comparing vectors makes a missing, an extra and a misplaced field fail alike.
        EXPECT_EQ(in_order, contract.at("replyFields").get<std::vector<std::string>>());
    }
}

TEST_F(DispatcherTest, FrameworkTextsOfTheContract) {
    const json framework = load(kContractDir / "_framework.json");
    const json& unknown = framework.at("unknownCommand").at("example");
    ReplyProbe probe;
    // For an unknown name the dispatcher only returns false. The text comes from the shell's
    // command_not_found, so it is checked separately.
    EXPECT_FALSE(invoke(unknown.at("command"), CommandArgs{}, probe));
    EXPECT_EQ(command_not_found(unknown.at("command").get<std::string>()), unknown.at("failure"));

    for (const char* kind : {"missingArgument", "wrongType"}) {
        const json& example = framework.at(kind).at("example");
        Answer answer = call_with(example.at("command"), example.at("arguments"));
        EXPECT_FALSE(answer.ok) << kind;
        EXPECT_EQ(answer.payload, example.at("failure").get<std::string>()) << kind;
    }
}

// The tests are generated from the folder's content, so a contract file for a new command gets all
// three checks without a change here, though NameExactlyTheHostsOwnCommands must then list its
// name.
INSTANTIATE_TEST_SUITE_P(Commands, ContractTest, ::testing::ValuesIn(dispatched_contracts()),
                         [](const auto& info) { return name_of(info.param.file); });

} // namespace
} // namespace quillmar::dispatch
