/*
 * Checks how the mode registry makes, shares, keeps and releases the logic object of a game mode.
 * A test changes the current mode, asks for its logic and lets frames pass, while a callback
 * records what was answered. Logics come from catalogue templates, and a simulated failure on a
 * key sends the registry to its default mode. The current mode is static and not tied to one
 * registry; an engine reset puts it back to Normal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "race/support/ModeRig.h"
#include "support/EngineFixture.h"

using namespace engine;
using race::GamePlayMode;

namespace {

// The reason given here turns up in brackets in the registry's log message, which lets a test tell
// its own failure from another.
LoadSimulation Failing(const char* why) {
    LoadSimulation simulation;
    simulation.failure = why;
    return simulation;
}

// What one load answered.
struct Answer {
    race::BaseGamePlayLogic* logic = nullptr;
    bool isCreate = false;
    int calls = 0;
};

class GamePlayModeManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterLogicTemplates();
        registry = MakeRegistry();
    }
    void TearDown() override {
        // The catalogue is reached through a static call and not owned by the fixture, so entries
        // a test swapped in are removed before the next test registers its own.
        Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }

    // The answer is captured by reference, so it must outlive the load. Counting calls reveals a
    // missing answer as well as a repeated one.
    race::OnLogicLoadCompleted Into(Answer& answer) {
        return [&answer](race::BaseGamePlayLogic* logic, bool isCreate) {
            answer.logic = logic;
            answer.isCreate = isCreate;
            ++answer.calls;
        };
    }
    // The load has to answer within these four frames, because the callback writes into a local.
    // They also cover a failed load followed by the load of the default mode.
    Answer Load(GamePlayMode mode) {
        registry->ChangeToMode(mode);
        Answer answer;
        registry->LoadLogic(Into(answer));
        Frames(4);
        return answer;
    }
    static std::string NameOf(const race::BaseGamePlayLogic* logic) {
        return logic ? logic->gameObject()->name() : "none";
    }
    // Inactive objects are counted too, so a logic that was only switched off instead of destroyed
    // would still show up.
    static size_t LiveLogics() { return GameObject::FindObjectsOfType<CountedLogic>(true).size(); }

    race::GamePlayModeManagerSO* registry = nullptr;
};

TEST_F(GamePlayModeManagerTest, EachLogicIsMadeOnceAndOnlyTheDefaultOneOutlivesAModeChange) {
    ScopedLogCapture log;
    const Answer normal = Load(GamePlayMode::Normal);
    EXPECT_EQ(NameOf(normal.logic), kNormalLogic);
    EXPECT_TRUE(normal.isCreate);

    const Answer nitro = Load(GamePlayMode::NitroBoost);
    EXPECT_EQ(NameOf(nitro.logic), kNitroLogic);
    EXPECT_TRUE(nitro.isCreate);
    EXPECT_EQ(LiveLogics(), 2u);

    const Answer street = Load(GamePlayMode::StreetRacing);
    EXPECT_EQ(NameOf(street.logic), kStreetLogic);
    EXPECT_TRUE(log->Contains(LogType::Log, "<color=green>Game Mode:</color> Release Instance NitroBoost"));
    // NitroBoost went as StreetRacing came, so Normal and StreetRacing are the two left.
    EXPECT_EQ(LiveLogics(), 2u);
    EXPECT_EQ(registry->GetCurrentLogic(), street.logic);

    const Answer back = Load(GamePlayMode::Normal);
    EXPECT_EQ(back.logic, normal.logic);
    EXPECT_FALSE(back.isCreate);
    EXPECT_TRUE(log->Contains(LogType::Log, "<color=green>Game Mode:</color> Release Instance StreetRacing"));
    EXPECT_FALSE(log->ContainsText("Release Instance Normal"));
    EXPECT_EQ(LiveLogics(), 1u);
    EXPECT_EQ(registry->GetCurrentLogic(), normal.logic);

    EXPECT_EQ(Load(GamePlayMode::Normal).logic, normal.logic);
    // Five loads made three logics: one for each mode, and none for the two returns to Normal.
    EXPECT_EQ(CountedLogic::made, 3);
}

TEST_F(GamePlayModeManagerTest, LoadsAskedForWhileTheLogicIsBeingMadeShareIt) {
    registry->ChangeToMode(GamePlayMode::NitroBoost);
    Answer first, second;
    registry->LoadLogic(Into(first));
    // No frame passes between the two requests, so the second arrives while the first is still
    // pending.
    registry->LoadLogic(Into(second));
    Frames(4);
    EXPECT_EQ(CountedLogic::made, 1);
    ASSERT_NE(first.logic, nullptr);
    EXPECT_EQ(second.logic, first.logic);
    EXPECT_TRUE(first.isCreate);
    // Only one of the sharing requests is told that the logic is new, so set-up tied to that flag
    // runs once.
    EXPECT_FALSE(second.isCreate);
    EXPECT_EQ(first.calls + second.calls, 2);
}

TEST_F(GamePlayModeManagerTest, AFailedLogicFallsBackToTheDefaultModeWhichBecomesCurrent) {
    ScopedLogCapture log;
    Addressables::Simulate(kNitroLogic, Failing("no such template"));
    const Answer answer = Load(GamePlayMode::NitroBoost);
    EXPECT_EQ(NameOf(answer.logic), kNormalLogic);
    // One request gets one answer although two loads ran for it. The flag is true because Normal
    // had not been made before the fallback.
    EXPECT_TRUE(answer.isCreate);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(race::GamePlayModeManagerSO::currentMode(), GamePlayMode::Normal);
    EXPECT_TRUE(registry->IsDefaultMode());
    EXPECT_TRUE(log->ContainsText("Could not load the NitroBoost logic (no such template)"));
    EXPECT_EQ(LiveLogics(), 1u);
}

TEST_F(GamePlayModeManagerTest, ATemplateWithoutALogicCountsAsAFailureAndLeavesNothingBehind) {
    // This template loads without error but yields an object with no logic on it, so the failure
    // only appears after the instance exists and that instance has to be removed again.
    Addressables::Catalog().AddTemplate(kStreetLogic, Prefab{"Empty", [](GameObject&) {}});
    const Answer answer = Load(GamePlayMode::StreetRacing);
    EXPECT_EQ(NameOf(answer.logic), kNormalLogic);
    EXPECT_EQ(GameObject::Find("Empty"), nullptr);
}

TEST_F(GamePlayModeManagerTest, AFailedDefaultLogicIsLoggedAndAnsweredWithNone) {
    ScopedLogCapture log;
    Addressables::Simulate(kNormalLogic, Failing("broken"));
    // The first pass asks for the default directly; the second reaches it through the failure of
    // NitroBoost. The simulated failure of Normal stays in force for both.
    for (const GamePlayMode mode : {GamePlayMode::Normal, GamePlayMode::NitroBoost}) {
        if (mode == GamePlayMode::NitroBoost) Addressables::Simulate(kNitroLogic, Failing("broken"));
        // Without this the message from the first pass would satisfy the check in the second.
        log->Clear();
        const Answer answer = Load(mode);
        EXPECT_EQ(answer.logic, nullptr);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_TRUE(log->ContainsText("Could not load the default Normal logic (broken)"));
        EXPECT_EQ(race::GamePlayModeManagerSO::currentMode(), GamePlayMode::Normal);
    }
    EXPECT_EQ(LiveLogics(), 0u);
}

TEST_F(GamePlayModeManagerTest, TheDefaultIsTheLastFlaggedEntryElseTheFirst) {
    struct Case {
        std::vector<bool> flags;
        int32_t defaultIndex;
    };
    // Flags at 0 and 2 give 2, since a later flag replaces an earlier one. An empty list also
    // gives 0, so the index alone does not prove that an entry exists.
    for (const Case& c : {Case{{false, true, false}, 1}, Case{{true, false, true}, 2},
                          Case{{false, false, false}, 0}, Case{{}, 0}}) {
        race::GamePlayModeManagerSO modes;
        for (size_t i = 0; i < c.flags.size(); ++i) {
            race::GamePlayLogicData& entry = modes.inGameMode.emplace_back();
            entry.mode = static_cast<GamePlayMode>(i);
            entry.isDefault = c.flags[i];
        }
        // The index is worked out here from the entries, so they have to be filled in first.
        modes.OnEnable();
        EXPECT_EQ(modes.defaultIndex, c.defaultIndex);
    }
}

TEST_F(GamePlayModeManagerTest, ModeQueriesFollowTheDefaultEntry) {
    registry = MakeRegistry(GamePlayMode::StreetRacing);
    EXPECT_TRUE(registry->IsMode(GamePlayMode::Normal));  // every run starts in Normal
    EXPECT_FALSE(registry->IsDefaultMode());
    registry->ChangeToDefaultMode();
    EXPECT_TRUE(registry->IsMode(GamePlayMode::StreetRacing));
    EXPECT_TRUE(registry->IsDefaultMode());
    // Changing the mode loads nothing: there is no current logic until LoadLogic has been asked.
    EXPECT_EQ(registry->GetCurrentLogic(), nullptr);

    // The reset goes to Normal, not to this registry's default, which is StreetRacing.
    Engine::Reset(std::make_unique<ManualClock>());
    EXPECT_EQ(race::GamePlayModeManagerSO::currentMode(), GamePlayMode::Normal);
}

}  // namespace
