/*
 * Checks that a player save is all or nothing when the process dies while writing. Each round
 * forks a child that keeps saving into one SQLite file and sends a byte down a pipe after each
 * save; the parent waits for a few bytes, kills the child, opens the file and compares the
 * members. They all derive from one counter, which carries on between rounds through the file
 * itself.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/TempFolder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "state/DataSystem/PersistentDataUtilities.h"
#include "state/support/StateFixture.h"

namespace {

class PlayerSaveKillTest : public StateFixture {
protected:
    // Every member this test writes, made from one counter, so a torn save shows as a mismatch.
    static std::string NameFor(int32_t counter) {
        // Whole pieces are added until 16000 is reached, so the length can end slightly above:
        // counter 12 gives 5334 pieces of "12-", 16002 characters.
        std::string name;
        while (name.size() < 16000) name += std::to_string(counter) + "-";
        return name;
    }

    // The child: saves the player data in a loop, one byte down the pipe after each save.
    [[noreturn]] void SaveForever(const std::filesystem::path& file, int pipe) {
        // The store is opened after the fork, because an SQLite connection must not be carried
        // across one.
        platform::PlayerPrefs::SetStore(std::make_unique<platform::SqlitePreferencesStore>(file));
        player->OnEnable();
        player->LoadData();
        auto& record = *player->Data();
        for (int32_t counter = record.GamePlayData()->Level() + 1;; ++counter) {
            record.GamePlayData()->SetLevel(counter);
            record.StreetRacingData()->Level = counter;
            record.GameInfoData()->SetUserName(NameFor(counter));
            finance->GetFinanceElement(state::FinanceType::Cash)->SetValue(state::SafeInt(counter));
            player->SaveData();
            const char done = 1;
            if (write(pipe, &done, 1) != 1) _exit(1);
        }
    }
};

TEST_F(PlayerSaveKillTest, EveryReopenAfterAKillReadsAWholeSave) {
    TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    std::mt19937 random(20251226);
    int32_t lastRead = 0;
    for (int round = 0; round < 25; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(file, fds[1]);
        }
        // With the parent's copy of the write end closed, read returns 0 once the child is gone;
        // otherwise the loop below could wait for ever.
        close(fds[1]);
        const int wanted = std::uniform_int_distribution<int>(1, 4)(random);
        int reported = 0;
        char byte;
        while (reported < wanted && read(fds[0], &byte, 1) == 1) ++reported;
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it has stopped writing before the parent opens the file.
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_EQ(reported, wanted) << "the child stopped saving in round " << round;

        platform::PlayerPrefs::SetStore(std::make_unique<platform::SqlitePreferencesStore>(file));
        const auto saved = state::PersistentDataUtilities::Load<state::PlayerData>(state::FileSystemMode::NORMAL,
                                                                                   kPlayerKey);
        platform::PlayerPrefs::SetStore(std::make_unique<platform::MemoryPreferencesStore>());
        ASSERT_TRUE(saved) << "round " << round;
        const int32_t counter = saved->GamePlayData()->Level();
        // The child starts at the stored level plus one: with lastRead 10 and 3 reported saves, 11
        // to 13 were written, so at least 13 is expected. A further save may have finished before
        // the kill.
        EXPECT_GE(counter, lastRead + wanted) << "round " << round;
        EXPECT_EQ(saved->StreetRacingData()->Level, counter) << "round " << round;
        EXPECT_EQ(saved->Cash(), counter) << "round " << round;
        EXPECT_EQ(saved->GameInfoData()->UserName(), NameFor(counter)) << "round " << round;
        lastRead = counter;
    }
}

}  // namespace
