/*
 * Checks how a content type is chosen from a path and a body. Each row goes through one
 * parameterised test that calls origin_content_type once and compares the result. The first suite
 * covers types recognised from the leading bytes of the body, which mostly win over the extension;
 * the second covers the extension, which decides when the body tells nothing. Both suites share
 * the fixture and differ in their rows.
 */
#include "context/content_type.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmar::context {
namespace {

// The name doubles as the test's suffix, so it must be letters and digits and unique within its
// suite.
struct Case {
    std::string name;
    std::string path;
    std::string body;
    std::string expected;
};

// GoogleTest finds this overload by argument type and prints the short name on failure, rather
// than a dump of the bodies, some of which hold binary bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OriginContentTypeTest : public ::testing::TestWithParam<Case> {};

TEST_P(OriginContentTypeTest, ServesTheExpectedType) {
    const Case& c = GetParam();
    EXPECT_EQ(origin_content_type(c.path, c.body), c.expected);
}

// Plain script text that matches no leading-byte pattern, so the extension decides.
const std::string js = "export const ready = true;\n";

INSTANTIATE_TEST_SUITE_P(
    Sniffing, OriginContentTypeTest,
    ::testing::Values(
        Case{"Doctype", "sales/pos", "<!DOCTYPE html><html></html>", "text/html"},
        Case{"DoctypeAnyCase", "a.js", "<!doctype HTML>", "text/html"},
        Case{"LeadingWhitespace", "a.js", "\t\n\f\r <html>", "text/html"},
        Case{"TagWithSpace", "a.js", "<p class=x>", "text/html"},
        Case{"Comment", "a.js", "<!-- note -->", "text/html"},
        Case{"ShortTag", "a.js", "<b>bold</b>", "text/html"},
        Case{"TagNotTerminated", "a.js", "<pre>", "text/javascript"},
        Case{"TagAtEnd", "a.js", "<html", "text/javascript"},
        Case{"Xml", "feed.json", "  <?xml version=\"1.0\"?>", "text/xml"},
        Case{"ShellScript", "run.txt", "#!/bin/sh\necho\n", "application/x-sh"},
        Case{"Png", "a.js", std::string("\x89PNG\r\n\x1A\n\0\0", 10), "image/png"},
        Case{"Pdf", "a.bin", "%PDF-1.7", "application/pdf"},
        Case{"Webp", "a.bin", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "image/webp"},
        Case{"SvgNotSniffed", "logo.svg", "<!DOCTYPE html>", "image/svg+xml"},
        Case{"SvgInFolder", "assets/icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml"},
        Case{"ShellServedForScriptPath", "assets/missing.js", "<!DOCTYPE html>", "text/html"}),
    [](const auto& info) { return info.param.name; });

// The extension is what follows the last dot, matched with case: a.js.map is looked up as map and
// A.JS as JS, neither of which is known, so both give text/html. A path without a dot and one with
// its dot in a folder name end there too.
INSTANTIATE_TEST_SUITE_P(
    Extensions, OriginContentTypeTest,
    ::testing::Values(
        Case{"Css", "assets/index.css", "body{}", "text/css"},
        Case{"Less", "a.less", "", "text/css"},
        Case{"Sass", "a.sass", "", "text/css"},
        Case{"Styl", "a.styl", "", "text/css"},
        Case{"Csv", "a.csv", "a,b", "text/csv"},
        Case{"Html", "docs/api-reference.html", "plain words", "text/html"},
        Case{"Ico", "favicon.ico", "", "image/vnd.microsoft.icon"},
        Case{"Js", "assets/index-D5EqAN60.js", js, "text/javascript"},
        Case{"Mjs", "a.mjs", js, "text/javascript"},
        Case{"Json", "staticwebapp.config.json", "{\"a\":1}", "application/json"},
        Case{"JsonLd", "a.jsonld", "{}", "application/ld+json"},
        Case{"Mp4", "a.mp4", "", "video/mp4"},
        Case{"Bin", "a.bin", "", "application/octet-stream"},
        Case{"Rtf", "a.rtf", "", "application/rtf"},
        Case{"Svg", "vite.svg", "", "image/svg+xml"},
        Case{"Txt", "a.txt", "words", "text/plain"},
        Case{"Webmanifest", "manifest.webmanifest", "{\"name\":\"x\"}", "text/html"},
        Case{"Markdown", "sounds/README.md", "# Notification sound", "text/html"},
        Case{"Mp3", "sounds/notification.mp3", "", "text/html"},
        Case{"NoDotWholePath", "docs/api-reference", "", "text/html"},
        Case{"CaseSensitive", "A.JS", js, "text/html"},
        Case{"LastDotCounts", "a.js.map", "{}", "text/html"},
        Case{"DotInFolderOnly", "assets.v2/app", js, "text/html"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quillmar::context
