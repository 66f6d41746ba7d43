/*
 * Checks that the SQLite store keeps its values across restarts and copes with damage to its file.
 * A restart is played by destroying one store and opening another on the same folder, which is why
 * many tests use inner scopes. The expected reactions come in three grades: an unreadable file is
 * moved aside whole and a new one started, a single unreadable row is reported and left in place,
 * and an unusable folder leaves a store that works for this run only. Tests that prepare a file by
 * hand must have closed any store on it first.
 */
#include <cmath>
#include <csignal>
#include <poll.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::SqlitePreferenceStore;
using engine::testing::ScratchFolder;

class SqlitePreferenceStoreTest : public ::testing::Test {
public:
    [[nodiscard]] std::filesystem::path File() const { return folder / SqlitePreferenceStore::kFileName; }

    // Files beside the store's own whose names start with the store's.
    [[nodiscard]] std::vector<std::filesystem::path> SetAsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // The longer prefix leaves out the store's own file and any journal that SQLite puts
            // beside it.
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Changes the file through a separate connection, behind the store's back. No store should be
    // open at that moment, or it could hold locks or older values.
    void RunSql(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    // Public, like the helpers, so that the plain functions that build bad files can reach it
    // through a reference to the fixture.
    ScratchFolder folder;
};

TEST_F(SqlitePreferenceStoreTest, ValuesOfEveryKindSurviveARestart) {
    const std::string bigText(100 * 1024, 'x');
    // The length is given because the text contains a NUL; without it the string would end after
    // the a.
    const std::string withNul("a\0b", 3);
    {
        SqlitePreferenceStore store(folder.Path());
        EXPECT_TRUE(store.Persists());
        // The smallest int, written as a subtraction because 2147483648 does not fit an int as a
        // literal.
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("float", 0.1f);
        store.SetFloat("nan", std::nanf(""));
        store.SetString("big", bigText);
        store.SetString("empty", "");
        store.SetString("nul", withNul);
        store.SetString("gr\xC3\xBC\xC3\x9F", "caf\xC3\xA9");
        store.Save();
        // Set after the last Save, so only the store's destructor can bring it to the file.
        store.SetInt("unsaved until destruction", 1);
    }
    SqlitePreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetFloat("float"), 0.1f);
    // NaN is not equal to itself, so a plain comparison would fail even with the right value.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetString("big"), bigText);
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("nul"), withNul);
    EXPECT_EQ(reopened.GetString("gr\xC3\xBC\xC3\x9F"), "caf\xC3\xA9");
    EXPECT_EQ(reopened.GetInt("unsaved until destruction"), 1);
}

