/*
 * Tests how a page's suggested download name becomes a file name in a folder. The name is first
 * reduced to one plain component, then tried as it is and with rising numbers until the folder
 * accepts it. FakeFolder stands in for the disk and remembers its names between calls, so the
 * order of placements within a test matters.
 */
#include "shell/download_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quillmar::shell {
namespace {

struct NameCase {
    std::string suggested;
    std::string saved;
};

TEST(DownloadFileName, KeepsThePagesNameAsOnePlainFileName) {
    // Slashes and backslashes become underscores, leading dots and spaces go, and so do control
    // characters. "../../etc/passwd" thus turns into ".._.._etc_passwd" and, without its leading
    // dots, "_.._etc_passwd". A name with nothing left, or one that is not valid UTF-8, becomes
    // "download".
    const std::vector<NameCase> cases = {
        {"stock-summary-2026-12-01-to-2026-12-16.csv", "stock-summary-2026-12-01-to-2026-12-16.csv"},
        {"Quillmar API reference.pdf", "Quillmar API reference.pdf"},
        {"Übersicht März.doc", "Übersicht März.doc"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"/tmp/evil.csv", "_tmp_evil.csv"},
        {"reports\\q4.csv", "reports_q4.csv"},
        {".bashrc", "bashrc"},
        {" . .hidden.csv", "hidden.csv"},
        {"tab\there\n.csv", "tabhere.csv"},
        {"trailing.csv   ", "trailing.csv"},
        {"", "download"},
        {"...", "download"},
        {std::string("bad\xff.csv"), "download"},
    };
    for (const auto& c : cases) EXPECT_EQ(download_file_name(c.suggested), c.saved) << c.suggested;
}

// Number 1 stands for the plain name. Only the last dot starts the extension, so "archive.tar.gz"
// gets its number before ".gz".
TEST(NumberedFileName, PutsTheNumberBeforeTheExtension) {
    EXPECT_EQ(numbered_file_name("report.csv", 1), "report.csv");
    EXPECT_EQ(numbered_file_name("report.csv", 2), "report (2).csv");
    EXPECT_EQ(numbered_file_name("archive.tar.gz", 3), "archive.tar (3).gz");
    EXPECT_EQ(numbered_file_name("README", 2), "README (2)");
}

// A folder holding some names already; it records every name it was asked for.
class FakeFolder final : public DownloadFolder {
public:
    explicit FakeFolder(std::set<std::string> names) : names_(std::move(names)) {}

    Result<Move> move_to(const std::string& temporary, const std::string& name) override {
        asked.push_back(name);
        EXPECT_EQ(temporary, "/downloads/.part");
        if (fail) return make_error("No space left on device (os error 28)");
        // insert changes nothing when the name is already there. When it is not, the name is taken
        // from now on, which later placements in the same test rely on.
        if (!names_.insert(name).second) return Move::name_taken;
        return Move::moved;
    }

    std::vector<std::string> asked;
    bool fail = false;

private:
    std::set<std::string> names_;
};

TEST(PlaceDownload, TakesTheFirstFreeNameAndNeverReplacesAFile) {
    FakeFolder folder({"report.csv", "report (2).csv"});
    auto placed = place_download(folder, "/downloads/.part", "report.csv");
    ASSERT_TRUE(placed) << placed.error();
    EXPECT_EQ(placed.value(), "report (3).csv");
    EXPECT_EQ(folder.asked, (std::vector<std::string>{"report.csv", "report (2).csv", "report (3).csv"}));

    // The first placement has taken "report (3).csv", so the search now runs on to 4.
    auto again = place_download(folder, "/downloads/.part", "report.csv");
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again.value(), "report (4).csv");
}

TEST(PlaceDownload, AFolderThatCannotTakeTheFileIsAPlainFailure) {
    FakeFolder folder({});
    folder.fail = true;
    auto placed = place_download(folder, "/downloads/.part", "../report.csv");
    ASSERT_FALSE(placed);
    EXPECT_EQ(placed.error(), "_report.csv could not be saved in Downloads.");
    // A single attempt shows that a failure ends the search at once; only a taken name leads to
    // the next number.
    EXPECT_EQ(folder.asked.size(), 1u);
}

} // namespace
} // namespace quillmar::shell
