/*
 * Decides after each end of the page's process whether to load the page again, by keeping the
 * times of recent ends and counting them.
 */
#include "shell/page_recovery.h"

#include <string_view>

namespace quillmar::shell {
namespace {

// What follows "the page's web process", and "the last time it".
std::string_view end_words(PageProcessEnd why) {
    switch (why) {
    case PageProcessEnd::crashed:
        return "crashed";
    case PageProcessEnd::exceeded_memory:
        return "used more memory than it may";
    case PageProcessEnd::ended_on_request:
        break;
    }
    return "was ended on request";
}

} // namespace

PageRecovery::Step PageRecovery::page_process_ended(PageProcessEnd why, Clock::time_point now) {
    while (!recent_.empty() && now - recent_.front() >= kWindow) recent_.pop_front();
    // The present end is counted too. Ends at 0, 30 and 59 seconds make three and end the program;
    // at 0, 30 and 60 the first has just left the window, so two remain and the page is loaded
    // again.
    recent_.push_back(now);
    if (static_cast<int>(recent_.size()) >= kEndsAllowed) {
        return {Action::end_program, "the page's web process ended " + std::to_string(recent_.size()) +
                                         " times within " + std::to_string(kWindow.count()) + " seconds; the last time it " +
                                         std::string(end_words(why))};
    }
    return {Action::load_again, "The page's web process " + std::string(end_words(why)) + "; the page is loaded again."};
}

} // namespace quillmar::shell
