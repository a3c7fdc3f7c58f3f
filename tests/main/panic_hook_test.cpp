/*
 * Exercises the panic hook in three ways: the text built from a PanicInfo, the order in which the
 * new hook and the one before it run, and what is left running after a panic. The hook is state
 * shared by the whole process, so the hook tests install their own and the fixture takes it out
 * again. A panic raised in a test reaches the writer given to make_panic_hook first, and then the
 * previous hook if one was passed.
 */
#include "main/panic_hook.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "shell/task_runtime.h"
#include "common/panic.h"

namespace quillmar {
namespace {

struct Case {
    const char* name;
    std::any payload;
    std::string line;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PanicLineTest : public ::testing::TestWithParam<Case> {};

// Text payloads, whether a const char* or a std::string, appear as they are; a payload of another
// type, such as the int 17, and an empty one both become "unknown panic".
TEST_P(PanicLineTest, NamesLocationAndMessage) {
    const Case& c = GetParam();
    EXPECT_EQ(panic_log_line(PanicInfo{"src/main/entry.cpp", 42, c.payload}), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, PanicLineTest,
    ::testing::Values(
        Case{"static_text", std::any(static_cast<const char*>("fixed words")), "Panic at src/main/entry.cpp:42: fixed words"},
        Case{"owned_string", std::any(std::string("formatted 7 of 9")),
             "Panic at src/main/entry.cpp:42: formatted 7 of 9"},
        Case{"other_payload", std::any(17), "Panic at src/main/entry.cpp:42: unknown panic"},
        Case{"empty_payload", std::any(), "Panic at src/main/entry.cpp:42: unknown panic"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Installs a hook for one test and puts the default back afterwards.
class PanicHookTest : public ::testing::Test {
protected:
    void TearDown() override { (void)take_panic_hook(); }
};

TEST_F(PanicHookTest, WritesTheLineThenCallsThePreviousHook) {
    std::vector<std::string> events;
    set_panic_hook([&](const PanicInfo& info) { events.push_back("previous:" + panic_message(info.payload)); });
    // The argument is evaluated before set_panic_hook runs, so take_panic_hook hands over the
    // recording hook installed just above and the new hook then takes its place.
    set_panic_hook(make_panic_hook([&](std::string_view line) { events.emplace_back(line); }, take_panic_hook()));

    // __LINE__ + 1 is the position of the panic call just below, so the two statements have to
    // stay next to each other.
    const unsigned line = __LINE__ + 1;
    EXPECT_THROW(panic("the store is gone"), PanicUnwind);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "Panic at " + std::string(__FILE__) + ":" + std::to_string(line) + ": the store is gone");
    EXPECT_EQ(events[1], "previous:the store is gone");
}

TEST_F(PanicHookTest, APanicInARuntimeTaskEndsOnlyThatTask) {
    // Held by shared_ptr because the hook and the tasks keep their own copies.
    auto lines = std::make_shared<shell::OneShot<std::string>>();
    set_panic_hook(make_panic_hook([lines](std::string_view line) { lines->send(std::string(line)); }, nullptr));
    auto after = std::make_shared<shell::OneShot<bool>>();
    shell::TaskRuntime runtime;
    // 3.5 is a double, not text, so the line ends in "unknown panic".
    runtime.spawn([] { panic_any(std::any(3.5)); });
    // This task reaching its send shows that the runtime still runs work after the panic.
    runtime.spawn([after] { after->send(true); });

    std::string line;
    ASSERT_EQ(lines->wait_for(std::chrono::seconds(5), line), shell::OneShot<std::string>::Status::ready);
    EXPECT_TRUE(line.starts_with("Panic at ")) << line;
    EXPECT_TRUE(line.ends_with(": unknown panic")) << line;
    bool ran = false;
    EXPECT_EQ(after->wait_for(std::chrono::seconds(5), ran), shell::OneShot<bool>::Status::ready);
}

TEST_F(PanicHookTest, APanicInsideAWebViewCallbackAbortsAfterTheHook) {
    // EXPECT_DEATH runs the block in a child process and matches the pattern against its stderr,
    // so the hook prints instead of recording in memory.
    EXPECT_DEATH(
        {
            set_panic_hook(make_panic_hook([](std::string_view line) {
                // A string_view need not end in a null byte, so its length is passed along as the
                // int that %.*s expects.
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            },
                                           nullptr));
            abort_on_panic([] { panic("inside a command"); });
        },
        "Panic at .*: inside a command");
}

} // namespace
} // namespace quillmar
