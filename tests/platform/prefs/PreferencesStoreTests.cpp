/*
 * Checks the typed key and value preferences in memory, behind the static PlayerPrefs functions
 * and in an SQLite file. Setters change the values a store holds, and Save makes them last; a
 * failed Save keeps the changes pending for the next one. The SQLite tests open a second store on
 * the same path to see what really reached the disk, after a normal close, with a damaged file,
 * under a lock and after a killed process. FillSample and ExpectSample put both kinds of store
 * through the same values.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferencesStore.h"

using namespace platform;

namespace {

void FillSample(IPreferencesStore& store) {
    store.SetInt("level", 42);
    store.SetFloat("rerize_Threshold", 0.01f);
    // The explicit length of 3 keeps the zero byte inside the string; built from the literal alone
    // it would end after "a".
    store.SetString("name", std::string("a\0b", 3));
    // Set and then deleted before any save, so a store that keeps pending changes must let the
    // deletion win.
    store.SetString("gone", "x");
    store.DeleteKey("gone");
}

void ExpectSample(const IPreferencesStore& store) {
    EXPECT_EQ(store.GetInt("level", 0), 42);
    EXPECT_EQ(store.GetFloat("rerize_Threshold", 0), 0.01f);
    EXPECT_EQ(store.GetString("name", ""), std::string("a\0b", 3));
    EXPECT_FALSE(store.HasKey("gone"));
}

}  // namespace

TEST(PreferencesStore, ValuesAreTypedAndDefaultsApply) {
    MemoryPreferencesStore store;
    FillSample(store);
    ExpectSample(store);
    // A key holds one type: reading it as another gives the default; setting another type replaces it.
    EXPECT_EQ(store.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("level", "d"), "d");
    store.SetString("level", "ten");
    // The key now holds a string, so the integer read falls back to 7 and not to the earlier 42.
    EXPECT_EQ(store.GetInt("level", 7), 7);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetInt("missing", 5), 5);
}

TEST(PreferencesStore, FailedSaveIsReportedAndRetried) {
    MemoryPreferencesStore store;
    store.SetInt("a", 1);
    store.SetSaveFails(true);
    EXPECT_FALSE(store.Save());
    store.SetSaveFails(false);
    // No value is set between the two calls, so this save succeeds with the change left over from
    // the failed one.
    EXPECT_TRUE(store.Save());
    // The failed attempt is not counted.
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_TRUE(store.Save());  // nothing pending: no write
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST(PlayerPrefs, ResetInstallsAnEmptyMemoryStore) {
    PlayerPrefs::ResetForTests();
    PlayerPrefs::SetInt("Disable1v1", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Disable1v1"), 1);
    // The default is returned because the key was never set.
    EXPECT_EQ(PlayerPrefs::GetFloat("rerize_Threshold", 0.01f), 0.01f);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("Disable1v1"));
}

// Gives each test its own temporary folder. File() always names the same path within it, so
// building another store on File() stands for restarting the program.
class SqlitePreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_Folder / "preferences.sqlite"; }
    TempFolder m_Folder;
};

TEST_F(SqlitePreferencesTest, SavedValuesSurviveReopeningAndUnsavedOnesDoNot) {
    {
        // The inner scope closes this store before the next one opens the file.
        SqlitePreferencesStore store(File());
        ASSERT_TRUE(store.IsOpen());
        FillSample(store);
        ASSERT_TRUE(store.Save());
        // Set after the last Save and then dropped: closing a store does not save.
        store.SetInt("unsaved", 1);
    }
    {
        SqlitePreferencesStore store(File());
        ExpectSample(store);
        EXPECT_FALSE(store.HasKey("unsaved"));
        // The clearing and the new value go into the same save, so after reopening "after" is
        // there and the old keys are not.
        store.DeleteAll();
        store.SetInt("after", 2);
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferencesStore store(File());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("after", 0), 2);
}

// The moved-aside copies beside the store, by content.
std::multiset<std::string> AsideContents(const std::filesystem::path& folder) {
    // A multiset keeps equal contents apart, so a copy that appears twice would show up in a
    // comparison.
    std::multiset<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The live database lacks this suffix and is passed over.
        if (!entry.path().filename().string().starts_with("preferences.sqlite.damaged-")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        contents.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return contents;
}

// Anything non-empty that is not a database is damaged: it is moved aside with one error and an empty
// store starts that saves again.
TEST_F(SqlitePreferencesTest, DamagedFileIsMovedAsideAndReported) {
    // The samples are a full page of junk, two files shorter than the 16-byte SQLite header, and
    // one that has the right first 15 characters but 0x7f where the header ends in a zero byte.
    // The last shows that a similar start is not enough.
    for (const std::string& damaged : {std::string(4096, 'x'), std::string("x"), std::string(15, '\0'),
                                       std::string("SQLite format 3") + std::string(200, '\x7f')}) {
        SCOPED_TRACE(damaged.size());
        {
            std::ofstream out(File(), std::ios::binary);
            out << damaged;
        }
        {
            engine::ScopedLogCapture log;
            SqlitePreferencesStore store(File());
            EXPECT_TRUE(store.IsOpen());
            EXPECT_FALSE(store.HasKey("level"));
            EXPECT_TRUE(log->ContainsText("is damaged; moved to"));
            // The error about the move is the only entry; creating the replacement store logs
            // nothing more.
            EXPECT_EQ(log->Entries().size(), 1u);
            store.SetInt("level", 3);
            EXPECT_TRUE(store.Save());
        }
        // Reads through a new store after the one above has closed, so the value must come from
        // the replacement file on disk.
        EXPECT_EQ(SqlitePreferencesStore(File()).GetInt("level", 0), 3);
        EXPECT_EQ(AsideContents(m_Folder.path()).count(damaged), 1u);
        std::filesystem::remove(File());
    }
}

// Damaged files found within one second each keep their own copy.
TEST_F(SqlitePreferencesTest, DamagedCopiesNeverOverwriteEachOther) {
    for (const char* damaged : {"first", "second", "third"}) {
        {
            std::ofstream out(File(), std::ios::binary);
            out << damaged;
        }
        // Opening is enough to move the file aside; nothing is set or saved.
        SqlitePreferencesStore store(File());
    }
    EXPECT_EQ(AsideContents(m_Folder.path()), (std::multiset<std::string>{"first", "second", "third"}));
}

TEST_F(SqlitePreferencesTest, EmptyFileIsAnEmptyStore) {
    // A file of zero bytes is a valid empty database to SQLite, so unlike other unreadable content
    // it is neither reported nor moved.
    std::ofstream(File(), std::ios::binary).close();
    engine::ScopedLogCapture log;
    SqlitePreferencesStore store(File());
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_TRUE(AsideContents(m_Folder.path()).empty());
}

TEST_F(SqlitePreferencesTest, WriteBlockedByAnotherProcessIsReportedAndKeptPending) {
    SqlitePreferencesStore store(File());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // A second connection plays the other process. Its exclusive transaction holds the file lock
    // until the rollback, so the store cannot write in between.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("level", 9);
    {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log->ContainsText("Preferences: save failed"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // SetInt is not called again; the 9 must still be pending from the blocked save.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SqlitePreferencesStore(File()).GetInt("level", 0), 9);
}

// A child process saves generation after generation of many keys and is killed right after it
// announces a save; the file must then hold one whole generation, never a mix.
TEST_F(SqlitePreferencesTest, SaveKilledMidwayLeavesOldOrNewValues) {
    // With this many keys in one generation, a save that is not a single transaction would be
    // likely to leave a mix.
    constexpr int kKeys = 400;
    for (int killAfter : {2, 3, 5, 8}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // The store is opened after the fork because an SQLite connection must not be carried
            // across one.
            SqlitePreferencesStore store(File());
            for (int generation = 1;; ++generation) {
                for (int i = 0; i < kKeys; ++i) store.SetInt("k" + std::to_string(i), generation);
                store.SetString("tag", "gen" + std::to_string(generation));
                // The number is announced before its save, so seeing n means that save n-1 has
                // finished and save n is about to run or already running. _exit ends the child
                // without running the test framework's exit code a second time.
                if (write(fds[1], &generation, sizeof generation) != sizeof generation) _exit(1);
                if (!store.Save()) _exit(2);
            }
        }
        // The parent must give up its write end, or the draining loop below would never see the
        // end of the pipe and would block.
        close(fds[1]);
        int announced = 0;
        while (announced < killAfter) {
            ASSERT_EQ(read(fds[0], &announced, sizeof announced), static_cast<ssize_t>(sizeof announced));
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before draining: once the child is gone, nothing more can enter the pipe
        // and its hold on the database file has ended.
        waitpid(child, &status, 0);
        // On a busy machine the child may have gone on past the announcement read last: the last one in
        // the pipe names the save the kill interrupted.
        for (int later = 0; read(fds[0], &later, sizeof later) == static_cast<ssize_t>(sizeof later);) announced = later;
        close(fds[0]);
        // Makes sure that the kill ended the child, and not one of its own _exit calls after a
        // failed write or save.
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePreferencesStore store(File());
        const int kept = store.GetInt("k0", -1);
        // If the last announcement was 5, a kill before the commit leaves 4 and one after it
        // leaves 5. The parent waits for at least 2, so one full generation is always on disk.
        EXPECT_TRUE(kept == announced || kept == announced - 1) << "kept " << kept << " of " << announced;
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), kept) << i;
        EXPECT_EQ(store.GetString("tag", ""), "gen" + std::to_string(kept));
        // Each child counts from 1 again, so values left from this round could pass for those of
        // the next.
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
}
