#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "app/race/StreetLogicTemplate.h"
#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "flow/ElementScripts/MainMenuStreetRacingElement.h"
#include "flow/ElementScripts/PopupStreetRacingCompletedElement.h"
#include "race/Logic/NormalLogicRig.h"
#include "race/Logic/Street/StreetRacingGamePlayLogic.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Street/CarHeartManager.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/Street/GenerateCashData.h"
#include "race/Street/StreetRacingTimeManager.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetMap/LevelRoadMapStreetRacing.h"
#include "race/StreetMap/StreetRacingCompletedData.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"
#include "race/support/FixtureTrack.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace {

using app::StreetLogicTemplate;
using race::GamePlayMode;
using Step = race::LevelCompletedStep;

constexpr const char* kStreet = "TestStreet";
constexpr float kStartZ = 60.0f;    // the street's start marker along its straight road
constexpr float kPlayTime = 2.0f;   // seconds of the street's countdown
constexpr float kTimeExtra = 1.0f;  // seconds a revive adds

// The race scene of the level race logic's rig with the street logic made from the game's template: a
// straight two-way street of 1200 m without traffic rules (start at 60 m, finish at 1100 m, a 2 s
// countdown, coins every 40 m), and stand-ins for the street screen, which starts the race as soon as it
// opens, and for the street result.
class StreetLogicTest : public NormalLogicRig {
protected:
    // The base SetUp must run first, since it creates the level collection that receives the
    // street below. The mode is switched only after the street logic's template is registered, so
    // the mode has a template to load from.
    void SetUp() override {
        NormalLogicRig::SetUp();
        // The base SetUp seeds with its own value. Seeding again here keeps these tests
        // independent of how many random numbers that setup used.
        engine::Random::InitState(13);
        RegisterStreet();
        levels->streetRacingMap = {engine::AssetReference(kStreet)};
        StreetLogicTemplate::Settings settings;
        settings.steps = {Step::RankView, Step::Ads, Step::UpgradeView};
        settings.timeExtra = kTimeExtra;
        settings.levels = {{{40.0f, 40.0f}, {0.0f, 0.0f}, {6.0f, 6.0f}, {2.0f, 2.0f}, {0.0f, 0.0f}, {1.0f}}};
        settings.shapes = {{1, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f)}};
        engine::Addressables::Catalog().AddTemplate(kStreetLogic, StreetLogicTemplate::Template(settings));
        registry->ChangeToMode(GamePlayMode::StreetRacing);
        // The channels are looked up by the names the template declares, so the test raises and
        // hears events on the assets that the logic is meant to share, instead of on private
        // copies.
        hits = &engine::AssetDatabase::FindOrCreate<race::CollisionEventChannelSO>(
            StreetLogicTemplate::kCollisionChannel);
        timeChannel =
            &engine::AssetDatabase::FindOrCreate<core::Vector2EventChannelSO>(StreetLogicTemplate::kTimeChannel);
        timeChannel->OnEventRaised.Add([this](engine::Vector2 value) { clock.push_back(value); });
        GiveScreen<Travion::MainMenuStreetRacingElement>(kMenu);
        GiveScreen<Travion::PopupStreetRacingCompletedElement>(kResult);
        // This listener is added beside the one from GiveScreen: that one records the payload,
        // while this one acts as the player pressing start.
        Travion::FlowObservable::Event<Travion::MainMenuStreetRacingElement>()->OnActiveWithData.Add(
            [](const std::any& data) {
                using SendData = race::MainMenuStreetRacingUIHandle::SendData;
                // The pointer form of any_cast gives null for a payload of another type, so such
                // an opening is ignored instead of throwing.
                if (const auto* sent = std::any_cast<SendData>(&data)) {
                    sent->manager->OnBeforeStartRace();
                    sent->manager->StartRace();
                }
            });
    }

    static void RegisterStreet() {
        engine::Addressables::Catalog().AddTemplate(
            kStreet, engine::Prefab{kStreet, [](engine::GameObject& root) {
                                        auto* map = root.AddComponent<race::LevelRoadMapStreetRacing>();
                                        // The countdown comes from the map, so the limit is set on
                                        // the level's root and not in the logic's settings.
                                        map->_timePlay = kPlayTime;
                                        engine::GameObject* track = engine::GameObject::Create("Track", root.transform());
                                        auto* street = track->AddComponent<race::StreetRacingMap>();
                                        street->roadPoints = fixture_track::RoadThrough(fixture_track::Straight(600),
                                                                                        fixture_track::OnFirstLateral);
                                        // The flags are set before the points are copied to the
                                        // opposite side on the next line, so both directions carry
                                        // them. Swapping the two steps would leave the opposite
                                        // points with their old flags.
                                        for (race::RoadPoint& point : street->roadPoints) point.canGenerateKey = true;
                                        street->oppositeRoadPoints = street->roadPoints;
                                        street->roadLaterals = {fixture_track::Flat(9.0f)};
                                        map->splineManager = street;
                                        map->startPoint = engine::GameObject::Create("Start", root.transform())->transform();
                                        map->startPoint->SetLocalPosition({0.0f, 0.0f, kStartZ});
                                        map->finishPoint = engine::GameObject::Create("Finish", root.transform())->transform();
                                        map->finishPoint->SetLocalPosition({0.0f, 0.0f, 1100.0f});
                                    }});
    }

    static constexpr const char* kMenu = "MainMenuStreetRacing";
    static constexpr const char* kResult = "PopupStreetRacingCompleted";

    // The cast gives null when no logic exists yet or when another mode's logic is current. Tests
    // use this both as a check and to tell whether a level has been loaded.
    race::StreetRacingGamePlayLogic* Logic() const {
        return dynamic_cast<race::StreetRacingGamePlayLogic*>(registry->GetCurrentLogic());
    }
    core::VoidEventChannelSO* Channel(const char* name) const {
        return &engine::AssetDatabase::FindOrCreate<core::VoidEventChannelSO>(name);
    }
    // One raise counts as one hit. Two of them use up the health in these tests, so a crash is
    // always written as a pair.
    void HeadOn() { hits->RaiseEvent({{0.0f, 0.0f, 0.0f}, 0.0f}); }
    // Frames until the result has opened after the finish.
    race::StreetRacingCompletedData Result() {
        // The wait comes before the lookup, so this also advances the game for the caller. If the
        // result never opened, a default record is returned, and a caller should check opened
        // before trusting the fields.
        Frames(105);
        if (!opened.count(kResult)) return {};
        return std::any_cast<race::StreetRacingCompletedData>(opened[kResult]);
    }

    race::CollisionEventChannelSO* hits = nullptr;
    core::Vector2EventChannelSO* timeChannel = nullptr;
    std::vector<engine::Vector2> clock;  // seconds left, elapsed share
};

}  // namespace

