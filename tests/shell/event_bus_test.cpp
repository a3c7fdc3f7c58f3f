/*
 * Tests the event bus that turns an emitted event into a script for each listening window.
 * Listeners are registered by window label, event name and callback number, and emit hands a label
 * and a script to the function the bus was built with. Here that function only records the pair,
 * so the scripts are compared as text and not run.
 */
#include "shell/event_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillmar::shell {
namespace {

class EventBusTest : public ::testing::Test {
protected:
    std::vector<std::pair<std::string, std::string>> delivered_;
    EventBus bus_{[this](const std::string& label, const std::string& script) { delivered_.emplace_back(label, script); }};
};

TEST_F(EventBusTest, DeliversToTheListenersOfTheEventInTheirWindows) {
    const auto main_id = bus_.listen("main", "sale:done", 7);
    bus_.listen("quillmar-print-worker", "sale:done", 3);
    bus_.listen("main", "other", 9);

    bus_.emit("sale:done", {{"total", 5}});
    ASSERT_EQ(delivered_.size(), 2u);
    EXPECT_EQ(delivered_[0].first, "main");
    // Two numbers are in play: 7 is the page's callback passed to listen, while the id inside the
    // event is the one that listen returned.
    EXPECT_EQ(delivered_[0].second, "window.__QUILLMAR_INTERNALS__.runCallback(7, {\"event\":\"sale:done\",\"id\":" +
                                        std::to_string(main_id) + ",\"payload\":{\"total\":5}});");
    EXPECT_EQ(delivered_[1].first, "quillmar-print-worker");

    delivered_.clear();
    // The third argument limits delivery to one window, so the print worker's listener is passed
    // over.
    bus_.emit("sale:done", nullptr, std::string("main"));
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_EQ(delivered_[0].first, "main");
}

TEST_F(EventBusTest, ForgetsUnlistenedListenersAndThoseOfAGoneDocument) {
    const auto id = bus_.listen("main", "window://close-requested", 1);
    bus_.listen("main", "sale:done", 2);
    EXPECT_TRUE(bus_.has_listener("main", "window://close-requested"));
    EXPECT_FALSE(bus_.has_listener("quillmar-print-worker", "window://close-requested"));

    bus_.unlisten("main", "sale:done", id);  // another event's id removes nothing
    EXPECT_TRUE(bus_.has_listener("main", "window://close-requested"));
    bus_.unlisten("main", "window://close-requested", id);
    EXPECT_FALSE(bus_.has_listener("main", "window://close-requested"));

    // The "sale:done" listener is still registered at this point, so the empty delivery below is
    // due to this call.
    bus_.forget_window("main");
    bus_.emit("sale:done", nullptr);
    EXPECT_TRUE(delivered_.empty());
}

// The event name becomes part of the script that emit builds, so quotes, parentheses and spaces
// are refused, as is an empty name.
TEST(EventNameTest, AllowsLettersDigitsAndFourMarks) {
    EXPECT_TRUE(is_valid_event_name("deep-link://new-url"));
    EXPECT_TRUE(is_valid_event_name("Sale_2"));
    EXPECT_FALSE(is_valid_event_name(""));
    EXPECT_FALSE(is_valid_event_name("sale done"));
    EXPECT_FALSE(is_valid_event_name("a');alert(1)//"));
}

} // namespace
} // namespace quillmar::shell
