/*
 * Packs small programs into tar.gz packages, gives them to ExecutableInstaller and checks both the
 * error text and what is left on disk. A good package must replace the target; a refused one must
 * leave the old program byte for byte, with no temporary file beside it. The fixture builds the
 * packages with the system's shell, tar and python3 in a temp folder, where the target has an
 * install folder of its own, so that leftovers can be counted.
 */
#include "platform/linux/updater/executable_installer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace quillmar::platform {
namespace {

using quillmar::testing::read_file;
using quillmar::testing::run_command;
using quillmar::testing::write_file;

class ExecutableInstallerTest : public ::testing::Test {
protected:
    // A gzip'd tar of the files prepared under `content`, each entry named
    // by its path there.
    std::string package(const std::string& prepare = "") {
        // Without `prepare` the content is just the new program; otherwise the commands alone
        // decide what goes in.
        auto content = dir_.path() / "content";
        std::filesystem::create_directories(content);
        if (prepare.empty()) write_file(content / "quillmar-cloud", kNewProgram);
        run_command("cd '" + content.string() + "' && " + (prepare.empty() ? "true" : prepare));
        // The archive lies beside the content folder, not in it, so it never packs itself.
        auto archive = dir_.path() / "package.tar.gz";
        // %P prints each path without a leading "./", which the installer would refuse. Sorting
        // fixes the entry order, and --no-recursion keeps tar from adding a folder's files a
        // second time, as find already lists them.
        run_command("cd '" + content.string() + "' && find . -mindepth 1 -printf '%P\\n' | sort | tar -czf '" +
                    archive.string() + "' --no-recursion -T -");
        return read_file(archive);
    }

    // A gzip'd tar of one file holding the new program under the given entry
    // name, written as it stands (tar itself would tidy it).
    std::string package_named(const std::string& entry_name) {
        auto archive = dir_.path() / "named.tar.gz";
        auto script = dir_.path() / "named.py";
        write_file(script, "import io, sys, tarfile\n"
                           "data = sys.argv[3].encode()\n"
                           "entry = tarfile.TarInfo(sys.argv[2])\n"
                           "entry.size = len(data)\n"
                           "entry.mode = 0o755\n"
                           "with tarfile.open(sys.argv[1], 'w:gz') as out: out.addfile(entry, io.BytesIO(data))\n");
        // The program goes over as one argument, line breaks included. The quoting holds as long
        // as neither it nor the entry name contains a single quote.
        run_command("python3 '" + script.string() + "' '" + archive.string() + "' '" + entry_name + "' '" +
                    kNewProgram + "'");
        return read_file(archive);
    }

    std::filesystem::path install_folder() const { return dir_.path() / "install"; }
    std::filesystem::path target() const { return install_folder() / "quillmar-cloud"; }

    // Nothing else makes the install folder for these tests, so write_file has to create it on the
    // way.
    void place_old_program() { write_file(target(), kOldProgram); }

    // Only the target is left in the install folder: no temporary remains.
    void expect_only_target(const std::string& content) {
        EXPECT_EQ(read_file(target()), content);
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(install_folder())) ++entries;
        EXPECT_EQ(entries, 1u);
    }

    static constexpr const char* kOldProgram = "#!/bin/sh\necho old\n";
    static constexpr const char* kNewProgram = "#!/bin/sh\necho new\n";
    quillmar::testing::TempDir dir_;
};