TEST_F(StreetLogicTest, TheStreetPlacesThePlayerAloneLaysTheCoinsAndOpensTheStreetScreen) {
    ActivateAndPlace();
    ASSERT_TRUE(director->IsVehicleReady());
    ASSERT_NE(Logic(), nullptr);
    EXPECT_EQ(rig.manager->activeActor, 1);
    // The loop begins at 1 because index 0 is the player's car, the one actor that stays active on
    // a street.
    for (size_t i = 1; i < ActorRig::kCount; ++i) EXPECT_FALSE(rig.actors[i]->gameObject()->activeSelf()) << i;
    // The car waits behind the start marker: 60 - 22.6 puts it at z = 37.4.
    EXPECT_NEAR(rig.actors[0]->transform()->position().z, kStartZ - 22.6f, 1e-3f);
    EXPECT_NEAR(rig.actors[0]->transform()->position().x, 0.0f, 1e-3f);

    ASSERT_TRUE(opened.count(kMenu));
    const auto sent = std::any_cast<race::MainMenuStreetRacingUIHandle::SendData>(opened[kMenu]);
    EXPECT_EQ(sent.manager, director);
    EXPECT_FALSE(sent.isReplay);
    ASSERT_FALSE(clock.empty());
    // The first value heard is the full 2 s with an elapsed share of 0. Later entries are not
    // checked, since the clock is already running.
    EXPECT_EQ(clock.front(), (engine::Vector2{kPlayTime, 0.0f}));  // shown before the start

    // Coins every 40 m, three per group; the window shows those up to 300 m ahead.
    const std::vector<race::ItemOnRoad>& coins = Logic()->generateCash->ItemOnRoads();
    ASSERT_FALSE(coins.empty());
    EXPECT_FLOAT_EQ(coins.front().progress, 40.0f);
    EXPECT_GE(Logic()->CashPool().size() + coins.size(), 20u);

    // The stand-in screen started the race: health full, the clock counting, today's street marked.
    EXPECT_EQ(street->Data()->Level, 1);
    EXPECT_TRUE(Logic()->heartManager->IsAlive());
    EXPECT_TRUE(Logic()->timeManager->IsStart());
    EXPECT_EQ(Logic()->GetLogDieFallOut(), "0");
    EXPECT_EQ(race::StreetRacingTracking::currentTheme(), "NewYork");
}

