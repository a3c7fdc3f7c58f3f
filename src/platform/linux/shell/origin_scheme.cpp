/*
 * Answers WebKit's requests for the application's own scheme from a page source. Each request is
 * parsed, checked for the expected host and passed on as a path; the result goes back as a stream
 * with status 200, while a failure finishes the request with an error. The source is kept by
 * address, so it must outlive the context it is registered with.
 */
#include "platform/linux/shell/origin_scheme.h"

#include <string>

namespace quillmar::platform::linux_shell {
namespace {

void fail(WebKitURISchemeRequest* request, const std::string& message) {
    // The literal form takes the message as it is, so a percent sign in it is not read as a
    // format.
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

void answer(WebKitURISchemeRequest* request, gpointer user_data) {
    const auto& source = *static_cast<const PageSource*>(user_data);
    // The path is taken still encoded: the origin's own rules decode it.
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED_PATH, nullptr);
    if (uri == nullptr) return fail(request, "Invalid request address");
    const char* host = g_uri_get_host(uri);
    const bool own_origin = host != nullptr && std::string_view(host) == kOriginHost;
    // Copied because the string belongs to uri, which is released next. It is still encoded and
    // has no query: /a%2Fb?v=2 gives /a%2Fb.
    const std::string path = g_uri_get_path(uri);
    g_uri_unref(uri);
    if (!own_origin) return fail(request, "Not the application's origin");

    auto response = source(path);
    if (!response) return fail(request, response.error());
    // The stream owns the body; no copy of the decompressed asset is made.
    auto* body = new std::string(std::move(response.value().body));
    const auto length = static_cast<gint64>(body->size());
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer owned) { delete static_cast<std::string*>(owned); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    g_bytes_unref(bytes);
    WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, length);
    // The response holds its own reference to the stream, as the stream does to the bytes, so the
    // body lives until the last of them goes.
    g_object_unref(stream);
    webkit_uri_scheme_response_set_status(reply, 200, "OK");
    webkit_uri_scheme_response_set_content_type(reply, response.value().content_type.c_str());
    webkit_uri_scheme_request_finish_with_response(request, reply);
    g_object_unref(reply);
}

} // namespace

void register_origin_scheme(WebKitWebContext* context, const PageSource& source) {
    webkit_web_context_register_uri_scheme(context, kOriginScheme, answer, const_cast<PageSource*>(&source), nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, kOriginScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kOriginScheme);
}

} // namespace quillmar::platform::linux_shell
