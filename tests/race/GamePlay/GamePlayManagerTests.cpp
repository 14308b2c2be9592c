/*
 * Runs the race director through activation, race start, finish, the chain of end-of-race steps,
 * level reload and car set-up. What the scripted flow is asked to do lands in one trace of
 * strings, which tests compare for order as well as content. Each test activates the director,
 * after arranging any failure that start-up should meet. The chain is a list of steps on the
 * current logic; screens such as the rank view hold it until HandleCompleted is called, and its
 * end clears the level and loads the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "platform/layers/LayerTable.h"
#include "platform/prefs/PlayerPrefs.h"
#include "race/AI/AICarController.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Seams/MainMenuFlowAnimationHook.h"
#include "race/support/DirectorRig.h"
#include "state/Seams/GamePlayManagerHook.h"
#include "state/StarterPack/PackUtilities.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"

namespace {

using race::GamePlayMode;
using Step = race::LevelCompletedStep;
using Trace = std::vector<std::string>;

// The home screen's show flag as the director sets it.
class ShowFlag final : public race::IMainMenuFlowAnimation {
public:
    void SetEnableMainMenuShow(bool enable) override { values.push_back(enable); }
    std::vector<bool> values;  // every value set, in order
};

// Adds two observers to the rig: a flag object behind the main menu hook, and a log sink that
// turns certain messages into trace entries.
class GamePlayManagerTest : public DirectorRig {
protected:
    void SetUp() override {
        DirectorRig::SetUp();
        race::MainMenuFlowAnimationHook::Install(&flag);
        // The gift and chest steps show themselves here only by the message that their screen
        // could not be opened. A message with "Gift" in it is traced as "gift" and any other match
        // as "chest", so an unrelated message with the same wording would count as a chest.
        sink = std::make_shared<engine::CallbackLogSink>([this](const engine::LogEntry& entry) {
            if (entry.message.find("could not be opened") != std::string::npos)
                script.trace.push_back(entry.message.find("Gift") != std::string::npos ? "gift" : "chest");
        });
        engine::Debug::AddSink(sink);
    }
    void TearDown() override {
        // The sink's callback holds this fixture and the hook holds the address of a member, so
        // both are detached while the fixture is still alive.
        engine::Debug::RemoveSink(sink);
        race::MainMenuFlowAnimationHook::Uninstall(&flag);
        DirectorRig::TearDown();
    }

    // The trace from now on.
    Trace TraceSince(size_t from) const {
        // The index must not exceed the length of the trace. Passing size() - 3 gives the last
        // three entries.
        return Trace(script.trace.begin() + static_cast<long>(from), script.trace.end());
    }

    ShowFlag flag;
    std::shared_ptr<engine::CallbackLogSink> sink;
};

TEST_F(GamePlayManagerTest, ActivationLoadsTheFirstLevelThenOpensTheHomeScreen) {
    EXPECT_EQ(channel->RaiseEvent(), director) << "provides itself while enabled";
    EXPECT_EQ(state::GamePlayManagerHook::Get(), director);

    Activate();
    // Activation leaves exactly three entries, which is why later tests skip them with
    // TraceSince(3).
    EXPECT_EQ(script.trace, (Trace{"init", "create 1", "placed"})) << "created once, first load without fade";
    EXPECT_TRUE(director->IsVehicleReady());
    EXPECT_FALSE(director->m_IsLoadingLevel);
    EXPECT_EQ(director->playerCar.Get(), Player());
    EXPECT_EQ(flag.values, std::vector<bool>{false}) << "held back until the loading screen has finished";

    // Switching the object off must withdraw it from the channel and from the hook alike, or
    // callers would go on using a director that is not running.
    director->gameObject()->SetActive(false);
    EXPECT_EQ(channel->RaiseEvent(), nullptr);
    EXPECT_EQ(state::GamePlayManagerHook::Get(), nullptr);
}

TEST_F(GamePlayManagerTest, PhysicsStepAndMotionBlurFollowLoadingRaceAndTheAdsStep) {
    Activate();
    EXPECT_FALSE(blur->enabled()) << "off during the load";
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), state::QualityManager::kIdleFixedStep);

    director->OnBeforeStartRace();
    director->StartRace();
    EXPECT_TRUE(blur->enabled()) << "\"motion_blur\" defaults to 1";
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), state::QualityManager::kRaceFixedStep);
    EXPECT_TRUE(progress->enabled());
    EXPECT_TRUE(Player()->canControl);
    // Starts at 1 because the player's own car is checked on the line above. A count of exactly
    // one also catches a car that is started twice.
    for (size_t i = 1; i < ActorRig::kCount; ++i) EXPECT_EQ(rig.counting[i]->starts, 1) << i;

    script.steps = {Step::Ads};
    director->ResetLevel();
    Frames(2);
    EXPECT_FALSE(blur->enabled());
    // Changed between two races, so StartRace has to read the setting again. The race step must
    // apply even with the blur switched off.
    platform::PlayerPrefs::SetInt("motion_blur", 0);
    director->StartRace();
    EXPECT_FALSE(blur->enabled());
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), state::QualityManager::kRaceFixedStep);

    // The rank view holds the chain open after Ads. Without it the reload would follow and set the
    // idle step itself, hiding whether Ads had done so.
    registry->GetCurrentLogic()->EndGameStep = {Step::Ads, Step::RankView};
    SetPlayerLevel(5);
    FinishRace();
    EXPECT_EQ(TraceSince(script.trace.size() - 3), (Trace{"finish", "ads", "rank"}));
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), state::QualityManager::kIdleFixedStep)
        << "menu step at Ads";
    EXPECT_FALSE(progress->enabled()) << "the chain stops the progress";
}

// One finished race through a chain: the trace of what ran, the screens closing as soon as they opened.
struct ChainCase {
    const char* name;
    std::vector<Step> steps;
    // The reload asks for the level after this one: racing 3 leads to "create 4 fade".
    int levelRaced;
    bool removeAds = false;
    // Puts the director in knock-out mode and also gives the player rank 2 instead of 1.
    bool knockOutLost = false;
    // What must follow "finish", up to and including the first "create". The cases fill this
    // struct by position, so a new member belongs at the end.
    Trace ran;
    // Lowest raced level that still shows ads.
    int32_t adsMinLevel = 1;
    // The upgrade view is passed over when the player's body is not unlocked.
    bool bodyOwned = true;
};

// Each case runs on a fixture of its own, so one chain leaves no state in the director for the
// next.
class ChainTest : public GamePlayManagerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, EachStepRunsOrFallsThroughByItsRule) {
    const ChainCase& c = GetParam();
    Activate();
    // Set after activation, because the current logic exists only once it has been loaded, and
    // before the finish, which starts the chain.
    registry->GetCurrentLogic()->EndGameStep = c.steps;
    if (c.removeAds) gameInfo->Data()->SetRemoveAds(state::SafeBool(true));
    remote->Data()->interstitialAds_MinLevel = c.adsMinLevel;
    vehicle->GetGamePlayBody()->isUnlock = c.bodyOwned;
    director->SetIsKnockOutMode(c.knockOutLost);
    SetPlayerLevel(c.levelRaced);
    director->StartRace();
    Player()->rank = c.knockOutLost ? 2 : 1;
    // Taken just before the finish, so the entries from activation and the race start stay out of
    // the comparison.
    const size_t from = script.trace.size();
    FinishRace();
    // The flow answers the director's screens; the logic's screens the test closes.
    for (int round = 0; round < 8; ++round) {
        // Ads, gift and chest pass on by themselves, while the rank view and the garage wait for
        // HandleCompleted. Each round closes at most one screen and then lets 20 frames run for
        // what comes next. The limit of eight rounds makes a stuck chain fail in the comparison
        // below instead of looping forever.
        const Trace now = TraceSince(from);
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix "create".
        if (!now.empty() && now.back().rfind("create", 0) == 0) break;
        if (!now.empty() && (now.back() == "rank" || now.back() == "garage")) director->HandleCompleted();
        Frames(20);
    }
    Trace all = TraceSince(from);
    const auto create =
        std::find_if(all.begin(), all.end(), [](const std::string& t) { return t.rfind("create", 0) == 0; });
    // Entries after the first "create", such as "placed", depend on how many frames the last round
    // still ran, so they are cut off.
    if (create != all.end()) all.erase(create + 1, all.end());
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "finish") << c.name;
    Trace steps(all.begin() + 1, all.end());
    EXPECT_EQ(steps, c.ran) << c.name;
}

// The cases sit on both sides of the limits. Gift runs after level 7 but not after 6, and ads with
// a minimum of 3 run after level 3 but not after 2. A chest comes after level 9 but not after 3 or
// 7. A step that does not apply passes control on: with ads removed, the garage still follows the
// rank view.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChainTest,
    ::testing::Values(
        ChainCase{"rank view then reload", {Step::RankView}, 3, false, false, {"rank", "create 4 fade"}},
        ChainCase{"ads removed fall through",
                  {Step::RankView, Step::Ads, Step::UpgradeView},
                  3,
                  true,
                  false,
                  {"rank", "garage", "create 4 fade"}},
        ChainCase{"ads at level 1", {Step::Ads, Step::CheckKey}, 1, false, false, {"ads", "create 2 fade"}},
        ChainCase{"ads before its level", {Step::Ads}, 2, false, false, {"create 3 fade"}, 3},
        ChainCase{"ads from its level on", {Step::Ads}, 3, false, false, {"ads", "create 4 fade"}, 3},
        ChainCase{"upgrade view of a locked body fades",
                  {Step::UpgradeView},
                  3,
                  false,
                  false,
                  {"create 4 fade"},
                  1,
                  false},
        ChainCase{"check key last reloads", {Step::CheckKey}, 3, false, false, {"create 4 fade"}},
        ChainCase{"gift above its level", {Step::Gift}, 7, false, false, {"gift", "create 8 fade"}},
        ChainCase{"gift at its level", {Step::Gift}, 6, false, false, {"create 7 fade"}},
        ChainCase{"gift after a lost knock-out", {Step::Gift}, 12, false, true, {"create 13 fade"}},
        ChainCase{"chest after level 9", {Step::RewardChest}, 9, false, false, {"chest", "create 10 fade"}},
        ChainCase{"no chest after level 7", {Step::RewardChest}, 7, false, false, {"create 8 fade"}},
        ChainCase{"no chest after level 3", {Step::RewardChest}, 3, false, false, {"create 4 fade"}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "ads at level 1"
        // becomes "ads_at_level_1". Case names must still differ after this replacement.
        std::string name = info.param.name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(GamePlayManagerTest, TheRaceStartRampsThePlayersCameraAndClearingTheLevelTakesTheShieldDown) {
    Activate();
    director->OnBeforeStartRace();
    // The same ten frames after StartRace are enough to show movement, so standing still here is
    // not just a matter of too little time.
    Frames(10);
    EXPECT_EQ(cameraRig->currentTranslateSpeed, 0.0f) << "the camera stays still until the race starts";
    EXPECT_EQ(cameraRig->currentRotateSpeed, 0.0f);

    director->StartRace();
    Frames(10);
    EXPECT_GT(cameraRig->currentTranslateSpeed, 0.0f);
    EXPECT_LT(cameraRig->currentTranslateSpeed, cameraRig->cameraTranslateSpeed) << "ramps up";
    // With 110 frames gone since the start the ramp must have ended, and at the configured speeds,
    // not beyond them.
    Frames(100);
    EXPECT_FLOAT_EQ(cameraRig->currentTranslateSpeed, cameraRig->cameraTranslateSpeed);
    EXPECT_FLOAT_EQ(cameraRig->currentRotateSpeed, cameraRig->cameraRotateSpeed);

    Player()->m_Shield->isUsingShield = true;
    director->ClearLevel();
    EXPECT_FALSE(Player()->m_Shield->isUsingShield);
    // Raised again because the direct call has just taken it down; otherwise the last check would
    // pass without the chain doing anything.
    Player()->m_Shield->isUsingShield = true;
    // This step opens no screen, so FinishRace runs through to the end of the chain without
    // waiting.
    registry->GetCurrentLogic()->EndGameStep = {Step::CheckKey};
    FinishRace();
    EXPECT_FALSE(Player()->m_Shield->isUsingShield) << "the chain's end clears the level";
}

TEST_F(GamePlayManagerTest, TheChainJudgesTheLevelRacedEvenAfterAPaidReplay) {
    Activate();
    // The rank view comes first to hold the chain open while the level is changed underneath it.
    registry->GetCurrentLogic()->EndGameStep = {Step::RankView, Step::RewardChest};
    SetPlayerLevel(13);
    director->StartRace();
    FinishRace();
    ASSERT_EQ(script.trace.back(), "rank");
    SetPlayerLevel(13);  // the lost knock-out is raced again: the level goes back
    // The finish had moved the player on to 14. With the level back at 13, a chain that took the
    // current level minus one would judge 12 and grant its chest. It must use the 13 that was
    // raced, for which no chest is due.
    director->HandleCompleted();
    Frames(20);
    EXPECT_EQ(TraceSince(script.trace.size() - 4), (Trace{"finish", "rank", "create 13 fade", "placed"}))
        << "level 12's chest is not granted a second time";
}

TEST_F(GamePlayManagerTest, EveryChainStartsAtItsFirstStepAndAnAIFinishChangesNothing) {
    Activate();
    registry->GetCurrentLogic()->EndGameStep = {Step::RankView, Step::UpgradeView};
    director->StartRace();
    rig.actors[3]->OnRaceComplete.Raise(rig.actors[3]);
    // Gives a chain wrongly begun by the computer car time to show itself; the last entry must
    // still be the race start.
    Frames(105);
    EXPECT_EQ(script.trace.back(), "start");
    EXPECT_TRUE(director->IsVehicleReady());

    // Read after the computer car's finish, so the drop by one below belongs to the player's
    // finish alone.
    const int32_t racesToGo = state::PackUtilities::currentStarterPackNeedShow();
    FinishRace();
    EXPECT_EQ(script.trace.back(), "rank");
    EXPECT_FALSE(director->IsVehicleReady());
    EXPECT_EQ(state::PackUtilities::currentStarterPackNeedShow(), racesToGo - 1);
    // The results screen never calls back; the mode is changed and the level reset instead.
    director->ResetLevel();
    Frames(2);
    director->StartRace();
    FinishRace();
    EXPECT_EQ(script.trace.back(), "rank") << "not the garage step left over from the last chain";
}

TEST_F(GamePlayManagerTest, TheDevelopersLevelResetRebuildsTheLevelBehindTheFade) {
    Activate();
    SetPlayerLevel(4);
    state::GamePlayManagerHook::Get()->ResetLevel();
    // Both states change inside the call, before a frame has passed, so nobody can take the old
    // cars as ready while the new level is on its way.
    EXPECT_TRUE(director->m_IsLoadingLevel);
    EXPECT_FALSE(director->IsVehicleReady());
    Frames(2);
    EXPECT_EQ(TraceSince(3), (Trace{"create 4 fade", "placed"}));
}

TEST_F(GamePlayManagerTest, FailedLoadsFallBackToTheDefaultModeOrEndTheLoading) {
    engine::ScopedLogCapture capture;
    // Set before activation, so the very first load has to fall back.
    registry->ChangeToMode(GamePlayMode::StreetRacing);  // its logic template is missing
    Activate();
    // A missing logic fails before any level is asked for, so the fallback leaves the same trace
    // as an ordinary start.
    EXPECT_EQ(script.trace, (Trace{"init", "create 1", "placed"}));
    EXPECT_TRUE(registry->IsDefaultMode()) << "the current mode is reset";

    // Here the logic loads and only the level fails, which is a later point of failure than the
    // one above.
    script.failLevelIn = {GamePlayMode::NitroBoost};
    registry->ChangeToMode(GamePlayMode::NitroBoost);
    director->ResetLevel();
    Frames(3);
    EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                  "The race level could not be loaded: loading the default mode instead."));
    EXPECT_TRUE(registry->IsDefaultMode());
    // One "init" belongs to the new NitroBoost logic; the logic of Normal was kept from the start
    // and is not set up again. The first "create" is the failed attempt and the second is the
    // default mode.
    EXPECT_EQ(TraceSince(3), (Trace{"init", "create 1 fade", "create 1 fade", "placed"}));

    // When the default mode itself fails there is nothing left to fall back on, so the director
    // must stop and not try again.
    script.failLevelIn = {GamePlayMode::Normal};
    director->ResetLevel();
    Frames(3);
    EXPECT_TRUE(
        capture->Contains(engine::LogType::Error, "The race level of the default mode could not be loaded."));
    EXPECT_FALSE(director->m_IsLoadingLevel) << "the loading state ends";
    EXPECT_FALSE(director->IsVehicleReady());
}

TEST_F(GamePlayManagerTest, WithoutAnyLogicTheStartUpGoesOnToTheHomeScreen) {
    engine::ScopedLogCapture capture;
    // Normal is the current mode and also the fallback, so removing its template leaves no logic
    // to load.
    engine::Addressables::Catalog().Remove(kNormalLogic);
    Activate();
    EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                  "No mode logic could be loaded: the race level is not built."));
    EXPECT_FALSE(director->m_IsLoadingLevel);
    EXPECT_EQ(flag.values, std::vector<bool>{false}) << "the home screen is asked for all the same";
}

TEST_F(GamePlayManagerTest, APlayerCarIsRebuiltOnlyWhenBodyWheelOrLevelChange) {
    Activate();
    const state::Vehicle race = vehicle->GetCurrentGameplayVehicle();
    // Of two candidates the one not in use is taken, so each "other" part is a real change
    // whichever parts the rig starts with.
    state::VehicleBodyDataSO* otherBody = race.body == car1 ? car2 : car1;
    state::VehicleWheelDataSO* otherWheel = race.wheel == w0 ? w1 : w0;
    state::VehicleColorDataSO* otherColor = race.color == c1 ? c2 : c1;
    state::VehicleLedDataSO* otherLed = race.led == led0 ? led1 : led0;
    struct Case {
        const char* name;
        state::Vehicle parts;
        int32_t level;
        bool rebuilt;
        bool painted;
        bool newKit;
    };
    // Each case starts from the car the previous one left. That is why the wheel case keeps
    // otherBody and the level case keeps both new parts: only one thing may differ from the row
    // above. The colour and kit row goes back to the first parts, which changes both at once.
    const Case cases[] = {
        {"nothing new", race, 1, false, false, false},
        {"colour alone", {race.body, race.wheel, otherColor, race.led}, 1, false, true, false},
        {"kit alone", {race.body, race.wheel, otherColor, otherLed}, 1, false, false, true},
        {"colour and kit", {race.body, race.wheel, race.color, race.led}, 1, false, true, true},
        {"body", {otherBody, race.wheel, race.color, race.led}, 1, true, true, true},
        {"wheel", {otherBody, otherWheel, race.color, race.led}, 1, true, true, true},
        {"body level", {otherBody, otherWheel, race.color, race.led}, 2, true, true, true},
    };
    for (const Case& c : cases) {
        race::VehicleBody* before = PlayerDrive()->body.Get();
        ASSERT_NE(before, nullptr) << c.name;
        // Used as a marker: painting switches this object off, so one that is still on shows that
        // the body was not painted. A rebuilt body must also end with it off.
        before->TriggerShield->SetActive(true);
        // Ids are kept instead of pointers because a rebuild replaces the objects, and the old
        // ones must not be read afterwards.
        const int32_t bodyId = before->GetInstanceID();
        const int32_t kitId = PlayerDrive()->led->GetInstanceID();
        director->ConstructVehicle(PlayerDrive(), c.parts.body, c.level, c.parts.wheel, c.parts.color,
                                   c.parts.led, true, false);
        race::VehicleBody* after = PlayerDrive()->body.Get();
        EXPECT_EQ(after->GetInstanceID() != bodyId, c.rebuilt) << c.name;
        EXPECT_EQ(!after->TriggerShield->activeSelf(), c.painted) << c.name;
        EXPECT_EQ(PlayerDrive()->led->GetInstanceID() != kitId, c.newKit) << c.name;
    }
    const int32_t bodyId = PlayerDrive()->body->GetInstanceID();
    director->SetUpPlayerCar();
    EXPECT_NE(PlayerDrive()->body->GetInstanceID(), bodyId) << "forced";
}

TEST_F(GamePlayManagerTest, PlayerAndComputerCarsAreTunedFromThePlayersStatsAndTheLevel) {
    Activate();
    const state::VehicleProperty stats = vehicle->GetCurrentGamePlayVehicleProperty();
    const int32_t baseAcceleration = vehicle->GetGamePlayBody()->baseAcceleration;
    // The speed stat is in kilometres per hour, and the factor turns it into the unit the movement
    // code uses.
    const float playerSpeed =
        static_cast<float>(stats.speed) * state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED;
    // Two active actors are the player and car 1, so car 2 is out of the race.
    rig.manager->activeActor = 2;  // a knock-out race
    // Computer cars are slower than the player at levels 1 and 2 (0.9 and 0.945 of the player's
    // top speed) and 15 percent faster at level 3. Level 40 has the same ratio as level 3.
    for (const auto& [level, ratio] :
         std::vector<std::pair<int32_t, float>>{{1, 0.9f}, {2, 0.945f}, {3, 1.15f}, {40, 1.15f}}) {
        SetPlayerLevel(level);
        EXPECT_FLOAT_EQ(director->GetBotSpeedRatio(), ratio) << level;
        director->UpdatePlayerProperty();
        EXPECT_FLOAT_EQ(Player()->vehicleMovement->CurrentMaxSpeed(), playerSpeed);
        // The player's boost is 1.1 times the value for the acceleration stat.
        EXPECT_FLOAT_EQ(PlayerDrive()->boostForce,
                        state::VehicleUpgradeUtility::AccToBoost(stats.acceleration) * 1.1f);
        EXPECT_FLOAT_EQ(PlayerDrive()->diffGearing,
                        state::VehicleUpgradeUtility::AccToDiffGearing(stats.acceleration));
        EXPECT_FLOAT_EQ(rig.movements[1]->CurrentMaxSpeed(), playerSpeed * ratio) << level;
        // Computer cars take the body's base acceleration, without the factor of 1.1. Their top
        // speed follows the player's speed stat, but a gain in the player's acceleration stat does
        // not raise their boost.
        EXPECT_FLOAT_EQ(rig.actors[1]->vehicleBodyControl->boostForce,
                        state::VehicleUpgradeUtility::AccToBoost(baseAcceleration));
        EXPECT_FLOAT_EQ(rig.actors[1]->vehicleBodyControl->diffGearing,
                        state::VehicleUpgradeUtility::AccToDiffGearing(baseAcceleration));
    }
    // Compared with 1.15 because level 40 was the last one set in the loop.
    EXPECT_NE(rig.movements[2]->CurrentMaxSpeed(), playerSpeed * 1.15f)
        << "cars out of the race are left alone";
}

TEST_F(GamePlayManagerTest, ComputerDriversTakeTheModesBrainsBeforeTheirTopSpeed) {
    Activate();
    const state::VehicleProperty stats = vehicle->GetCurrentGamePlayVehicleProperty();
    // The factor 1.15 is the ratio for level 3, which is set further down.
    const float botSpeed = static_cast<float>(stats.speed) *
                           state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED * 1.15f;
    const float boost = state::VehicleUpgradeUtility::AccToBoost(vehicle->GetGamePlayBody()->baseAcceleration);
    std::vector<race::AICarController*> drivers;
    // Replaces the rig's actors in slots 1 to 3 with cars that have a real computer driver. Slot 0
    // is left as it is.
    for (size_t k = 1; k <= 3; ++k) {
        engine::GameObject* car = engine::GameObject::Create("AICar" + std::to_string(k));
        auto* ai = car->AddComponent<race::AICarController>();
        ai->vehicleMovement = car->AddComponent<race::AIMovement>();
        AddDrive(*ai);
        rig.manager->carActors[k] = ai;
        drivers.push_back(ai);
    }
    auto* near = engine::AssetDatabase::Create<race::SimpleAIIntelligenceSO>("Near");
    // Both ends of the range are equal, so whatever value is picked from it must be 60.
    near->m_TeleportRushPlayerThreshold = {60.0f, 60.0f};
    auto* far = engine::AssetDatabase::Create<race::SimpleAIIntelligenceSO>("Far");
    far->m_TeleportRushPlayerThreshold = {85.0f, 85.0f};
    // Two brains for three drivers: they are handed out in order, and the third driver gets none.
    script.brains = {near, far};
    rig.manager->activeActor = 4;
    SetPlayerLevel(3);
    engine::ScopedLogCapture log;
    director->UpdatePlayerProperty();

    EXPECT_EQ(drivers[0]->brainAI, near);
    EXPECT_EQ(drivers[1]->brainAI, far);
    EXPECT_FLOAT_EQ(drivers[0]->rushPlayerThreshold, 60.0f) << "the threshold comes from the new brain";
    EXPECT_FLOAT_EQ(drivers[1]->rushPlayerThreshold, 85.0f);
    // The driver without a brain is included: the shortage must not cost it its speed or boost.
    for (const race::AICarController* ai : drivers) {
        EXPECT_FLOAT_EQ(ai->maxSpeedInitialized, botSpeed);
        EXPECT_FLOAT_EQ(ai->vehicleMovement->CurrentMaxSpeed(), botSpeed);
        EXPECT_FLOAT_EQ(ai->boostForceInitialized, boost) << "the boost force is set before the speed";
    }
    EXPECT_EQ(drivers[2]->brainAI, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning,
                              "The mode gave no brain for computer car 3: it keeps the one it had."));

    // With an empty list the drivers keep their brains; they are not cleared.
    script.brains.clear();
    director->UpdatePlayerProperty();
    EXPECT_EQ(drivers[0]->brainAI, near) << "a mode without brains leaves them";
}

TEST_F(GamePlayManagerTest, SnappingPutsTheCarOnTheRoadBelowOrAtThePoseWithoutRoad) {
    // Loaded first, because the lookup of the "Road" layer by name needs the table.
    ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
    Activate();
    engine::GameObject* road = engine::GameObject::Create("Road");
    road->SetLayer(engine::LayerMask::NameToLayer("Road"));
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the height expected on
    // the road is the wheel offset alone.
    road->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    road->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    // Lets a frame pass with the new collider in place before snapping looks for it.
    Frame();
    const race::VehicleBody* body = PlayerDrive()->body.Get();
    // How far the car's origin must stand above the ground for wheels of this radius to touch it.
    const float offset = body->GetContactWheelPointOffset(kWheelRadius);
    const engine::Quaternion heading = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    const engine::Vector3 up = engine::Vector3::up();

    // Switched off so the next check proves that snapping turns the car on.
    Player()->gameObject()->SetActive(false);
    director->SnapVehicleToGround(Player(), {2.0f, 3.0f, 1.0f}, heading, up);
    EXPECT_TRUE(Player()->gameObject()->activeSelf());
    const engine::Vector3 onRoad = Player()->transform()->position();
    EXPECT_NEAR(onRoad.x, 2.0f, 1e-4f);
    EXPECT_NEAR(onRoad.y, offset, 1e-4f);
    EXPECT_NEAR(onRoad.z, 1.0f, 1e-4f);

    // The road reaches only to x = 10, so nothing lies below x = 50. The height of the pose is
    // used as the ground instead: 3 plus the wheel offset.
    director->SnapVehicleToGround(Player(), {50.0f, 3.0f, 0.0f}, heading, up);
    const engine::Vector3 offRoad = Player()->transform()->position();
    EXPECT_NEAR(offRoad.y, 3.0f + offset, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(Player()->transform()->rotation(), heading), 0.0f, 0.01f);
}

}  // namespace
