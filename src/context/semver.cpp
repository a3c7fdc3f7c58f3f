/*
 * Parses semantic versions strictly, writes them back as text and orders them by precedence.
 * Parsing peels the text from the right: build metadata, then pre-release identifiers, then
 * exactly three numbers. The comparison relies on what parsing has refused, above all leading
 * zeros, so the checks in the parser and the ordering must change together.
 */
#include "context/semver.h"

#include <algorithm>
#include <charconv>

namespace quillmar::context {

namespace {

bool is_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

// A numeric part: digits without a leading zero, within 64 bits.
bool parse_number(std::string_view text, std::uint64_t& out) {
    // A lone "0" passes but "01" does not. A value past 64 bits, such as 18446744073709551616, is
    // reported through the error code of from_chars.
    if (!is_digits(text) || (text.size() > 1 && text[0] == '0')) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(separator, start);
        // On the last part the separator is not found and the huge count is clipped to the rest of
        // the text. Empty parts are kept, so "1..2" gives three and the callers can refuse the
        // empty one.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Compares numeric identifiers as text without converting them, so their length is not limited to
// 64 bits: "9" comes before "10" because it is shorter, and at equal length byte order is numeric
// order.
std::weak_ordering compare_identifiers(const std::string& a, const std::string& b) {
    bool a_numeric = is_digits(a), b_numeric = is_digits(b);
    if (a_numeric && b_numeric) {
        // Leading zeros are refused, so the longer number is the larger one.
        if (a.size() != b.size()) return a.size() <=> b.size();
        return a.compare(b) <=> 0;
    }
    // A numeric identifier comes before one with letters or hyphens, so "1" is less than "alpha".
    if (a_numeric != b_numeric) return a_numeric ? std::weak_ordering::less : std::weak_ordering::greater;
    return a.compare(b) <=> 0;
}

} // namespace

Result<SemVer> SemVer::parse(std::string_view text) {
    auto invalid = [&] { return make_error("Invalid semantic version: " + std::string(text)); };

    SemVer version;
    auto rest = text;
    // The build part goes first because it may contain hyphens: in "1.0.0+a-b" the hyphen must not
    // start a pre-release.
    if (auto plus = rest.find('+'); plus != std::string_view::npos) {
        auto build = rest.substr(plus + 1);
        for (auto part : split(build, '.')) {
            if (!is_identifier(part)) return invalid();
        }
        version.build_ = std::string(build);
        rest = rest.substr(0, plus);
    }
    if (auto dash = rest.find('-'); dash != std::string_view::npos) {
        for (auto part : split(rest.substr(dash + 1), '.')) {
            // Leading zeros are refused only in all-digit identifiers: "01" fails, "01a" passes.
            // Build parts have no such rule, as they are never compared.
            if (!is_identifier(part) || (is_digits(part) && part.size() > 1 && part[0] == '0')) return invalid();
            version.pre_release_.emplace_back(part);
        }
        rest = rest.substr(0, dash);
    }
    auto numbers = split(rest, '.');
    if (numbers.size() != 3 || !parse_number(numbers[0], version.major_) ||
        !parse_number(numbers[1], version.minor_) || !parse_number(numbers[2], version.patch_)) {
        return invalid();
    }
    return version;
}

// Gives back exactly the text that was parsed, since no accepted number has leading zeros to lose.
std::string SemVer::to_string() const {
    std::string text = std::to_string(major_) + "." + std::to_string(minor_) + "." + std::to_string(patch_);
    for (std::size_t i = 0; i < pre_release_.size(); ++i) text += (i == 0 ? "-" : ".") + pre_release_[i];
    if (!build_.empty()) text += "+" + build_;
    return text;
}

std::weak_ordering SemVer::operator<=>(const SemVer& other) const {
    if (auto c = major_ <=> other.major_; c != 0) return c;
    if (auto c = minor_ <=> other.minor_; c != 0) return c;
    if (auto c = patch_ <=> other.patch_; c != 0) return c;
    if (pre_release_.empty() || other.pre_release_.empty()) {
        // At least one list is empty here, so equal sizes mean that both are. Otherwise the
        // version without a pre-release is the greater: 1.0.0-rc comes before 1.0.0.
        return other.pre_release_.size() == pre_release_.size() ? std::weak_ordering::equivalent
               : pre_release_.empty()                           ? std::weak_ordering::greater
                                                                : std::weak_ordering::less;
    }
    auto count = std::min(pre_release_.size(), other.pre_release_.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto c = compare_identifiers(pre_release_[i], other.pre_release_[i]); c != 0) return c;
    }
    // With all shared identifiers equal, the longer list is greater, so 1.0.0-alpha comes before
    // 1.0.0-alpha.1.
    return pre_release_.size() <=> other.pre_release_.size();
}

} // namespace quillmar::context