// The street is started once before loading, which makes the coming run a replay.
TEST_F(StreetLogicTest, AReplayDoesNotMarkTheDayAndSaysSoToTheScreens) {
    street->StartRace();  // a new street was started today
    ASSERT_TRUE(street->IsReplay());
    ActivateAndPlace();
    ASSERT_NE(Logic(), nullptr);
    EXPECT_TRUE(Logic()->IsReplay());
    EXPECT_EQ(Logic()->CurrentLevelIndex(), 0);
    EXPECT_EQ(street->Data()->Level, 1);
    EXPECT_TRUE(std::any_cast<race::MainMenuStreetRacingUIHandle::SendData>(opened[kMenu]).isReplay);
    rig.driver->RaceComplete();
    EXPECT_TRUE(Result().isReplay);
}

// Runs three endings in one scene, one after another. Since each row expects its own totals, the
// table also proves that crashes, time-outs and coins start again from zero: the second row
// expects no coins although the first collected two.
TEST_F(StreetLogicTest, TheResultRecordSaysHowTheRunEnded) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool isWin, lostByCrash;
        int crashes, timeUps, coins;
    };
    const Case cases[] = {
        {"the finish with health and time left",
         [this] {
             Channel(StreetLogicTemplate::kCashChannel)->RaiseEvent();
             Channel(StreetLogicTemplate::kCashChannel)->RaiseEvent();
             rig.driver->RaceComplete();
         },
         true, false, 0, 0, 2},
        {"two crashes",
         [this] {
             // The first pair of hits freezes the game and offers a revive. After the revive, the
             // second pair ends the race for good, which gives the two crashes in the record.
             HeadOn();
             HeadOn();
             EXPECT_EQ(engine::Time::timeScale(), 0.0f);
             Channel(StreetLogicTemplate::kHeartReviveChannel)->RaiseEvent();
             HeadOn();
             HeadOn();
         },
         false, true, 2, 0, 0},
        {"two time-outs",
         [this] {
             // 110 frames outlast the 2 s countdown and freeze the game. The revive adds 1 s, and
             // 60 more frames use that up and end the race.
             Frames(110);
             EXPECT_EQ(engine::Time::timeScale(), 0.0f);
             Channel(StreetLogicTemplate::kTimeReviveChannel)->RaiseEvent();
             Frames(60);
         },
         false, false, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the payload of the previous case would satisfy the check that a result has
        // opened.
        opened.clear();
        // Only the first case finds no street logic and has to load the level. Later ones reset
        // the level already loaded, with the same 15 frames to settle.
        if (Logic()) {
            director->ResetLevel();
            Frames(15);
        } else {
            ActivateAndPlace();
        }
        ASSERT_TRUE(rig.driver->canControl || !rig.driver->isRaceCompleted);
        // The distance is set before the ending, so that the record has a known value to report:
        // 500 m in every case.
        rig.SetDistance(0, 500.0f);
        c.end();
        EXPECT_TRUE(rig.driver->isRaceCompleted);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        const race::StreetRacingCompletedData result = Result();
        // This check guards the comparisons below against the default record that Result gives
        // when nothing opened.
        ASSERT_TRUE(opened.count(kResult));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // the clock stopped at the finish
        // Two hits are sent because that is the number that froze the game in the crash case. A
        // single one would prove nothing.
        HeadOn();
        HeadOn();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // so did the hits
        EXPECT_EQ(result.handleCompletedRacing.Get(), director);
        EXPECT_EQ(result.isWin, c.isWin);
        EXPECT_EQ(result.lostByCrash, c.lostByCrash);
        EXPECT_EQ(result.crashTime, c.crashes);
        EXPECT_EQ(result.timeUpTime, c.timeUps);
        EXPECT_EQ(result.cashCollect, c.coins);
        EXPECT_FLOAT_EQ(result.distanceTraveled, 500.0f);
        // The run is closed through the reference carried in the record, the way a result screen
        // would reach the director, before the next case resets the level.
        result.handleCompletedRacing->HandleCompleted();
    }
}

TEST_F(StreetLogicTest, LeavingStreetRacingDropsTheCoinPoolAndTheAnalyticsContext) {
    ActivateAndPlace();
    ASSERT_NE(Logic(), nullptr);
    // The asset is fetched while the street logic is alive and kept, so its pool can still be
    // asked after the mode has changed.
    auto* cash = engine::AssetDatabase::Find<race::GenerateCashData>(StreetLogicTemplate::kCashData);
    ASSERT_NE(cash, nullptr);
    // The mode changes before the reset, so that the level comes back under the default mode and
    // not as another street.
    registry->ChangeToDefaultMode();
    director->ResetLevel();
    Frames(15);
    EXPECT_EQ(cash->GetItemFromPool(0), nullptr);
    EXPECT_EQ(race::StreetRacingTracking::currentTheme(), "");
    EXPECT_EQ(race::StreetRacingTracking::ProgressToString(), std::nullopt);
}
