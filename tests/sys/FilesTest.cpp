/*
 * Exercises the Files helpers against a real temporary folder: reading, writing, listing, deleting
 * and file times. Failures come back as false or an empty optional, so most checks look at the
 * result and not at exceptions. The last test forks a process that rewrites one file without
 * pause, to show that a reader finds either the old or the new content in full.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/DateTime.h"
#include "platform/sys/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Must stay declared before root_, which is initialised from it and refers to its path.
    TemporaryFolder folder_{"sys-files"};
    const fs::path& root_ = folder_.Path();
};

TEST_F(FilesTest, WriteThenReadBack) {
    const fs::path file = root_ / "save.json";
    // A missing file gives an empty optional, which is distinct from the empty string that an
    // empty file gives further down.
    EXPECT_FALSE(Files::ReadAllText(file));
    ASSERT_TRUE(Files::WriteAllText(file, "{\"a\":1}"));
    EXPECT_EQ(Files::ReadAllText(file), "{\"a\":1}");
    ASSERT_TRUE(Files::WriteAllText(file, "second"));
    EXPECT_EQ(Files::ReadAllText(file), "second");
    ASSERT_TRUE(Files::WriteAllText(file, ""));
    EXPECT_EQ(Files::ReadAllText(file), "");
    const std::vector<std::uint8_t> bytes{0, 1, 255};
    ASSERT_TRUE(Files::WriteAllBytes(root_ / "blob", bytes));
    EXPECT_EQ(Files::ReadAllBytes(root_ / "blob"), bytes);
    EXPECT_EQ(Files::GetFiles(root_).size(), 2u);  // no temporary file is left behind
}

TEST_F(FilesTest, ReadDropsAByteOrderMarkAndReadsLargeFiles) {
    { std::ofstream(root_ / "bom.txt", std::ios::binary) << "\xEF\xBB\xBFhello"; }
    // The three bytes EF BB BF are removed, so the text starts at 'h'. The stream above is a
    // temporary and has closed the file by the time it is read.
    EXPECT_EQ(Files::ReadAllText(root_ / "bom.txt"), "hello");
    const std::string large(300'000, 'x');
    ASSERT_TRUE(Files::WriteAllText(root_ / "large.txt", large));
    EXPECT_EQ(Files::ReadAllText(root_ / "large.txt"), large);
}

TEST_F(FilesTest, FailuresAreReportedNotThrown) {
    // The parent folder is not created on the way; the write fails instead.
    EXPECT_FALSE(Files::WriteAllText(root_ / "missing" / "file.txt", "x"));
    EXPECT_FALSE(Files::WriteAllText(root_, "x"));  // a folder is in the way
    EXPECT_FALSE(Files::ReadAllText(root_));
    EXPECT_FALSE(Files::GetCreationTime(root_ / "nothing"));
    EXPECT_TRUE(Files::GetFiles(root_ / "nothing").empty());
    // Deleting a file that is already absent counts as success, whereas deleting an absent folder
    // below counts as failure.
    EXPECT_TRUE(Files::Delete(root_ / "nothing"));
    EXPECT_FALSE(Files::Delete(root_));
    EXPECT_FALSE(Files::DeleteDirectory(root_ / "nothing"));
}

TEST_F(FilesTest, FoldersAndListings) {
    ASSERT_TRUE(Files::CreateDirectory(root_ / "a" / "b"));
    EXPECT_TRUE(Files::DirectoryExists(root_ / "a" / "b"));
    // Exists answers for files only, so a folder gives false here although DirectoryExists finds
    // it.
    EXPECT_FALSE(Files::Exists(root_ / "a"));
    for (const char* name : {"Snapshot_2.json", "Snapshot_1.json", "notes.txt", "Snapshot_3.jsonx"}) {
        ASSERT_TRUE(Files::WriteAllText(root_ / name, name));
    }
    std::vector<std::string> names;
    // '?' stands for one character and the pattern must cover the whole name, which rules out
    // "Snapshot_3.jsonx". The result is in name order, although file 2 was written before file 1.
    for (const fs::path& path : Files::GetFiles(root_, "Snapshot_?.json")) {
        names.push_back(path.filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Snapshot_1.json", "Snapshot_2.json"}));
    EXPECT_EQ(Files::GetFiles(root_, "*").size(), 4u);
    EXPECT_EQ(Files::GetFiles(root_, "*.txt").size(), 1u);
    // The three snapshot names match through the "son" in their extension. In "notes.txt" no 'n'
    // follows the 's', so it does not.
    EXPECT_EQ(Files::GetFiles(root_, "*s*n*").size(), 3u);
    ASSERT_EQ(Files::GetDirectories(root_).size(), 1u);
    EXPECT_EQ(Files::GetDirectories(root_)[0].filename(), "a");
    EXPECT_TRUE(Files::Exists(root_ / "notes.txt"));
    EXPECT_TRUE(Files::Delete(root_ / "notes.txt"));
    EXPECT_FALSE(Files::Exists(root_ / "notes.txt"));
    ASSERT_TRUE(Files::WriteAllText(root_ / "a" / "b" / "deep.txt", "x"));
    // With false the folder must be empty, and "a" still holds "b". The default removes the whole
    // tree.
    EXPECT_FALSE(Files::DeleteDirectory(root_ / "a", false));
    EXPECT_TRUE(Files::DeleteDirectory(root_ / "a"));
    EXPECT_FALSE(Files::DirectoryExists(root_ / "a"));
}

TEST_F(FilesTest, CreationTimeIsLocalAndRecent) {
    // The five seconds on either side leave room for file times that lag a little behind the
    // clock.
    const DateTime before = DateTime::UtcNow().AddSeconds(-5);
    ASSERT_TRUE(Files::WriteAllText(root_ / "new.txt", "x"));
    const auto created = Files::GetCreationTime(root_ / "new.txt");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Kind(), DateTimeKind::Local);
    EXPECT_GE(created->ToUniversalTime(), before);
    EXPECT_LE(created->ToUniversalTime(), DateTime::UtcNow().AddSeconds(5));
    EXPECT_TRUE(Files::GetLastWriteTime(root_ / "new.txt"));
}

TEST_F(FilesTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    const fs::path file = root_ / "state.txt";
    const std::string oldText(100'000, 'o');
    const std::string newText(100'000, 'n');
    ASSERT_TRUE(Files::WriteAllText(file, oldText));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never leaves this loop, so it never runs the rest of the test or returns into
        // the test runner.
        for (int i = 0;; ++i) {
            Files::WriteAllText(file, i % 2 == 0 ? newText : oldText);
        }
    }
    for (int i = 0; i < 50; ++i) {
        const auto text = Files::ReadAllText(file);
        ASSERT_TRUE(text);
        // Each text repeats one letter 100,000 times, so a cut or mixed file equals neither of
        // them.
        ASSERT_TRUE(*text == oldText || *text == newText);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been killed at an arbitrary moment and waited for, so nothing writes any more
    // and this is the state its last write left.
    const auto text = Files::ReadAllText(file);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == oldText || *text == newText);
}

}  // namespace
}  // namespace sys
