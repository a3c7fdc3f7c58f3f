/*
 * Splits an absolute URI into its parts and writes it back in one normal form, so that a check and
 * a later use can work from the same text. parse_uri cuts off scheme, fragment, query and
 * authority in turn, read_authority splits the authority into userinfo, host and port, and
 * normalise_encoding and remove_dot_segments bring the pieces into normal form. A failure in one
 * piece gives nothing for the whole text. is_https_url builds on this result.
 */
#include "context/uri.h"

#include <algorithm>
#include <cstdint>

#include "common/ascii.h"

namespace quillmar::context {
namespace {

bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_unreserved(char c) { return is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool is_sub_delim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    c = ascii_lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Percent-encodings checked and normalised; bytes a URI may not hold as they
// are (space, controls, non-ASCII) encoded. Other printable ASCII stays as
// written, so a check can still see it (a backslash in a path).
std::optional<std::string> normalise_encoding(std::string_view part) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(part.size());
    for (size_t i = 0; i < part.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(part[i]);
        if (part[i] == '%') {
            // Two digits must follow, so text ending in "%" or "%4" is refused.
            if (i + 2 >= part.size()) return std::nullopt;
            int high = hex_value(part[i + 1]), low = hex_value(part[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            const char decoded = static_cast<char>(high * 16 + low);
            // Decoding is limited to characters with no role in URI syntax: %7e becomes "~", while
            // %2f stays encoded as %2F, since a real slash would add a path segment.
            if (is_unreserved(decoded)) {
                out += decoded;
            } else {
                out += '%';
                out += kHex[high];
                out += kHex[low];
            }
            i += 2;
        } else if (byte <= 0x20 || byte >= 0x7F) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += part[i];
        }
    }
    return out;
}

// RFC 3986, 5.2.4.
std::string remove_dot_segments(std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            size_t last = output.rfind('/');
            // With no slash left the output is emptied, so surplus ".." segments stop at the root.
            output.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The search skips a leading slash, so a segment moves over together with the slash
            // before it.
            size_t end = input.find('/', input.front() == '/' ? 1 : 0);
            output.append(input.substr(0, end));
            input = end == std::string_view::npos ? std::string_view() : input.substr(end);
        }
    }
    return output;
}

int default_port(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return -1;
}

bool is_ip_literal(std::string_view address) {
    return !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
        return hex_value(c) >= 0 || c == ':' || c == '.';
    });
}

// An empty host passes here; is_https_url refuses it for its own use. Percent signs pass too, as
// read_authority checks the encodings afterwards.
bool is_reg_name(std::string_view host) {
    return std::all_of(host.begin(), host.end(), [](char c) { return is_unreserved(c) || is_sub_delim(c) || c == '%'; });
}

struct Authority {
    std::optional<std::string> userinfo;
    std::string host;
    bool ip_literal = false;
    std::optional<int> port;
};

// Nothing means a bad port, -1 an empty one. The range test inside the loop stops a long run of
// digits before the int can overflow.
std::optional<int> read_port(std::string_view digits) {
    if (digits.empty()) return -1;
    int port = 0;
    for (char c : digits) {
        if (!is_digit(c)) return std::nullopt;
        port = port * 10 + (c - '0');
        if (port > 65535) return std::nullopt;
    }
    return port;
}

std::optional<Authority> read_authority(std::string_view text) {
    Authority authority;
    // parse_uri has already cut off path, query and fragment, so an "@" in those cannot be taken
    // for the end of the userinfo.
    if (size_t at = text.find('@'); at != std::string_view::npos) {
        auto userinfo = normalise_encoding(text.substr(0, at));
        if (!userinfo) return std::nullopt;
        authority.userinfo = std::move(*userinfo);
        text.remove_prefix(at + 1);
    }
    std::string_view host = text;
    std::string_view port;
    // An IP literal holds colons of its own, so the brackets are handled before the search for a
    // port colon.
    if (text.starts_with('[')) {
        size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = text.substr(1, close - 1);
        std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return std::nullopt;
        if (!rest.empty()) port = rest.substr(1);
        if (!is_ip_literal(host)) return std::nullopt;
        authority.ip_literal = true;
    } else if (size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        // The last colon starts the port; an earlier one stays in the host and makes is_reg_name
        // fail.
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    // An "@" or a space in the host part is no host at all.
    if (!authority.ip_literal && !is_reg_name(host)) return std::nullopt;
    auto normalised = normalise_encoding(host);
    auto number = read_port(port);
    if (!normalised || !number) return std::nullopt;
    authority.host = std::move(*normalised);
    if (*number >= 0) authority.port = *number;
    return authority;
}

} // namespace

std::optional<ParsedUri> parse_uri(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !is_alpha(text.front())) return std::nullopt;
    ParsedUri parsed;
    for (char c : text.substr(0, colon)) {
        if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        parsed.scheme += ascii_lower(c);
    }
    std::string_view rest = text.substr(colon + 1);

    std::string_view fragment, query;
    bool has_fragment = false, has_query = false;
    // The fragment goes first because it may contain "?", and both go before the authority is
    // read, so a "/" or "@" inside them is not mistaken for structure.
    if (size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
        has_fragment = true;
    }
    if (size_t question = rest.find('?'); question != std::string_view::npos) {
        query = rest.substr(question + 1);
        rest = rest.substr(0, question);
        has_query = true;
    }

    std::optional<Authority> authority;
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        size_t end = rest.find('/');
        authority = read_authority(rest.substr(0, end));
        if (!authority) return std::nullopt;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    auto path = normalise_encoding(rest);
    auto normal_query = normalise_encoding(query);
    auto normal_fragment = normalise_encoding(fragment);
    if (!path || !normal_query || !normal_fragment) return std::nullopt;

    const int scheme_port = default_port(parsed.scheme);
    // Encoded dots were decoded above, so "%2e%2e" counts as ".." here.
    std::string normal_path = remove_dot_segments(*path);
    if (normal_path.empty() && scheme_port >= 0 && authority) normal_path = "/";

    parsed.text = parsed.scheme + ":";
    parsed.port = scheme_port;
    if (authority) {
        parsed.host = authority->host;
        parsed.text += "//";
        if (authority->userinfo) {
            parsed.userinfo = *authority->userinfo;
            parsed.text += *authority->userinfo + "@";
        }
        parsed.text += authority->ip_literal ? "[" + authority->host + "]" : authority->host;
        if (authority->port) {
            parsed.port = *authority->port;
            // On https, port 443 is left out of the text and 8443 is written; parsed.port holds
            // the number in both cases.
            if (*authority->port != scheme_port) parsed.text += ":" + std::to_string(*authority->port);
        }
    }
    parsed.text += normal_path;
    // The flags keep a bare "?" or "#", which an empty string alone could not tell from none.
    if (has_query) parsed.text += "?" + *normal_query;
    if (has_fragment) parsed.text += "#" + *normal_fragment;
    return parsed;
}

// The host test is needed because parse_uri also accepts an authority with an empty host and a URI
// with no authority at all.
bool is_https_url(std::string_view text) {
    auto parsed = parse_uri(text);
    return parsed && parsed->scheme == "https" && !parsed->host.empty();
}

} // namespace quillmar::context
