#pragma once

#include <functional>
#include <string_view>

#include <webkit2/webkit2.h>

#include "common/result.h"
#include "context/asset_origin.h"
#include "context/application_origin.h"

namespace quillmar::platform::linux_shell {

using context::kOriginHost;
using context::kOriginScheme;

// Answers one request path (still percent-encoded) of the page's origin.
using PageSource = std::function<Result<context::OriginResponse>(std::string_view request_path)>;

// Serves quillmar-app://localhost/... from the page source: the body, its
// content type and status 200, no headers of our own. The scheme is secure
// (storage, crypto.randomUUID, module scripts) and CORS-enabled.
void register_origin_scheme(WebKitWebContext* context, const PageSource& source);

} // namespace quillmar::platform::linux_shell
