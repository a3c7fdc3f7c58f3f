/*
 * Turns the directory's printer names into a sorted list, checks a chosen name against that list,
 * picks the queue for a print and writes the JSON replies. The check goes through list_printers,
 * so it sees the same names and spellings as the list command. Picking the queue does not: a given
 * name is passed on trimmed, without being looked up.
 */
#include "printing/printer_inventory.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "printing/print_text.h"

namespace quillmar::printing {

PrinterList build_printer_list(std::optional<std::string> default_name, const std::vector<std::string>& names) {
    struct Keyed {
        std::string key;
        // Points into names, which outlives this vector, so the strings are not copied for the
        // sort.
        const std::string* name;
    };
    std::vector<Keyed> keyed;
    for (const auto& name : names) {
        if (!name.empty()) keyed.push_back({unicode_lower_case(name), &name});
    }
    // Stable, so of two spellings the one the directory gave first is kept: "HP", "canon", "hp"
    // becomes "canon", "HP".
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    PrinterList list;
    for (const auto& entry : keyed) {
        // Only the last kept name is compared, so finding duplicates relies on the sort above.
        if (!list.printers.empty() && equals_ignoring_ascii_case(list.printers.back().name, *entry.name)) continue;
        bool is_default = default_name && equals_ignoring_ascii_case(*default_name, *entry.name);
        list.printers.push_back({*entry.name, is_default});
    }
    // Moved only now because the loop still compares against it. A default that is not among the
    // names is reported here, though no entry is marked.
    list.defaultPrinter = std::move(default_name);
    return list;
}

Result<PrinterList> list_printers(PrinterDirectory& directory) {
    // The list first: a spooler that does not answer it is not asked for
    // its default as well, so the command waits one time-out at most.
    auto names = directory.printer_names();
    if (!names) return make_error("Enumerate Windows printers: " + names.error());
    // Having no default printer is no failure here; defaultPrinter just stays empty.
    return build_printer_list(directory.default_printer_name(), names.value());
}

Result<PrinterValidation> check_printer(PrinterDirectory& directory, std::string_view printer_name) {
    const std::string wanted(trim_white_space(printer_name));
    // An empty choice is a normal answer, given without asking the spooler.
    if (wanted.empty()) return PrinterValidation{false, "", "Select a printer first"};

    auto list = TRY(list_printers(directory));
    for (const auto& printer : list.printers) {
        if (equals_ignoring_ascii_case(printer.name, wanted)) {
            // The installed spelling is returned: " hp laser " can come back as "HP Laser".
            return PrinterValidation{true, printer.name, "Printer is installed and available to the print system"};
        }
    }
    return PrinterValidation{false, wanted, "Printer is not present in the current Windows printer list"};
}

Result<std::string> resolve_spooler_printer(PrinterDirectory& directory, const SilentPrintRequest& request) {
    if (request.printerName) {
        std::string_view trimmed = trim_white_space(*request.printerName);
        // A name of white space alone counts as none and falls through to the default.
        if (!trimmed.empty()) return std::string(trimmed);
    }
    auto default_name = directory.default_printer_name();
    if (!default_name) return make_error("No Windows printer is configured and there is no default printer");
    return std::move(*default_name);
}

std::string printer_list_json(const PrinterList& list) {
    // Made an array from the start, so a list without printers is written as [] and not as null.
    nlohmann::ordered_json printers = nlohmann::ordered_json::array();
    for (const auto& printer : list.printers) {
        nlohmann::ordered_json entry;
        entry["name"] = printer.name;
        entry["isDefault"] = printer.isDefault;
        printers.push_back(std::move(entry));
    }
    nlohmann::ordered_json reply;
    reply["supported"] = list.supported;
    reply["provider"] = list.provider;
    // Without a default the key is still written, with null as its value.
    reply["defaultPrinter"] = list.defaultPrinter ? nlohmann::ordered_json(*list.defaultPrinter) : nullptr;
    reply["printers"] = std::move(printers);
    return json_text::write_ordered(reply);
}

std::string printer_validation_json(const PrinterValidation& validation) {
    nlohmann::ordered_json reply;
    reply["valid"] = validation.valid;
    reply["printerName"] = validation.printerName;
    reply["message"] = validation.message;
    return json_text::write_ordered(reply);
}

} // namespace quillmar::printing