TEST_F(SqlitePreferenceStoreTest, DeletesSurviveARestart) {
    {
        SqlitePreferenceStore store(folder.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Save();
        // The key is already in the file from the save before, so this save has to remove a row
        // and not just leave one out.
        store.DeleteKey("a");
        store.Save();
    }
    {
        SqlitePreferenceStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // Clearing and writing fall into the same save; the new value must survive and the old
        // ones must not.
        store.DeleteAll();
        store.SetInt("c", 3);
        store.Save();
    }
    SqlitePreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

// A child writes a burst of saves, each holding three values that must agree, and is killed in the
// middle of it. Every save it reported is on disk, and the last one is whole.
TEST_F(SqlitePreferenceStoreTest, KillDuringABurstOfWritesLeavesAConsistentStore) {
    // The 20000 dots make a save large enough to take a while, so the kill has a fair chance to
    // land inside one. The round number ties the text to the two integers.
    const auto textOf = [](int round) { return "round " + std::to_string(round) + std::string(20000, '.'); };
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(progress[0]);
        // Opened after the fork, because an SQLite connection must not be carried from one process
        // into another.
        SqlitePreferenceStore store(folder.Path());
        for (int round = 1; round <= 100000; ++round) {  // bounded in case the parent is gone
            store.SetInt("round", round);
            store.SetString("text", textOf(round));
            store.SetInt("twin", round);
            store.Save();
            const char tick = 1;
            // The byte is sent only once Save has returned, so a byte received stands for a
            // finished save.
            if (write(progress[1], &tick, 1) != 1) {
                break;
            }
        }
        // Ends the child on the spot. A return would run the fixture's destructor in the child and
        // delete the folder the parent is about to read.
        _exit(0);
    }
    // With the parent's copy of the write end closed, read reports the end of the pipe if the
    // child dies, instead of waiting for ever.
    close(progress[1]);
    constexpr int kReportedSaves = 20;
    int reported = 0;
    pollfd waiting{progress[0], POLLIN, 0};
    char tick = 0;
    // Each wait is limited to 5 seconds, so a stuck child makes the count fall short rather than
    // hang the test.
    while (reported < kReportedSaves && poll(&waiting, 1, 5000) == 1 && read(progress[0], &tick, 1) == 1) {
        ++reported;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its file locks are released before the parent opens
    // the store, and no zombie is left.
    waitpid(child, &status, 0);
    close(progress[0]);
    // Checked only after the child is killed and the pipe closed, so a failure here leaves neither
    // behind.
    ASSERT_EQ(reported, kReportedSaves);

    LogCapture log;
    SqlitePreferenceStore store(folder.Path());
    const int round = store.GetInt("round", -1);
    // The child may have finished more saves between the twentieth byte and the kill, so the round
    // can be higher but never lower.
    EXPECT_GE(round, reported);
    // The defaults -1 and -2 differ on purpose: if both keys were missing, the comparison would
    // still fail.
    EXPECT_EQ(store.GetInt("twin", -2), round);
    EXPECT_EQ(store.GetString("text"), textOf(round));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_TRUE(SetAsideFiles().empty());
}

struct BadFileCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; what they need
    // comes in as the fixture.
    void (*make)(const SqlitePreferenceStoreTest&);
};

TEST_F(SqlitePreferenceStoreTest, FileThatIsNotAReadableStoreIsMovedAsideAndTheStoreStartsEmpty) {
    const auto garbage = [](const SqlitePreferenceStoreTest& test) {
        std::string bytes;
        for (int i = 0; i < 8192; ++i) {
            // A fixed pattern instead of random bytes, so a failure can be repeated.
            bytes += static_cast<char>((i * 37) % 251);
        }
        test.folder.Write(SqlitePreferenceStore::kFileName, bytes);
    };
    const auto otherSchema = [](const SqlitePreferenceStoreTest& test) {
        test.RunSql("CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
    };
    const auto ourVersionWithoutTable = [](const SqlitePreferenceStoreTest& test) {
        // The version number is the one the store recognises as its own, so the missing table must
        // be noticed separately.
        test.RunSql("PRAGMA user_version = 1; CREATE TABLE other (x);");
    };
    const auto damagedPages = [](const SqlitePreferenceStoreTest& test) {
        {
            SqlitePreferenceStore store(test.folder.Path());
            for (int i = 0; i < 200; ++i) {
                // 200 values of 500 characters come to about 100 kB, enough to fill many pages
                // beyond the first. The inner scope then closes the store so that the file is
                // complete before it is read.
                store.SetString("key" + std::to_string(i), std::string(500, 'v'));
            }
        }
        std::string bytes = ScratchFolder::Read(test.File());
        ASSERT_GT(bytes.size(), 3 * 4096u);
        // The first 4096 bytes stay, and with them the SQLite header, so the file still looks like
        // a database and the damage shows only when later pages are read.
        for (std::size_t i = 4096; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(0xA5);
        }
        test.folder.Write(SqlitePreferenceStore::kFileName, bytes);
    };
    // A store of ours with a value, its header's schema format number (bytes 44 to 47) set to one SQLite
    // does not know: "unsupported file format".
    const auto unsupportedFormat = [](const SqlitePreferenceStoreTest& test) {
        // The temporary store is destroyed at the end of the statement, which writes the value and
        // closes the file before its bytes are edited.
        SqlitePreferenceStore(test.folder.Path()).SetInt("key1", 1);
        std::string bytes = ScratchFolder::Read(test.File());
        bytes.replace(44, 4, std::string("\0\0\0\5", 4));
        test.folder.Write(SqlitePreferenceStore::kFileName, bytes);
    };
    // The schema row of our table no longer reads as a table and the version is gone: the store takes the
    // file for a new one, and creating its table fails ("table prefs already exists").
    const auto damagedSchema = [](const SqlitePreferenceStoreTest& test) {
        SqlitePreferenceStore(test.folder.Path()).SetInt("key1", 1);
        test.RunSql(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'TABLE' WHERE name = 'prefs';"
            "PRAGMA writable_schema = OFF; PRAGMA user_version = 0;");
    };
    const BadFileCase cases[] = {{"garbage bytes", garbage},
                                 {"another program's database", otherSchema},
                                 {"our version but no table", ourVersionWithoutTable},
                                 {"damaged pages", damagedPages},
                                 {"unsupported file format", unsupportedFormat},
                                 {"damaged schema table", damagedSchema}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so what the last one left behind is removed first; otherwise
        // the count of one file further down would be wrong.
        for (const auto& aside : SetAsideFiles()) {
            std::filesystem::remove(aside);
        }
        std::filesystem::remove(File());
        c.make(*this);
        // Kept to prove that the file is moved aside byte for byte, so its data could still be
        // recovered.
        const std::string original = ScratchFolder::Read(File());

        LogCapture log;
        {
            SqlitePreferenceStore store(folder.Path());
            EXPECT_TRUE(store.Persists());
            // Some of the cases had stored key1 before the damage; finding it would mean that the
            // old file was still in use.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 1);
        }
        // The message must contain the path, so that a user can find the file concerned.
        EXPECT_TRUE(log.Contains(LogType::Error, File().string()));
        const auto aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ScratchFolder::Read(aside[0]), original);
        // The new file is kept: the next start reads it without a word.
        const LogCapture nextStart;
        EXPECT_EQ(SqlitePreferenceStore(folder.Path()).GetInt("fresh"), 1);
        EXPECT_EQ(nextStart.Count(LogType::Error), 0);
    }
}

TEST_F(SqlitePreferenceStoreTest, FilesMovedAsideTwiceInOneSecondKeepDistinctNames) {
    for (int i = 0; i < 2; ++i) {
        // The two contents differ, so they are two separate files. If the second took the name of
        // the first it would overwrite it, and only one would be counted.
        folder.Write(SqlitePreferenceStore::kFileName, "not a database, attempt " + std::to_string(i));
        LogCapture log;
        SqlitePreferenceStore store(folder.Path());
    }
    EXPECT_EQ(SetAsideFiles().size(), 2u);
}

// A value that does not read as its kind is reported with its bytes and stays in the file as it is, through
// saves of other keys, until its key is written or deleted.
TEST_F(SqlitePreferenceStoreTest, UndecodableRowIsReportedAndKeptAsStored) {
    {
        SqlitePreferenceStore store(folder.Path());
        store.SetInt("good", 1);
    }
    // The columns are key, kind and value. Kind 7 is unknown to the store, kind 0 is an integer
    // but holds text here, and the last three hold blobs where text belongs. The inner scope above
    // has created the table and closed the store by now.
    RunSql(
        "INSERT INTO prefs VALUES ('wrong kind', 7, 'x'), ('int as text', 0, 'x'), ('blob', 2, x'5B5D'),"
        "('rewritten', 2, x'00'), ('deleted', 2, x'00')");

    {
        LogCapture log;
        SqlitePreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetInt("good"), 1);
        for (const char* key : {"wrong kind", "int as text", "blob"}) {
            // To ordinary callers such a row looks missing, so they get their default; its bytes
            // can be had only through UndecodableValue.
            EXPECT_FALSE(store.HasKey(key)) << key;
            EXPECT_TRUE(log.Contains(LogType::Warning, key)) << key;
        }
        EXPECT_EQ(store.UndecodableValue("wrong kind"), "x");
        // The bytes 5B and 5D are the characters [ and ].
        EXPECT_EQ(store.UndecodableValue("blob"), "[]");
        EXPECT_EQ(store.UndecodableValue("good"), std::nullopt);
        // One bad row must not cost the user the whole file.
        EXPECT_TRUE(SetAsideFiles().empty());

        // Makes the save below really write something, so that it could disturb the unreadable
        // rows if it rewrote the table from the decoded values.
        store.SetInt("good", 2);
        store.SetString("rewritten", "text now");
        store.DeleteKey("deleted");
        EXPECT_EQ(store.UndecodableValue("rewritten"), std::nullopt);
        EXPECT_EQ(store.UndecodableValue("deleted"), std::nullopt);
        store.Save();
    }
    SqlitePreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("good"), 2);
    EXPECT_EQ(reopened.GetString("rewritten"), "text now");
    EXPECT_EQ(reopened.UndecodableValue("deleted"), std::nullopt);
    // The untouched rows must still be there after the save, with the same bytes as before.
    EXPECT_EQ(reopened.UndecodableValue("blob"), "[]");
    EXPECT_EQ(reopened.UndecodableValue("wrong kind"), "x");
}

TEST_F(SqlitePreferenceStoreTest, UnusableFolderLogsAndKeepsValuesForThisRunOnly) {
    // A regular file takes the place of the folder, so no database can be created under that path
    // whatever the user's rights are.
    folder.Write("occupied", "a file where the folder should be");
    LogCapture log;
    SqlitePreferenceStore store(folder / "occupied");
    EXPECT_FALSE(store.Persists());
    EXPECT_TRUE(log.Contains(LogType::Error, "occupied"));
    store.SetInt("still works", 2);
    // There is no file to write to, yet Save must return normally and leave the values in memory
    // as they are.
    store.Save();
    EXPECT_EQ(store.GetInt("still works"), 2);
}

}  // namespace
