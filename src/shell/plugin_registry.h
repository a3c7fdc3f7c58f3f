#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "main/dispatcher/command_call.h"

namespace quillmar::shell {

// Where a call came from, for the permission test of framework commands.
struct CallSource {
    std::string window_label;
    // The top frame's URI when the call arrived.
    std::string url;
};

// A framework or plugin command ("plugin:NAME|COMMAND"): answers the call's
// reply itself.
using PluginCommand = std::function<void(dispatch::CommandCall call, const CallSource& source)>;

struct Plugin {
    std::string name;
    std::vector<std::pair<std::string, PluginCommand>> commands;
};

// The application's plugins in registration order, and their commands by
// full name.
class PluginRegistry {
public:
    void add(Plugin plugin);

    const PluginCommand* find(std::string_view command) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::map<std::string, PluginCommand, std::less<>> commands_;
};

} // namespace quillmar::shell