TEST_F(ExecutableInstallerTest, ReplacesTheTargetWithTheRunnableNewProgram) {
    place_old_program();
    auto installed = ExecutableInstaller(target()).install(package());
    ASSERT_TRUE(installed.ok()) << installed.error();
    expect_only_target(kNewProgram);
    struct stat info {};
    ASSERT_EQ(::stat(target().c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: the
    // program must be runnable by everyone and writable by its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

struct BadPackageCase {
    std::string name;
    std::string prepare;  // shell commands run in the package's content folder
    std::string error;
};

// GoogleTest finds this by its name and uses it to describe a failing case; without it the struct
// would be dumped as raw bytes.
void PrintTo(const BadPackageCase& c, std::ostream* os) { *os << c.name; }

class BadPackageTest : public ExecutableInstallerTest, public ::testing::WithParamInterface<BadPackageCase> {};

TEST_P(BadPackageTest, IsRefusedAndNothingIsReplaced) {
    place_old_program();
    auto installed = ExecutableInstaller(target()).install(package(GetParam().prepare));
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), GetParam().error);
    expect_only_target(kOldProgram);
}

// Entries come in sorted order, so in Link the plain file is read before the link, and in
// ExecutableInAFolder the entry "bin" comes before the program inside it. The folder itself is
// what gets refused. The case names become part of the test names, so they can hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, BadPackageTest,
    ::testing::Values(BadPackageCase{"TwoFiles", "echo a > one && echo b > two",
                                     "Invalid update package: it holds more than one file"},
                      BadPackageCase{"Link", "echo a > one && ln -s one two",
                                     "Invalid update package: it holds something other than files"},
                      BadPackageCase{"OnlyFolders", "mkdir -p bin/empty", "Invalid update package: it holds a folder"},
                      BadPackageCase{"ExecutableInAFolder",
                                     "mkdir bin && printf '#!/bin/sh\\necho new\\n' > bin/quillmar-cloud",
                                     "Invalid update package: it holds a folder"}),
    [](const auto& info) { return info.param.name; });

// Nothing could escape the install folder through these names, but a
// package that carries one was not built by us.
TEST_F(ExecutableInstallerTest, AnEntryNameThatIsNotAPlainFileNameIsRefused) {
    // Even "./quillmar-cloud", which leads to the right file, is refused: the rule is about the
    // name as written, not where it ends up.
    for (const std::string name : {"../x", "quillmar-cloud/../../x", "/tmp/x", "./quillmar-cloud", "bin/quillmar-cloud"}) {
        place_old_program();
        auto installed = ExecutableInstaller(target()).install(package_named(name));
        ASSERT_FALSE(installed.ok()) << name;
        EXPECT_EQ(installed.error(), "Invalid update package: the entry " + name + " is not a plain file name");
        expect_only_target(kOldProgram);
    }
}

TEST_F(ExecutableInstallerTest, BytesThatAreNoPackageAreRefused) {
    place_old_program();
    auto installed = ExecutableInstaller(target()).install("not a tar.gz");
    ASSERT_FALSE(installed.ok());
    // rfind from position 0 tests for a prefix. What follows describes why the bytes could not be
    // read and is left open.
    EXPECT_EQ(installed.error().rfind("Invalid update package: ", 0), 0u) << installed.error();
    expect_only_target(kOldProgram);
}

TEST_F(ExecutableInstallerTest, FolderThatIsAFileFailsClearly) {
    write_file(dir_.path() / "file", "x");
    // Hides the fixture's target() on purpose of the path: here the folder part is a regular file,
    // so creating anything in it fails with ENOTDIR.
    auto target = dir_.path() / "file" / "quillmar-cloud";
    auto installed = ExecutableInstaller(target).install(package());
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), "Cannot install the update into " + (dir_.path() / "file").string() +
                                     ": create the new executable: Not a directory (os error 20)");
    EXPECT_EQ(read_file(dir_.path() / "file"), "x");
}

TEST_F(ExecutableInstallerTest, UnwritableFolderNameReplacesNothing) {
    // The target fits the folder, but no file beside it can be named.
    auto long_target = install_folder() / std::string(250, 'q');
    write_file(long_target, kOldProgram);
    auto installed = ExecutableInstaller(long_target).install(package());
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), "Cannot install the update into " + install_folder().string() +
                                     ": create the new executable: File name too long (os error 36)");
    EXPECT_EQ(read_file(long_target), kOldProgram);
}

TEST_F(ExecutableInstallerTest, TargetThatIsAFolderLeavesNoTemporary) {
    // A file cannot be renamed over a folder, so this install gets as far as its last step: the
    // new executable is already written when the replacement fails.
    std::filesystem::create_directories(target() / "inside");
    auto installed = ExecutableInstaller(target()).install(package());
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(), "Cannot install the update into " + install_folder().string() + ": replace " +
                                     target().string() + ": Is a directory (os error 21)");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(install_folder())) ++entries;
    // The one entry is the target folder itself; a second would be the temporary that should have
    // been removed after the failed rename.
    EXPECT_EQ(entries, 1u);
    EXPECT_TRUE(std::filesystem::is_directory(target() / "inside"));
}

} // namespace
} // namespace quillmar::platform
