/*
 * Kills a process at random moments while it keeps replacing one stored value, and checks after
 * each kill that the file holds one complete value. Each value can be rebuilt from the number in
 * its first line, so the parent needs no word from the child about how far it got.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "main/services/value_store.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillmar::value_store {
namespace {

using quillmar::testing::read_file;
using quillmar::testing::ScopedEnv;
using quillmar::testing::TempDir;

// Large enough that a set takes a while, so kills land inside one.
std::string numbered_value(long number) {
    std::string head = std::to_string(number) + "\n";
    // The filler letter follows the number: 1000000 % 26 is 14, giving 'o'. Neighbouring numbers
    // get different letters, so a mix of two values is noticed.
    return head + std::string(2 * 1024 * 1024, static_cast<char>('a' + number % 26));
}

// The number a value starts with, or -1 when it has no complete first line.
long number_of(const std::string& value) {
    size_t end = value.find('\n');
    if (end == std::string::npos || end == 0) return -1;
    return std::stol(value.substr(0, end));
}

TEST(ValueStoreCrashTest, ProcessKilledDuringSetLeavesOneWholeValue) {
    TempDir temp;
    ScopedEnv env;
    env.set("LOCALAPPDATA", temp.path().string());
    // Stored before the first fork, so a whole value exists even if the first kill comes before
    // any set finishes.
    ASSERT_TRUE(set("sale", numbered_value(0)).ok());
    const auto value_file = temp.path() / "Quillmar" / "storage" / "sale.txt";

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delay_ms(1, 40);
    for (long round = 1; round <= 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (long number = round * 1000000;; ++number) {
                // _exit ends the child without running the exit handlers copied from the test
                // process.
                if (!set("sale", numbered_value(number)).ok()) _exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A failed set exits normally with 1 and is caught here, apart from a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const std::string content = read_file(value_file);
        const long number = number_of(content);
        ASSERT_GE(number, 0) << "round " << round << ": the value file holds a partial value";
        // Comparing inside ASSERT_TRUE keeps two values of 2 MiB out of the failure message.
        ASSERT_TRUE(content == numbered_value(number)) << "round " << round << ": value " << number << " is not whole";
        auto read = get("sale");
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(read.value() == content);
    }
}

} // namespace
} // namespace quillmar::value_store
