#pragma once

#include <filesystem>
#include <functional>

#include <webkit2/webkit2.h>

#include "common/result.h"
#include "context/package_identity.h"
#include "platform/linux/shell/origin_scheme.h"

namespace quillmar::platform::linux_shell {

// The web view an automation session drives (the main window's).
using AutomationTarget = std::function<WebKitWebView*()>;

// QUILLMAR_WEBVIEW_AUTOMATION=true, and only that value.
bool automation_requested();

// The one context of every web view: its website data (localStorage,
// IndexedDB, cookies, caches) kept in profile_dir, the page's origin
// scheme, and WebDriver automation when requested. The source and target
// must outlive the context.
Result<WebKitWebContext*> create_web_context(const std::filesystem::path& profile_dir, const PageSource& source,
                                             const PackageIdentity& package, const AutomationTarget* target);

} // namespace quillmar::platform::linux_shell
