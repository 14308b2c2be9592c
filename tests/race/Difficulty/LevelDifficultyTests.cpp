/*
 * Checks how results, boosters and car changes move the difficulty step, and how packed numbers
 * turn into the brains of seven AI slots. Normal races keep a step into m_NormalData and two
 * ratios for drawing a profile; nitro races keep an AI level per heat that grows with restarts and
 * retries. A normal race runs in the order start, optional booster, completed. Slots that a set
 * does not fill keep the brain they had, which several tests use to tell where a value came from.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "support/EngineFixture.h"

using namespace race;

namespace {

// Nine brains, eight packed sets (step i: every slot brain i + 1), three level and two nitro profiles,
// and one nitro row whose sets name brains 1 to 4 by AI level.
class LevelDifficultyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(11);
        for (size_t i = 0; i < brains.size(); ++i)
            brains[i] = engine::AssetDatabase::Create<SimpleAIIntelligenceSO>("Brain" + std::to_string(i + 1));
        for (size_t i = 0; i < profiles.size(); ++i)
            profiles[i] = engine::AssetDatabase::Create<GameProgressData>("Profile" + std::to_string(i));
        auto asset = std::make_unique<LevelDifficultySO>("LevelDifficulty");
        difficulty = asset.get();
        difficulty->m_TotalAI.assign(brains.begin(), brains.end());
        for (int64_t step = 1; step <= 8; ++step) difficulty->m_NormalData.push_back(AllSlots(step));
        difficulty->m_ProgressData = {profiles[0], profiles[1], profiles[2]};
        difficulty->m_NitroProgressData = {profiles[3], profiles[4]};
        difficulty->bossAI = {brains[8]};
        difficulty->m_NitroData = {NitroLevelData{{AllSlots(1), AllSlots(2), AllSlots(3), AllSlots(4)}}};
        // Adding enables the asset, which picks the starting step from the number of sets and
        // fills the slots, so the data has to be in place first. The database owns the asset from
        // here on; difficulty is a plain pointer into it.
        engine::AssetDatabase::Add(std::move(asset));
    }
    // A packed set naming one brain in all seven slots.
    static int64_t AllSlots(int64_t brain) {
        // Brain 5 gives 5050505050505, too large for 32 bits. The top group loses its leading
        // zero, which makes no difference when unpacking from the low end.
        int64_t packed = 0;
        for (int i = 0; i < 7; ++i) packed = packed * 100 + brain;
        return packed;
    }
    // This counts a running level-up discount; the field m_NormalIndex holds the step without it.
    int32_t Step() const { return difficulty->m_CurrentNormalIndex(); }
    void Results(std::initializer_list<int32_t> ranks, bool booster = false) {
        for (int32_t rank : ranks) {
            difficulty->StartNormalRace();
            if (booster) difficulty->UseBooster();
            difficulty->CompletedNormalLevel(rank);
        }
    }

    std::array<SimpleAIIntelligenceSO*, 9> brains{};
    std::array<GameProgressData*, 5> profiles{};
    LevelDifficultySO* difficulty = nullptr;
};

}  // namespace

TEST_F(LevelDifficultyTest, EnablingStartsInTheMiddleAndInstallsTheDevHook) {
    EXPECT_EQ(Step(), 4);
    // Step 4 is the fifth set, so even the last slot holds brain 5, at index 4.
    EXPECT_EQ(difficulty->m_Current[6], brains[4]);
    EXPECT_EQ(state::LevelDifficultyHook::Get(), difficulty);
    state::LevelDifficultyHook::Get()->ResetNormalIndex();
    EXPECT_EQ(Step(), 3);
    // The database owned the asset, so difficulty must not be used after this call.
    engine::AssetDatabase::Clear();
    EXPECT_EQ(state::LevelDifficultyHook::Get(), nullptr);
}

TEST_F(LevelDifficultyTest, UnpacksTwoDigitGroupsFromTheLowEnd) {
    // Splits into 3, 02 and 01: the lowest group fills slot 0, and slots 3 to 6 get nothing.
    difficulty->m_NormalData = {30201};
    difficulty->ResetNormalIndex();
    const std::vector<AIIntelligenceSO*>& set = difficulty->CurrentNormalAI();
    EXPECT_EQ(set[0], brains[0]);
    EXPECT_EQ(set[1], brains[1]);
    EXPECT_EQ(set[2], brains[2]);
    EXPECT_EQ(set[3], brains[4]);  // beyond the last group: the previous set's
}

TEST_F(LevelDifficultyTest, AGroupNamingNoBrainIsLoggedAndKeepsItsSlot) {
    for (const int64_t packed : {int64_t{10003}, int64_t{1203}}) {  // group 00; group 12 of 9 brains
        // Puts brain 5 into all seven slots first, a known value to find again in the slot that is
        // refused.
        difficulty->m_NormalData = {AllSlots(5)};
        difficulty->CurrentNormalAI();
        difficulty->m_NormalData = {packed};
        // The group 03 gives slot 0 brain 3 in both numbers, while slot 1 meets 00 or 12 and keeps
        // brain 5. Opening the capture here leaves the preparation out of the count.
        engine::ScopedLogCapture log;
        const std::vector<AIIntelligenceSO*>& set = difficulty->CurrentNormalAI();
        EXPECT_EQ(set[0], brains[2]) << packed;
        EXPECT_EQ(set[1], brains[4]) << packed;
        EXPECT_EQ(log->Count(engine::LogType::Error), 1u) << packed;
    }
}

TEST_F(LevelDifficultyTest, StepMovesWithStreaks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, bool>> races;  // rank, booster used
        int32_t step;
    };
    // From step 4, a second win in a row adds 2, or 1 with a booster. A third rank of 4 or worse
    // in a row takes 1, or 2 with a booster. Eight sets end at index 7, where further wins stop.
    const std::vector<Case> cases = {
        {"two wins", {{1, false}, {1, false}}, 6},
        {"two wins, booster in the second", {{1, false}, {1, true}}, 5},
        {"three out of the top", {{4, false}, {5, false}, {8, false}}, 3},
        {"three out of the top, booster in the third", {{4, false}, {6, false}, {4, true}}, 2},
        {"a 2nd place breaks the win streak", {{1, false}, {2, false}, {1, false}}, 4},
        {"a 3rd place breaks the losing streak", {{4, false}, {4, false}, {3, false}, {4, false}}, 4},
        {"four wins", {{1, false}, {1, false}, {1, false}, {1, false}}, 7},
        {"five wins stop at the last step", {{1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}}, 7},
    };
    for (const Case& c : cases) {
        // OnEnable puts the step back to 4; the counters are cleared by hand so that no streak
        // passes into the next case.
        difficulty->OnEnable();
        difficulty->m_Top1Count = difficulty->m_OutTopCount = 0;
        for (const auto& [rank, booster] : c.races) Results({rank}, booster);
        EXPECT_EQ(Step(), c.step) << c.name;
    }
}

TEST_F(LevelDifficultyTest, RatiosFollowTheResultsAndReset) {
    // From 0.5 and 0.3, rank 4 moves the two ratios by −0.2 and +0.1. The later ranks move them by
    // +0.1 and −0.05 (1st), −0.1 and −0.1 (6th), −0.05 and +0.1 (2nd).
    Results({4});
    EXPECT_NEAR(difficulty->m_NormalRatio, 0.3f, 1e-5f);
    EXPECT_NEAR(difficulty->m_Normal1Ratio, 0.4f, 1e-5f);
    Results({1});
    EXPECT_NEAR(difficulty->m_NormalRatio, 0.4f, 1e-5f);
    EXPECT_NEAR(difficulty->m_Normal1Ratio, 0.35f, 1e-5f);
    Results({6});
    EXPECT_NEAR(difficulty->m_NormalRatio, 0.3f, 1e-5f);
    EXPECT_NEAR(difficulty->m_Normal1Ratio, 0.25f, 1e-5f);
    Results({2});
    EXPECT_NEAR(difficulty->m_NormalRatio, 0.25f, 1e-5f);
    EXPECT_NEAR(difficulty->m_Normal1Ratio, 0.35f, 1e-5f);

    difficulty->m_NormalRatio = 1.0f;
    Results({1});  // out of bounds: back to the start, the rank not applied
    EXPECT_FLOAT_EQ(difficulty->m_NormalRatio, 0.5f);
    EXPECT_FLOAT_EQ(difficulty->m_Normal1Ratio, 0.3f);
    difficulty->m_NormalRatio = difficulty->m_Normal1Ratio = -0.1f;  // profile 2 certain
    Results({3});
    EXPECT_FLOAT_EQ(difficulty->m_NormalRatio, 0.5f);

    // Shares of 0 and 1 leave one possible outcome, so the result does not depend on the random
    // draw.
    difficulty->m_NormalRatio = 0.0f;
    difficulty->m_Normal1Ratio = 1.0f;
    EXPECT_EQ(difficulty->CurrentNormalProgress(), profiles[1]);
}

TEST_F(LevelDifficultyTest, LevelUpEasesForTwoCompletedLevels) {
    // The discount takes 2 from step 4. A 2nd place moves no streak, so the return to 4 comes from
    // the discount running out.
    difficulty->LevelUpCar();
    EXPECT_EQ(Step(), 2);
    Results({2});
    EXPECT_EQ(Step(), 2);
    Results({2});
    EXPECT_EQ(Step(), 4);
}

TEST_F(LevelDifficultyTest, UpgradeEasesOncePerRaceAfterAPoorResult) {
    Results({3});
    difficulty->StartNormalRace();
    // After a 3rd place the first call lowers the step from 4 to 3; the second one in the same
    // race changes nothing.
    difficulty->UpgradeCar();
    difficulty->UpgradeCar();
    EXPECT_EQ(Step(), 3);
    // A 2nd place earns no easing, or the step would drop to 2. The 3 also shows that an upgrade's
    // easing outlasts its race.
    Results({2});
    difficulty->StartNormalRace();
    difficulty->UpgradeCar();
    EXPECT_EQ(Step(), 3);
}

TEST_F(LevelDifficultyTest, StepChangesStayWithinTheSets) {
    difficulty->ChangeNormalIndex(-10);
    EXPECT_EQ(Step(), 0);
    difficulty->ByCar();
    EXPECT_EQ(difficulty->m_NormalIndex, 0);
    // Taking 2 from step 0 is held at 0 instead of going negative.
    difficulty->LevelUpCar();
    EXPECT_EQ(Step(), 0);
    difficulty->ChangeNormalIndex(20);
    // Step() would give 5 here, so the stored field is compared to see the limit of 7. Set index 5
    // then names brain 6.
    EXPECT_EQ(difficulty->m_NormalIndex, 7);
    EXPECT_EQ(difficulty->CurrentNormalAI()[0], brains[5]);  // 7 − 2 while the level-up lasts
}

TEST_F(LevelDifficultyTest, WithoutSetsOrBossesNothingBreaks) {
    difficulty->m_NormalData.clear();
    difficulty->bossAI.clear();
    engine::ScopedLogCapture log;
    difficulty->OnEnable();
    // Without sets the last index would be −1, so the limit has to settle on 0.
    difficulty->ChangeNormalIndex(3);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(difficulty->CurrentNormalAI().size(), 7u);
    EXPECT_TRUE(difficulty->CurrentKnockOutAI().empty());
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
}

TEST_F(LevelDifficultyTest, KnockOutGivesOneBoss) {
    const std::vector<AIIntelligenceSO*> boss = difficulty->CurrentKnockOutAI();
    // One boss in the list leaves a single outcome for the pick. The assertion also ends the test
    // before an empty vector is indexed.
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0], brains[8]);
}

TEST_F(LevelDifficultyTest, NitroRestartsRaiseEveryHeatsLevel) {
    // The first start is a play; starting the same level and heat again is a restart. The AI level
    // then rises at restarts 3, 5 and 6 and ends at 3, the last of the four sets.
    difficulty->StartNitroRace(0, 0);
    const std::vector<int32_t> levelAfterRestart = {0, 0, 1, 1, 2, 3, 3};  // restarts 1 to 7
    for (size_t i = 0; i < levelAfterRestart.size(); ++i) {
        difficulty->StartNitroRace(0, 0);
        EXPECT_EQ(difficulty->m_CurrentAILevel[0], levelAfterRestart[i]) << "restart " << i + 1;
        // Heat 3 has not been played, yet its level rises together with that of heat 0.
        EXPECT_EQ(difficulty->m_CurrentAILevel[3], levelAfterRestart[i]) << "restart " << i + 1;
    }
    EXPECT_EQ(difficulty->CurrentNitroLevel(0)[0], brains[3]);
}

TEST_F(LevelDifficultyTest, NitroRetriesRaiseTheirHeatOnEvenCounts) {
    difficulty->StartNitroRace(2, 0);
    difficulty->StartNitroRace(2, 1);  // a new heat: not a retry
    EXPECT_EQ(difficulty->m_CurrentAILevel[1], 0);
    difficulty->StartNitroRace(2, 1);  // retry 0
    EXPECT_EQ(difficulty->m_CurrentAILevel[1], 1);
    difficulty->StartNitroRace(2, 1);  // retry 1
    EXPECT_EQ(difficulty->m_CurrentAILevel[1], 1);
    difficulty->StartNitroRace(2, 1);  // retry 2
    EXPECT_EQ(difficulty->m_CurrentAILevel[1], 2);
    EXPECT_EQ(difficulty->m_CurrentAILevel[0], 0);
    // The level comes from the heat being played, not from the row: heat 1 is at level 2, which
    // picks the third set. Heat 0 at level 0 would have given brain 1.
    EXPECT_EQ(difficulty->CurrentNitroLevel(0)[0], brains[2]);

    difficulty->StartNitroRace(3, 1);  // a new tournament level starts over
    EXPECT_EQ(difficulty->m_CurrentAILevel[1], 0);
    EXPECT_EQ(difficulty->m_TimeWatchAdsNitroLevel, -1);
    EXPECT_EQ(difficulty->m_TimePlayLevelNitro[1], 1);
}

TEST_F(LevelDifficultyTest, NitroRowsThatDoNotExistAreLogged) {
    difficulty->StartNitroRace(0, 0);
    // Fills the slots with brain 1 before the capture opens; both failing lookups below must still
    // answer with it.
    difficulty->CurrentNitroLevel(0);
    engine::ScopedLogCapture log;
    EXPECT_EQ(difficulty->CurrentNitroLevel(5)[0], brains[0]);
    difficulty->m_NitroData[0].level.resize(1);
    // The row exists but holds one set now, so level 2 points past its end.
    difficulty->m_CurrentAILevel[0] = 2;
    EXPECT_EQ(difficulty->CurrentNitroLevel(0)[0], brains[0]);
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
}

TEST_F(LevelDifficultyTest, NitroProfileRatioOverPlays) {
    // The ratio is the share of the first nitro profile: 1 makes profiles[3] certain and 0 makes
    // profiles[4] certain. In between the profile depends on the draw, so just the ratio is
    // compared.
    const std::vector<float> ratios = {1.0f, 0.7f, 0.7f, 0.2f, 0.2f, 0.0f, 0.8f};
    EXPECT_EQ(difficulty->StartNitroRace(1, 0), profiles[3]);
    EXPECT_FLOAT_EQ(difficulty->m_NormalNitroRatio, ratios[0]);
    for (size_t play = 1; play < ratios.size(); ++play) {
        GameProgressData* profile = difficulty->NitroProgress();
        EXPECT_NEAR(difficulty->m_NormalNitroRatio, ratios[play], 1e-5f) << "play " << play + 1;
        if (play == 5) {
            EXPECT_EQ(profile, profiles[4]);
        }
    }
}
