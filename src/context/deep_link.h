#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar::context {

// The link schemes this desktop build answers to. The program does not
// register them with the system; the packaging's desktop entry does.
inline const std::vector<std::string>& deep_link_schemes() {
    static const std::vector<std::string> schemes{"quillmar"};
    return schemes;
}

// Raised when a link becomes the current one.
inline constexpr std::string_view kDeepLinkNewUrlEvent = "deep-link://new-url";

// The first argument after the program's own name that is an absolute URI of
// one of the schemes (compared without regard to case), as written.
std::optional<std::string> find_deep_link(const std::vector<std::string>& argv,
                                          const std::vector<std::string>& schemes);

// The current link, read from any thread.
class DeepLinkState {
public:
    using Emit = std::function<void(std::string_view event, const std::string& url)>;

    explicit DeepLinkState(Emit emit) : emit_(std::move(emit)) {}

    // Takes a link of ours from the start arguments: it becomes the current
    // link and its event is raised. Other arguments are ignored.
    void take_start_arguments(const std::vector<std::string>& argv, const std::vector<std::string>& schemes);

    std::optional<std::string> current() const;

private:
    Emit emit_;
    mutable std::mutex mutex_;
    std::optional<std::string> current_;
};

} // namespace quillmar::context
