/*
 * Tests how printer names from the directory become a list, a validation answer or the target of a
 * print job. Results are compared as JSON text, which pins the key order along with the values.
 * Sorting and matching treat letter case differently for non-ASCII names, and many rows exist to
 * keep those rules apart. Whether the directory was asked at all is checked too, since a blank
 * name is to be answered without it.
 */
#include "printing/printer_inventory.h"

#include <gtest/gtest.h>

#include "print_failure_fixture.h"
#include "printing_fakes.h"

namespace quillmar::printing {
namespace {

using testing::FakePrinterDirectory;

struct ListCase {
    const char* name;
    // No default and an empty default differ: the first is written as null, the second as "".
    std::optional<std::string> default_name;
    std::vector<std::string> enumerated;
    std::string json;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class PrinterListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PrinterListTest, SortsDeduplicatesAndMarksTheDefault) {
    const auto& c = GetParam();
    EXPECT_EQ(printer_list_json(build_printer_list(c.default_name, c.enumerated)), c.json);
}

// Names are sorted by their lower-case form, with equal ones keeping their order, and then
// ASCII-case duplicates are dropped. So b, A, a becomes A, a, b and then A, b. Ärzte and ärzte
// both stay, because only ASCII letters are folded when duplicates are sought. The default is
// reported as it was given, even if it is not listed; a listed name that differs from it in ASCII
// case is still marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterListTest,
    ::testing::Values(
        ListCase{"empty", std::nullopt, {},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[]})"},
        ListCase{"stable_sort_then_ascii_duplicates", std::nullopt, {"b", "A", "a"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[{"name":"A","isDefault":false},{"name":"b","isDefault":false}]})"},
        ListCase{"first_listed_of_a_case_pair_stays", std::nullopt, {"kitchen", "KITCHEN"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[{"name":"kitchen","isDefault":false}]})"},
        ListCase{"non_ascii_case_kept_apart", std::nullopt, {"Ärzte", "ärzte"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[{"name":"Ärzte","isDefault":false},{"name":"ärzte","isDefault":false}]})"},
        ListCase{"unicode_lower_case_key", std::nullopt, {"Zeta", "Émile", "alpha"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[{"name":"alpha","isDefault":false},{"name":"Zeta","isDefault":false},{"name":"Émile","isDefault":false}]})"},
        ListCase{"prefix_first_and_empty_skipped", std::nullopt, {"Label 2", "", "Label"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":null,"printers":[{"name":"Label","isDefault":false},{"name":"Label 2","isDefault":false}]})"},
        ListCase{"default_in_other_case", std::string("RECEIPT"), {"Receipt", "Office"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":"RECEIPT","printers":[{"name":"Office","isDefault":false},{"name":"Receipt","isDefault":true}]})"},
        ListCase{"default_not_listed", std::string("Gone"), {"Office"},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":"Gone","printers":[{"name":"Office","isDefault":false}]})"},
        ListCase{"empty_default_is_present", std::string(""), {},
                 R"({"supported":true,"provider":"windows-spooler","defaultPrinter":"","printers":[]})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValidationCase {
    const char* name;
    std::string argument;
    std::string json;
    // Whether the answer needs an enumeration; a blank name is settled before that.
    bool asks_spooler;
};

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class CheckPrinterTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(CheckPrinterTest, AnswersWithItsFixedMessages) {
    const auto& c = GetParam();
    FakePrinterDirectory directory;
    // Left out of the names below on purpose of the last row: being the default does not make a
    // printer valid.
    directory.default_name = "Only Default";
    directory.names = {"Kitchen", "Ärzte", " Padded"};
    auto checked = check_printer(directory, c.argument);
    ASSERT_TRUE(checked.ok()) << checked.error();
    EXPECT_EQ(printer_validation_json(checked.value()), c.json);
    // An invalid printer is still a successful check, and its message has to be one that the page
    // can classify.
    if (!checked.value().valid) {
        EXPECT_TRUE(testing::listed_print_failure(checked.value().message));
    }
    EXPECT_EQ(directory.enumerations > 0, c.asks_spooler);
}

// The argument is trimmed, including the no-break space U+00A0 and the ideographic space U+3000,
// but listed names are not. " Padded" is therefore looked up as "Padded" and cannot match the
// listed " Padded". Case is folded for ASCII letters alone, so kITCHEN finds Kitchen while ärzte
// does not find Ärzte. An unknown name comes back trimmed; a known one comes back as listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPrinterTest,
    ::testing::Values(
        ValidationCase{"empty", "", R"({"valid":false,"printerName":"","message":"Select a printer first"})", false},
        ValidationCase{"unicode_blanks", " \t\u00a0\u3000", R"({"valid":false,"printerName":"","message":"Select a printer first"})",
                       false},
        ValidationCase{"other_ascii_case_with_blanks", "  kITCHEN ",
                       R"({"valid":true,"printerName":"Kitchen","message":"Printer is installed and available to the print system"})",
                       true},
        ValidationCase{"non_ascii_case_differs", "ärzte",
                       R"({"valid":false,"printerName":"ärzte","message":"Printer is not present in the current Windows printer list"})",
                       true},
        ValidationCase{"unknown_trimmed", " Nowhere ",
                       R"({"valid":false,"printerName":"Nowhere","message":"Printer is not present in the current Windows printer list"})",
                       true},
        ValidationCase{"listed_name_with_blank_never_matches", " Padded",
                       R"({"valid":false,"printerName":"Padded","message":"Printer is not present in the current Windows printer list"})",
                       true},
        ValidationCase{"default_alone_is_not_valid", "Only Default",
                       R"({"valid":false,"printerName":"Only Default","message":"Printer is not present in the current Windows printer list"})",
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListPrintersTest, EnumerationErrorNamesTheStep) {
    FakePrinterDirectory directory;
    directory.enumeration_error = "Bad things (server-error-internal-error)";
    EXPECT_EQ(list_printers(directory).error(), "Enumerate Windows printers: Bad things (server-error-internal-error)");
    // Validation passes on the same prefixed text as listing, so a failed enumeration reads alike
    // from both commands.
    EXPECT_EQ(check_printer(directory, "x").error(), "Enumerate Windows printers: Bad things (server-error-internal-error)");
}

TEST(ResolveSpoolerPrinterTest, TrimmedNameElseDefaultElseError) {
    FakePrinterDirectory directory;
    SilentPrintRequest request;
    // The ending mixes a plain blank and a no-break space; both are trimmed.
    request.printerName = "  Kitchen \u00a0";
    EXPECT_EQ(resolve_spooler_printer(directory, request).value(), "Kitchen");

    directory.default_name = " Default ";
    request.printerName = " ";
    // A name of blanks counts as no name, so the default is used. The default is returned with its
    // blanks, unlike the requested name, because it has to reach the spooler exactly as the
    // directory gave it.
    EXPECT_EQ(resolve_spooler_printer(directory, request).value(), " Default ");
    request.printerName.reset();
    EXPECT_EQ(resolve_spooler_printer(directory, request).value(), " Default ");

    // With neither a name nor a default there is nothing to fall back on, and the call fails
    // instead of returning an empty name.
    directory.default_name.reset();
    EXPECT_EQ(resolve_spooler_printer(directory, request).error(),
              "No Windows printer is configured and there is no default printer");
    EXPECT_TRUE(testing::listed_print_failure(resolve_spooler_printer(directory, request).error()));
}

} // namespace
} // namespace quillmar::printing
