/*
 * Routes a named command from the page to its handler and sees that the reply is answered or
 * handed on. invoke looks first among the print commands, which pass the reply to the printing
 * service, then among the synchronous ones, whose bodies return an Answer that invoke turns into
 * resolve or reject. A body gives back JSON text, and TRY ends it early at the first error. The
 * handlers keep no state of their own; what they share comes in through HostServices.
 */
#include "main/dispatcher/command_dispatcher.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "main/services/log_files.h"
#include "main/services/log_info.h"
#include "main/services/offline_recovery.h"
#include "main/services/value_store.h"
#include "main/services/write_limits.h"
#include "platform/process.h"
#include "shell/command_args.h"

namespace quillmar::dispatch {
namespace {

using shell::CommandArgs;
using shell::require_string;
using shell::require_value;

// A synchronous command's answer: the reply as JSON text, or the message
// the page is rejected with.
using Answer = Result<std::string>;
using Body = Answer (*)(std::string_view name, const CommandArgs& args, const HostServices& services);

const char* const kNull = "null";

constexpr std::size_t kMaxLogEntryBytes = 1024 * 1024;
// The message spells out the limit, so it must change together with kMaxStoredValueBytes.
constexpr const char* kValueTooLarge = "Cannot write Quillmar storage value: the value is larger than 16 MiB";
constexpr const char* kLogEntryTooLarge = "Cannot write Quillmar log entry: the entry is larger than 1 MiB";

std::string json_string(std::string_view text) { return json_text::write_compact(nlohmann::json(text)); }

// An error passes through as the answer; success, which has no value of its own, becomes JSON
// null.
Answer null_unless_failed(Result<void> done) {
    TRY(std::move(done));
    return std::string(kNull);
}

// A command of one text argument whose body has no result of its own.
Answer run_on_text(std::string_view name, const CommandArgs& args, std::string_view key,
                   Result<void> (*body)(std::string_view)) {
    auto text = TRY(require_string(args, name, key));
    return null_unless_failed(body(text));
}

Answer get_value(std::string_view name, const CommandArgs& args, const HostServices&) {
    auto key = TRY(require_string(args, name, "key"));
    auto value = TRY(value_store::get(key));
    // No value answers null, while a stored empty text answers a quoted empty string, so the page
    // can tell them apart.
    return value ? json_string(*value) : std::string(kNull);
}

Answer set_value(std::string_view name, const CommandArgs& args, const HostServices&) {
    auto key = TRY(require_string(args, name, "key"));
    auto value = TRY(require_string(args, name, "value"));
    // The size counts bytes, not characters, and a value of exactly the limit still passes. The
    // test comes before the store is called, so a refused value changes nothing there.
    if (value.size() > kMaxStoredValueBytes) return make_error(kValueTooLarge);
    return null_unless_failed(value_store::set(key, value));
}

Answer remove_value(std::string_view name, const CommandArgs& args, const HostServices&) {
    return run_on_text(name, args, "key", value_store::remove);
}

Answer log_event(std::string_view name, const CommandArgs& args, const HostServices&) {
    auto entry = TRY(require_string(args, name, "entry"));
    if (entry.size() > kMaxLogEntryBytes) return make_error(kLogEntryTooLarge);
    logs::log_event(entry);
    return std::string(kNull);
}

Answer get_log_info(std::string_view, const CommandArgs&, const HostServices&) {
    auto info = TRY(log_info::get_log_info());
    return json_text::write_ordered(log_info::to_reply(info));
}

// The file manager shows the log folder; the program does not wait for it.
Answer open_logs_folder(std::string_view, const CommandArgs&, const HostServices&) {
    auto info = TRY(log_info::get_log_info());
    return null_unless_failed(platform::open_with_default_handler(info.directory.string()));
}

Answer export_diagnostics(std::string_view, const CommandArgs&, const HostServices& services) {
    auto path = TRY(log_info::export_diagnostics(services.package));
    // The path is quoted and escaped here, since a bare path is not JSON.
    return json_string(path);
}

Answer read_offline_sales(std::string_view, const CommandArgs&, const HostServices&) {
    auto list = TRY(offline_recovery::read_offline_sales());
    return json_text::write_ordered(list);
}

Answer backup_offline_sale(std::string_view name, const CommandArgs& args, const HostServices&) {
    auto sale = TRY(require_value(args, name, "sale"));
    return null_unless_failed(offline_recovery::backup_offline_sale(sale));
}

Answer remove_offline_backup(std::string_view name, const CommandArgs& args, const HostServices&) {
    return run_on_text(name, args, "id", offline_recovery::remove_offline_backup);
}

// consume() acts on the program's shared state: HostServices holds it by reference, so the
// dispatcher's own copy of the services reaches the same object.
Answer consume_startup_reauthentication(std::string_view, const CommandArgs&, const HostServices& services) {
    return std::string(services.startup_authentication.consume() ? "true" : "false");
}

struct SyncCommand {
    std::string_view name;
    Body body;
};

// Every command but the three print commands, answered inside the call.
constexpr std::array<SyncCommand, 11> kSyncCommands{{
    {"quillmar_get_value", get_value},
    {"quillmar_set_value", set_value},
    {"quillmar_remove_value", remove_value},
    {"quillmar_log_event", log_event},
    {"quillmar_get_log_info", get_log_info},
    {"quillmar_open_logs_folder", open_logs_folder},
    {"quillmar_export_diagnostics", export_diagnostics},
    {"quillmar_read_offline_sales", read_offline_sales},
    {"quillmar_backup_offline_sale", backup_offline_sale},
    {"quillmar_remove_offline_backup", remove_offline_backup},
    {"quillmar_consume_startup_reauthentication", consume_startup_reauthentication},
}};

// Names match exactly and the first row wins, so a duplicate further down would never run. The
// pointer refers to the constant table and stays valid.
const SyncCommand* find_sync_command(std::string_view name) {
    for (const auto& command : kSyncCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

// Arguments and reply are moved out, so the call must not be used afterwards.
void print_silent(shell::CommandCall& call, const HostServices& services) {
    services.print->print_silent(std::move(call.args), std::move(call.reply), services.tasks);
}

void list_printers(shell::CommandCall& call, const HostServices& services) {
    services.print->list_printers(std::move(call.reply), services.tasks);
}

void validate_printer(shell::CommandCall& call, const HostServices& services) {
    // The argument is read while the reply is still in the call, so a failure can be answered here
    // without reaching the printing service.
    auto printer_name = require_string(call.args, call.name, "printerName");
    if (!printer_name) return call.reply->reject(std::move(printer_name).take_error().message);
    services.print->validate_printer(std::move(printer_name).value(), std::move(call.reply), services.tasks);
}

// hand_over returns nothing because it takes over the duty to answer; it gets the call by mutable
// reference so that it can move the reply out.
struct PrintCommand {
    std::string_view name;
    void (*hand_over)(shell::CommandCall& call, const HostServices& services);
};

// The print commands wait for the spooler: the printing service answers
// each from a task of its own, so the window stays responsive.
constexpr std::array<PrintCommand, 3> kPrintCommands{{
    {"print_silent", print_silent},
    {"list_printers", list_printers},
    {"validate_printer", validate_printer},
}};

} // namespace

bool CommandDispatcher::invoke(shell::CommandCall call) {
    for (const auto& print_command : kPrintCommands) {
        if (print_command.name != call.name) continue;
        print_command.hand_over(call, services_);
        return true;
    }

    const SyncCommand* command = find_sync_command(call.name);
    // Nothing has touched the arguments or the reply yet, so an unknown name leaves without an
    // answer.
    if (command == nullptr) return false;

    // The body is not given the reply, so the one resolve or reject below is its only answer.
    Answer answer = command->body(command->name, call.args, services_);
    if (answer) {
        call.reply->resolve(std::move(answer).value());
    } else {
        call.reply->reject(std::move(answer).take_error().message);
    }
    return true;
}

} // namespace quillmar::dispatch
