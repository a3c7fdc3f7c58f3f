/*
 * Finds one of the program's own links among its start arguments, stores it as the current link
 * and raises an event for it. The mutex guards only the stored copy; the event carries a separate
 * one.
 */
#include "context/deep_link.h"

#include "common/ascii.h"
#include "context/uri.h"

namespace quillmar::context {

std::optional<std::string> find_deep_link(const std::vector<std::string>& argv,
                                          const std::vector<std::string>& schemes) {
    for (std::size_t i = 1; i < argv.size(); ++i) {
        auto parsed = parse_uri(argv[i]);
        if (!parsed) continue;
        for (const auto& scheme : schemes) {
            if (equals_ignoring_ascii_case(parsed->scheme, scheme)) return argv[i];
        }
    }
    return std::nullopt;
}

void DeepLinkState::take_start_arguments(const std::vector<std::string>& argv,
                                         const std::vector<std::string>& schemes) {
    auto link = find_deep_link(argv, schemes);
    if (!link) return;
    {
        // The lock ends before the event is raised, so a handler may call current(), which takes
        // the same non-recursive mutex, and finds the new link there.
        std::lock_guard lock(mutex_);
        current_ = *link;
    }
    emit_(kDeepLinkNewUrlEvent, *link);
}

std::optional<std::string> DeepLinkState::current() const {
    std::lock_guard lock(mutex_);
    return current_;
}

} // namespace quillmar::context
