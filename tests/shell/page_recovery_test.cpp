#include "shell/page_recovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quillmar::shell {
namespace {

using namespace std::chrono_literals;
using Action = PageRecovery::Action;

const PageRecovery::Clock::time_point kStart{};

TEST(PageRecoveryTest, LoadsThePageAgainAndSaysWhyTheProcessEnded) {
    struct Case {
        PageProcessEnd why;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {PageProcessEnd::crashed, "The page's web process crashed; the page is loaded again."},
             {PageProcessEnd::exceeded_memory,
              "The page's web process used more memory than it may; the page is loaded again."},
             {PageProcessEnd::ended_on_request, "The page's web process was ended on request; the page is loaded again."},
         }) {
        PageRecovery recovery;
        const auto step = recovery.page_process_ended(c.why, kStart);
        EXPECT_EQ(step.action, Action::load_again) << c.line;
        EXPECT_EQ(step.text, c.line);
    }
}

// Three ends within a minute end the program; ends a minute or more apart
// are each recovered from.
TEST(PageRecoveryTest, EndsTheProgramOnTheThirdEndWithinAMinute) {
    struct Case {
        const char* name;
        std::vector<std::chrono::milliseconds> ends;
        Action last;
    };
    for (const Case& c : std::vector<Case>{
             {"three at once", {0ms, 0ms, 0ms}, Action::end_program},
             {"the third just inside the minute", {0ms, 30s, 59'999ms}, Action::end_program},
             {"the first a minute before the third", {0ms, 30s, 60s}, Action::load_again},
             {"two only", {0ms, 1s}, Action::load_again},
             {"three after an old one", {0ms, 70s, 80s, 90s}, Action::end_program},
             {"one a minute, for five minutes", {0ms, 60s, 120s, 180s, 240s}, Action::load_again},
         }) {
        PageRecovery recovery;
        std::vector<Action> actions;
        for (auto at : c.ends) actions.push_back(recovery.page_process_ended(PageProcessEnd::crashed, kStart + at).action);
        EXPECT_EQ(actions.back(), c.last) << c.name;
        for (std::size_t i = 0; i + 1 < actions.size(); ++i) EXPECT_EQ(actions[i], Action::load_again) << c.name << " " << i;
    }
}

TEST(PageRecoveryTest, TheEndSaysHowOftenAndHowTheLastTimeEnded) {
    PageRecovery recovery;
    recovery.page_process_ended(PageProcessEnd::crashed, kStart);
    recovery.page_process_ended(PageProcessEnd::crashed, kStart + 5s);
    const auto step = recovery.page_process_ended(PageProcessEnd::exceeded_memory, kStart + 10s);
    EXPECT_EQ(step.action, Action::end_program);
    EXPECT_EQ(step.text,
              "the page's web process ended 3 times within 60 seconds; the last time it used more memory than it may");
}

} // namespace
} // namespace quillmar::shell
