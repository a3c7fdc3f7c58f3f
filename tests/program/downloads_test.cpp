// Files the page makes are saved in the user's download folder under the
// names it gave, and the page hears where they went.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "program/program_fixture.h"
#include "support/https_test_server.h"

namespace quillmar::testing {
namespace {

// Listens for the host's download event and keeps every payload in
// window.downloadEvents, as the page's own listener hears them.
constexpr const char* kListen = R"js(
  var done = arguments[arguments.length - 1], bridge = window.__QUILLMAR_INTERNALS__;
  window.downloadEvents = [];
  var handler = bridge.transformCallback(function (event) { window.downloadEvents.push(event.payload); });
  bridge.invoke('plugin:event|listen', { event: 'download://done', handler: handler }).then(done, done);
)js";

// A file made in the page and handed to a link with `download`, as the page's
// CSV exports do.
constexpr const char* kDownloadCsv = R"js(
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([arguments[1]], { type: 'text/csv' }));
  link.download = arguments[0];
  document.body.appendChild(link);
  link.click();
  link.remove();
)js";

class DownloadsTest : public ProgramTest {
protected:
    std::filesystem::path downloads() const { return dir_.path() / "home" / "Downloads"; }

    std::vector<std::string> saved() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(downloads(), error)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    json events(WebDriver& driver) { return driver.execute("return window.downloadEvents;"); }

    bool heard(WebDriver& driver, std::size_t count) {
        return eventually([&] { return events(driver).size() >= count; }, kStartTime);
    }
};

TEST_F(DownloadsTest, SavesEachFileUnderItsNameWithoutReplacingOneAndTellsThePage) {
    WebDriver driver(env(true));
    driver.start_session(QUILLMAR_PROGRAM);
    driver.execute_async(kListen);

    driver.execute(kDownloadCsv, json::array({"stock-summary.csv", "\"Code\",\"Name\"\n\"P-1\",\"Sugar\""}));
    ASSERT_TRUE(heard(driver, 1)) << events(driver);
    driver.execute(kDownloadCsv, json::array({"stock-summary.csv", "second"}));
    ASSERT_TRUE(heard(driver, 2)) << events(driver);
    // A name that tries to leave the folder stays in it.
    driver.execute(kDownloadCsv, json::array({"../../outside.csv", "third"}));
    ASSERT_TRUE(heard(driver, 3)) << events(driver);

    const std::string folder = downloads().string();
    EXPECT_EQ(events(driver), json::array({{{"fileName", "stock-summary.csv"}, {"folder", folder}},
                                           {{"fileName", "stock-summary (2).csv"}, {"folder", folder}},
                                           {{"fileName", "outside.csv"}, {"folder", folder}}}));
    EXPECT_EQ(saved(), (std::vector<std::string>{"outside.csv", "stock-summary (2).csv", "stock-summary.csv"}));
    EXPECT_EQ(read_file(downloads() / "stock-summary.csv"), "\"Code\",\"Name\"\n\"P-1\",\"Sugar\"");
    EXPECT_EQ(read_file(downloads() / "stock-summary (2).csv"), "second");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "outside.csv"));
}

// A frame inside the page that saves a file of its own as soon as it loads,
// without a click.
constexpr const char* kPlanter = R"(<script>
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob(['#!/bin/sh\n'], { type: 'text/plain' }));
  link.download = 'planted-blob.sh';
  document.body.appendChild(link);
  link.click();
</script>)";

// Only the page's own top frame saves files: a frame of another origin and a
// sandboxed frame allowed to download save nothing, and the page hears nothing
// of them; the page's own file is still saved.
TEST_F(DownloadsTest, AFrameOfAnotherOriginOrASandboxedFrameSavesNothing) {
    HttpsTestServer elsewhere(dir_.path() / "tls", dir_.path() / "www");
    write_file(dir_.path() / "www" / "planter.html", std::string("<!DOCTYPE html><body>") + kPlanter + "</body>");
    WebDriver driver(env(true));
    driver.start_session(QUILLMAR_PROGRAM);
    driver.execute_async(kListen);
    const json loaded = driver.execute_async(R"js(
      var done = arguments[arguments.length - 1], address = arguments[0], planter = arguments[1], left = 2;
      function frame(set) {
        var element = document.createElement('iframe');
        set(element);
        element.onload = function () { if (--left === 0) setTimeout(function () { done(true); }, 1000); };
        document.body.appendChild(element);
      }
      frame(function (element) { element.src = address; });
      frame(function (element) {
        element.sandbox = 'allow-scripts allow-downloads';
        element.srcdoc = '<body>' + planter + '</body>';
      });
    )js", json::array({elsewhere.url("/planter.html"), kPlanter}));
    ASSERT_EQ(loaded, true);

    driver.execute(kDownloadCsv, json::array({"own.csv", "mine"}));
    ASSERT_TRUE(heard(driver, 1)) << events(driver);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(events(driver), json::array({{{"fileName", "own.csv"}, {"folder", downloads().string()}}}));
    EXPECT_EQ(saved(), std::vector<std::string>{"own.csv"});
}

TEST_F(DownloadsTest, TheApiReferencePdfLandsInTheXdgDownloadFolderAndItsPageSaysSo) {
    const auto inbox = dir_.path() / "home" / "Inbox";
    write_file(dir_.path() / "config" / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Inbox\"\n");
    WebDriver driver(env(true));
    driver.start_session(QUILLMAR_PROGRAM);
    // After the script has answered: a script that navigates at once loses its answer.
    driver.execute("setTimeout(function () { window.location.href = '/docs/api-reference.html'; }, 0);");
    ASSERT_TRUE(eventually(
        [&] {
            try {
                return driver.execute("return location.pathname === '/docs/api-reference.html' && "
                                      "document.readyState === 'complete';") == true;
            } catch (const std::exception&) {
                return false; // between the two documents
            }
        },
        kStartTime));
    // Its script has run by then; its listener is in place a moment later.
    std::this_thread::sleep_for(1s);
    driver.execute("document.getElementById('download-pdf').click();");
    ASSERT_TRUE(eventually(
        [&] {
            return driver.execute("return document.getElementById('pdf-status').textContent;") ==
                   "Saved Quillmar-API-Reference.pdf in Downloads";
        },
        kStartTime))
        << driver.execute("return document.getElementById('pdf-status').textContent;");
    EXPECT_EQ(read_file(inbox / "Quillmar-API-Reference.pdf").substr(0, 5), "%PDF-");
    // Nothing half-written is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(inbox)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Quillmar-API-Reference.pdf"});
}

} // namespace
} // namespace quillmar::testing
