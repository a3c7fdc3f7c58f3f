#pragma once

#include "platform/updates.h"
#include "shell/plugin_registry.h"

namespace quillmar::shell {

// check -> null, or {rid, currentVersion, version, date, body} of the newer
// release, whose rid names it for the other commands; download {rid,
// onEvent: channel callback} sends the download's events to the channel and
// keeps the verified package; install {rid} installs it;
// download_and_install {rid, onEvent} does both. A successful install
// restarts the program into the new executable. Network and disk work runs
// on the task runtime. The platform must outlive the application.
Plugin updater_plugin(platform::UpdatePlatform& platform);

} // namespace quillmar::shell
