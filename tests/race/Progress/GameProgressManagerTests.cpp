/*
 * Places eight cars by distance on a 2000 m track and checks what the progress manager derives
 * from them: the player's progress, the ranking, checkpoint events and the nitro handed to
 * computer cars. StartRace() enables the manager and arms the checkpoints and the nitro pressure
 * anew, with the mode set beforehand. Tests move the cars with PlayerAt() and then call
 * NextUpdate(), because progress and events come out on every fifth frame. CompletedRace()
 * switches the manager off again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Progress/GameProgressData.h"
#include "race/Progress/GameProgressManager.h"
#include "race/support/ActorRig.h"
#include "race/support/ModeRig.h"
#include "services/support/CatalogueFixture.h"

namespace {

using race::GamePlayMode;

constexpr float kTrack = 2000.0f;  // metres of race
constexpr float kStart = 100.0f;   // the start on the progress scale

class GameProgressManagerTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // A fixed seed makes the random draws behind nitro repeat from run to run.
        engine::Random::InitState(7);
        registry = MakeRegistry();
        registry->OnEnable();
        profile = engine::AssetDatabase::Create<race::GameProgressData>("Profile");
        reminder = engine::AssetDatabase::Create<core::BoolEventChannelSO>("RemindNitro");
        reminder->OnEventRaised.Add([this](bool on) { reminders.push_back(on); });
        rig.Build();
        progress =
            engine::GameObject::Create("GameProgressManager")->AddComponent<race::GameProgressManager>();
        progress->_modeManager = registry;
        progress->m_CarActorManager = rig.manager;
        progress->m_RemindNitroChannel = reminder;
        progress->onProgressUpdate.Add([this](float p) { updates.push_back(p); });
        // Everyone on the start line means progress 0: kStart is subtracted before dividing by the
        // track length.
        for (size_t i = 0; i < ActorRig::kCount; ++i) rig.SetDistance(i, kStart);
    }
    void TearDown() override {
        registry->ChangeToDefaultMode();
        CatalogueFixture::TearDown();
    }

    // The player at this share of the race, the computer cars just behind it.
    void PlayerAt(float share, bool leading = true) {
        // A share of 0.7 is 100 + 0.7 * 2000 = 1500 m. Car i then stands i metres behind, at 1499,
        // 1498 and so on, or i metres ahead when leading is false, which puts every computer car
        // in front of the player.
        const float player = kStart + share * kTrack;
        rig.SetDistance(0, player);
        for (size_t i = 1; i < ActorRig::kCount; ++i)
            rig.SetDistance(i, player + (leading ? -1.0f : 1.0f) * static_cast<float>(i));
    }
    // Runs frames up to and including the next update frame.
    void NextUpdate() {
        const size_t before = updates.size();
        // Ten frames hold two update frames, so an active manager is caught in time; a disabled
        // one lets the loop run out with no error.
        for (int i = 0; i < 10 && updates.size() == before; ++i) Frame();
    }
    std::vector<std::string> CheckPoints() const {
        // 18 is the length of "check_point_index=", which leaves the index text, in sending order.
        std::vector<std::string> sent;
        for (const Event& event : Events())
            for (const std::string& parameter : event)
                if (parameter.rfind("check_point_index=", 0) == 0) sent.push_back(parameter.substr(18));
        return sent;
    }
    size_t OnNitro() const {
        return static_cast<size_t>(
            std::count_if(rig.movements.begin() + 1, rig.movements.end(),
                          [](const race::AIMovement* m) { return m->IsUsingNitro(); }));
    }

    race::GamePlayModeManagerSO* registry = nullptr;
    race::GameProgressData* profile = nullptr;
    core::BoolEventChannelSO* reminder = nullptr;
    std::vector<bool> reminders;
    ActorRig rig;
    race::GameProgressManager* progress = nullptr;
    std::vector<float> updates;
};

TEST_F(GameProgressManagerTest, WorksOnlyOnEveryFifthFrameOnceARaceHasStarted) {
    PlayerAt(0.1f);
    Frames(10);
    EXPECT_TRUE(updates.empty()) << "disabled before the first race";
    EXPECT_EQ(rig.driver->currentProgress, 0.0f);

    progress->StartRace(3, kTrack, kStart, nullptr);
    Frames(20);
    ASSERT_EQ(updates.size(), 4u);
    EXPECT_FLOAT_EQ(updates.back(), 0.1f);
    EXPECT_FLOAT_EQ(rig.driver->currentProgress, 0.1f) << "the player's driver reads its progress";
    EXPECT_EQ(rig.actors[0]->rank, 1) << "the ranking runs with the update";
    EXPECT_EQ(rig.actors[7]->rank, 8);

    PlayerAt(1.3f);
    NextUpdate();
    EXPECT_FLOAT_EQ(updates.back(), 1.0f) << "clamped to the track";
    EXPECT_FLOAT_EQ(rig.driver->currentProgress, 1.0f);
    EXPECT_EQ(engine::Time::frameCount() % 5, 0);

    progress->CompletedRace();
    Frames(10);
    EXPECT_EQ(updates.size(), 5u);
}

TEST_F(GameProgressManagerTest, PassesOneCheckPointPerUpdateNoneInTheNitroModeAndStreetOnesInStreetRacing) {
    PlayerAt(0.2f);
    progress->StartRace(9, kTrack, kStart, nullptr);
    NextUpdate();
    EXPECT_TRUE(CheckPoints().empty());
    PlayerAt(0.8f);
    NextUpdate();
    EXPECT_EQ(CheckPoints(), (std::vector<std::string>{"1"}));
    // Four updates run at 0.8 but give three events: one checkpoint is passed per update, in
    // order, even when the player is already beyond several.
    NextUpdate();
    NextUpdate();
    NextUpdate();
    EXPECT_EQ(CheckPoints(), (std::vector<std::string>{"1", "2", "3"}))
        << "the last fraction is never reached";

    fakes.backend->ClearCalls();
    registry->ChangeToMode(GamePlayMode::NitroBoost);
    progress->StartRace(9, kTrack, kStart, nullptr);
    NextUpdate();
    EXPECT_TRUE(CheckPoints().empty());

    // Street racing sends its own event.
    registry->ChangeToMode(GamePlayMode::StreetRacing);
    // StartRace() rewinds the checkpoints, so the index begins at 1 again.
    progress->StartRace(9, kTrack, kStart, nullptr);
    NextUpdate();
    ASSERT_EQ(CheckPoints(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Events().back().front(), "racing_city");
}

TEST_F(GameProgressManagerTest, PressureFiresWhileLeadingInsideTheWindowOnceARace) {
    profile->RatioActiveAIAcceleration = 1.0f;
    struct Case {
        const char* name;
        bool withProfile;
        int activeCar;
        float share;
        bool leading;
        size_t onNitro;
    };
    // With a ratio of 1 the draw passes, so the other conditions decide each case. The edge 0.65
    // is inside the window, 0.64 and 0.76 are outside. ActiveCar is the number of cars that get
    // nitro, and 0 turns the pressure off.
    const Case cases[] = {
        {"no profile", false, 1, 0.7f, true, 0},        {"switched off", true, 0, 0.7f, true, 0},
        {"before the window", true, 1, 0.64f, true, 0}, {"after the window", true, 1, 0.76f, true, 0},
        {"second place", true, 1, 0.7f, false, 0},      {"leading inside", true, 1, 0.7f, true, 1},
        {"two attempts", true, 2, 0.65f, true, 2},
    };
    for (const Case& c : cases) {
        for (size_t i = 1; i < ActorRig::kCount; ++i) rig.movements[i]->_isUsingNitro = false;
        profile->ActiveCar = c.activeCar;
        PlayerAt(c.share, c.leading);
        progress->StartRace(5, kTrack, kStart, c.withProfile ? profile : nullptr);
        NextUpdate();
        // A second update shows that the pressure does not fire twice.
        NextUpdate();
        EXPECT_EQ(OnNitro(), c.onNitro) << c.name;
    }

    // Second place in the window, then the lead: it fires, and only once.
    for (size_t i = 1; i < ActorRig::kCount; ++i) rig.movements[i]->_isUsingNitro = false;
    profile->ActiveCar = 1;
    // Being behind inside the window does not use up the chance; taking the lead at 0.68 still
    // fires it.
    PlayerAt(0.66f, false);
    progress->StartRace(5, kTrack, kStart, profile);
    NextUpdate();
    EXPECT_EQ(OnNitro(), 0u);
    PlayerAt(0.68f);
    NextUpdate();
    ASSERT_EQ(OnNitro(), 1u);
    EXPECT_EQ(progress->AICarMovement.Get(), rig.movements[1]) << "the first free car in ranking order";
    // Cleared by hand so that a second firing would be visible.
    rig.movements[1]->_isUsingNitro = false;
    NextUpdate();
    EXPECT_EQ(OnNitro(), 0u) << "disarmed for the rest of the race";
}

TEST_F(GameProgressManagerTest, AFailedDrawStillDisarmsThePressure) {
    profile->RatioActiveAIAcceleration = -1.0f;  // every draw fails
    PlayerAt(0.7f);
    progress->StartRace(5, kTrack, kStart, profile);
    NextUpdate();
    EXPECT_EQ(OnNitro(), 0u);
    // The attempt itself uses up the race's chance, whether or not a car gets nitro.
    EXPECT_FALSE(progress->isCheckAIAcceleration);
}

TEST_F(GameProgressManagerTest, NitroDurationShortensTowardTheFinishWithinFloorAndCap) {
    progress->StartRace(5, kTrack, kStart, profile);
    struct Case {
        float metresLeft;
        float low;
        float high;
    };
    // The bounds fit a factor of (metres left - 400) / 450, at most 1, with a floor of 0.25 s. At
    // 500 m the factor is 100 / 450, so 1.25 to 1.55 becomes about 0.28 to 0.34; at 420 m even
    // 1.55 shrinks to about 0.07 and the floor takes over.
    const Case cases[] = {
        {1000.0f, 1.25f, 1.55f},
        {2000.0f, 1.25f, 1.55f},
        {500.0f, 1.25f * 100.0f / 450.0f, 1.55f * 100.0f / 450.0f},
        {420.0f, 0.25f, 0.25f},
        {0.0f, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        PlayerAt((kTrack - c.metresLeft) / kTrack);
        // The duration is random within its bounds, so one draw would prove little.
        for (int draw = 0; draw < 20; ++draw) {
            const float duration = progress->GetTimeDelayOffNitro();
            EXPECT_GE(duration, c.low - 1e-5f) << c.metresLeft;
            EXPECT_LE(duration, c.high + 1e-5f) << c.metresLeft;
        }
    }
    rig.SetDistance(0, kStart - 50.0f);
    EXPECT_LE(progress->GetTimeDelayOffNitro(), 1.55f) << "a negative progress counts as 0";
}

TEST_F(GameProgressManagerTest, TheAIsNitroSourceAnswersZeroOnceTheManagerIsGone) {
    profile->RatioActiveAIAcceleration = 1.0f;
    PlayerAt(0.7f);
    progress->StartRace(5, kTrack, kStart, profile);
    NextUpdate();
    // The car is fetched first because progress is destroyed below, while the car keeps its
    // callback and can still call it.
    race::AIMovement* car = progress->AICarMovement.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->m_GetTimeDelayTurnOff(), 0.0f);
    engine::Object::DestroyImmediate(progress->gameObject());
    EXPECT_EQ(car->m_GetTimeDelayTurnOff(), 0.0f);
}

TEST_F(GameProgressManagerTest, ThePlayersNitroEndsTheAIsAndSilencesTheReminder) {
    profile->RatioActiveAIAcceleration = 1.0f;
    PlayerAt(0.7f);
    progress->StartRace(5, kTrack, kStart, profile);
    NextUpdate();
    ASSERT_EQ(OnNitro(), 1u);
    progress->OnUserNitro();
    EXPECT_EQ(OnNitro(), 0u);
    EXPECT_EQ(reminders, std::vector<bool>{false});

    // Ending the race disables the manager and releases the car, yet OnUserNitro() can still be
    // called and raises false on the reminder.
    progress->CompletedRace();
    EXPECT_FALSE(progress->enabled());
    EXPECT_EQ(progress->AICarMovement.Get(), nullptr);
    progress->OnUserNitro();
    EXPECT_EQ(reminders, (std::vector<bool>{false, false})) << "without a car on nitro only the reminder";
}

}  // namespace
