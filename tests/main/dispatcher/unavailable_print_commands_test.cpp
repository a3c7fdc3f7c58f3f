/*
 * Checks that listing printers, validating one and printing silently all report the same fixed
 * text, the first two through a returned error and the last through a reply callback.
 */
#include "main/dispatcher/unavailable_print_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace quillmar::dispatch {
namespace {

TEST(UnavailablePrintCommandsTest, EveryPrintingCommandFailsWithOneClearText) {
    UnavailablePrintCommands print;
    EXPECT_EQ(print.list_printers().error(), "Printing is not available in this build");
    EXPECT_EQ(print.validate_printer("Office").error(), "Printing is not available in this build");

    std::optional<std::pair<bool, std::string>> answer;
    // The callback fills a local by reference, and the check follows print_silent at once, so the
    // reply has to be sent before that call returns.
    auto reply = std::make_shared<CommandReply>([&](bool ok, std::string payload) { answer.emplace(ok, payload); });
    print.print_silent(CommandArgs{}, reply);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->first);
    EXPECT_EQ(answer->second, "Printing is not available in this build");
}

} // namespace
} // namespace quillmar::dispatch
