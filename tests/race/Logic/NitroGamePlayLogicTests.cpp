#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/race/NitroLogicTemplate.h"
#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/ElementScripts/NitroLevelCompletedElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/Logic/Nitro/NitroGamePlayLogic.h"
#include "race/Logic/NormalLogicRig.h"
#include "race/Modules/NitroModule.h"
#include "race/NitroChallenge/ChallengeAINitro.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/NitroChallenge/NitroCollect.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Track/LevelRoadMapNitro.h"
#include "race/Track/MapSplineManager.h"
#include "race/support/FixtureTrack.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"

namespace {

using race::GamePlayMode;
using Step = race::LevelCompletedStep;

constexpr const char* kMap = "TestNitroMap";
constexpr float kStartZ = 60.0f;  // the map's start marker along its straight road

// The race scene of the level race logic's rig with the nitro challenge's logic made from the game's
// template: a straight challenge map of 1200 m (start at 60 m, finish at 1100 m, layout 0: three normal
// pickups every 40 m) for every tournament level and heat, a difficulty row per heat (row 7 drives brain 7,
// the others brain 1), and stand-ins for the nitro screen, which starts the race as soon as it opens, and
// for the heat result.
class NitroLogicTest : public NormalLogicRig {
protected:
    void SetUp() override {
        NormalLogicRig::SetUp();
        engine::Random::InitState(11);
        Player()->m_Nitro = Player()->gameObject()->AddComponent<race::NitroModule>();
        RegisterMap();
        levels->nitroChallengeMap.assign(8, engine::AssetReference(kMap));  // tournament levels 0 to 3
        for (int row = 0; row < 8; ++row) difficulty->m_NitroData.push_back({{row == 7 ? 7 : 1, 1, 1, 1}});
        app::NitroLogicTemplate::Settings settings;
        settings.steps = {Step::RankView, Step::Ads, Step::UpgradeView};
        settings.pickups = {{"NitroNormal", false, {0.25f, 0.1f}, {}, 1.5f},
                            {"NitroFull", true, {1.0f, 0.5f}, {}, 1.5f}};
        settings.layouts = {{{0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 40.0f}, {0.0f, 0.0f}}};
        engine::Addressables::Catalog().AddTemplate(kNitroLogic, app::NitroLogicTemplate::Template(settings));
        registry->ChangeToMode(GamePlayMode::NitroBoost);
        gaugeChannel = &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(
            app::NitroLogicTemplate::kGaugeChannel);
        useNitro = &engine::AssetDatabase::FindOrCreate<core::VoidEventChannelSO>(
            app::NitroLogicTemplate::kUseNitroChannel);
        GiveScreen<Travion::NitroMainMenuElement>(kMenu);
        GiveScreen<Travion::NitroLevelCompletedElement>(kResult);
        Travion::FlowObservable::Event<Travion::NitroMainMenuElement>()->OnActiveWithData.Add(
            [](const std::any& data) {
                if (auto* const* screenDirector = std::any_cast<race::GamePlayManager*>(&data)) {
                    (*screenDirector)->OnBeforeStartRace();
                    (*screenDirector)->StartRace();
                }
            });
    }

    static void RegisterMap() {
        engine::Addressables::Catalog().AddTemplate(
            kMap, engine::Prefab{kMap, [](engine::GameObject& root) {
                                     auto* map = root.AddComponent<race::LevelRoadMapNitro>();
                                     std::vector<race::RoadPoint> points = fixture_track::RoadThrough(
                                         fixture_track::Straight(600), fixture_track::OnFirstLateral);
                                     for (race::RoadPoint& point : points) point.canGenerateKey = true;
                                     map->splineManager = fixture_track::MakeTrack(
                                         std::move(points), {fixture_track::Flat(9.0f)});
                                     map->splineManager->transform()->SetParent(root.transform(), false);
                                     map->startPoint =
                                         engine::GameObject::Create("Start", root.transform())->transform();
                                     map->startPoint->SetLocalPosition({0.0f, 0.0f, kStartZ});
                                     map->finishPoint =
                                         engine::GameObject::Create("Finish", root.transform())->transform();
                                     map->finishPoint->SetLocalPosition({0.0f, 0.0f, 1100.0f});
                                 }});
    }

    static constexpr const char* kMenu = "NitroMainMenu";
    static constexpr const char* kResult = "NitroLevelCompleted";

    state::BoostNitroGamePlayData& Tournament() const { return *gamePlay->Data()->BoostNitroGamePlayData(); }
    race::NitroGamePlayLogic* Logic() const {
        return dynamic_cast<race::NitroGamePlayLogic*>(registry->GetCurrentLogic());
    }
    race::ChallengeNitro* Gauge() const { return Logic()->m_ChallengeNitro.Get(); }
    race::ChallengeAINitro* Flames(size_t slot) const { return Logic()->m_AINitro[slot].Get(); }
    // The pickups of the window that have an object, shown.
    std::vector<race::NitroCollect*> ShownPickups() const {
        std::vector<race::NitroCollect*> shown;
        for (const race::ItemOnRoad& item : Gauge()->generateNitro->ItemOnRoads())
            if (auto* pickup = dynamic_cast<race::NitroCollect*>(item.currentInstance.Get());
                pickup && item.hasInstance)
                if (pickup->gameObject()->activeInHierarchy()) shown.push_back(pickup);
        return shown;
    }

    core::FloatEventChannelSO* gaugeChannel = nullptr;
    core::VoidEventChannelSO* useNitro = nullptr;
};

}  // namespace

TEST_F(NitroLogicTest, HeatsRaceEightOrFourCarsAndStartOnlyTheirFlames) {
    struct Case {
        const char* name;
        int32_t heat;
        int32_t active;
        std::vector<float> gridDy;  // each racing actor's place behind the start road point
    };
    const Case cases[] = {
        {"first heat", 0, 8, {-22.6f, -16.0f, -16.6f, -27.04f, -34.0f, -27.04f, -30.4f, -31.0f}},
        {"final", 1, 4, {-22.6f, -16.0f, -16.6f, -27.04f}},
    };
    ActivateAndPlace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament().SetCurrentIndex(c.heat);
        director->ResetLevel();
        Frames(15);
        ASSERT_TRUE(director->IsVehicleReady());
        EXPECT_EQ(rig.manager->activeActor, c.active);
        for (size_t i = 0; i < ActorRig::kCount; ++i) {
            const bool racing = static_cast<int32_t>(i) < c.active;
            EXPECT_EQ(rig.actors[i]->gameObject()->activeSelf(), racing) << i;
            if (racing) {
                EXPECT_NEAR(rig.actors[i]->transform()->position().z, kStartZ + c.gridDy[i], 1e-3f) << i;
            }
        }
        // The nitro screen has opened and started the heat.
        EXPECT_TRUE(Tournament().IsPlaying());
        EXPECT_TRUE(Gauge()->gameObject()->activeSelf());
        for (size_t k = 0; k < 7; ++k)
            EXPECT_EQ(Flames(k)->gameObject()->activeSelf(), static_cast<int32_t>(k) < c.active - 1) << k;

        rig.actors[0]->OnRaceComplete.Raise(rig.actors[0]);
        EXPECT_FALSE(Gauge()->gameObject()->activeSelf());
        for (size_t k = 0; k < 7; ++k) EXPECT_FALSE(Flames(k)->gameObject()->activeSelf()) << k;
    }
}

TEST_F(NitroLogicTest, TheFirstLoadStillHidesTheFadeAndOpensTheNitroScreen) {
    ActivateAndPlace();
    ASSERT_TRUE(director->IsVehicleReady());
    ASSERT_TRUE(opened.count(kMenu));
    EXPECT_EQ(std::any_cast<race::GamePlayManager*>(opened[kMenu]), director);
}

TEST_F(NitroLogicTest, ComputerCarsDriveTheBrainsOfTheTournamentRow) {
    Tournament().SetCurrentLevel(3);
    Tournament().SetCurrentIndex(1);
    ActivateAndPlace();
    ASSERT_NE(Logic(), nullptr);
    std::vector<race::AIIntelligenceSO*> drawn;
    ASSERT_TRUE(Logic()->GetAI(drawn));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0], brains[6]);  // row 7 = heat 1 + level 3 x 2
    EXPECT_EQ(Logic()->GetLogDieFallOut(), "3-1");
}

TEST_F(NitroLogicTest, AHeatRunsWithGaugePickupsAndFlamesAndEndsThroughTheDirector) {
    ActivateAndPlace();
    ASSERT_TRUE(director->IsVehicleReady());
    ASSERT_TRUE(Tournament().IsPlaying());
    // The player's car meets pickups through a body tagged as a car.
    engine::GameObject* playerCar = rig.actors[0]->gameObject();
    playerCar->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    engine::GameObject* shell = engine::GameObject::Create("Collider_Road", playerCar->transform());
    shell->SetTag("Car");
    auto* collider = shell->AddComponent<engine::BoxCollider>();
    Frame();
    std::vector<float> heard;
    gaugeChannel->OnEventRaised.Add([&heard](float value) { heard.push_back(value); });

    // Sites every 40 m from the track's first point; the window shows those up to 300 m ahead of the car.
    ASSERT_EQ(ShownPickups().size(), 3u * 7u);
    for (race::NitroCollect* pickup : ShownPickups()) {
        pickup->OnTriggerEnter(*collider);
        if (Gauge()->CurrentNitro() >= 0.75f) break;
    }
    EXPECT_FLOAT_EQ(Gauge()->CurrentNitro(), 0.75f);
    useNitro->RaiseEvent();  // the HUD's nitro control
    EXPECT_TRUE(Gauge()->IsUsingNitro());
    EXPECT_TRUE(director->playerCar->NitroModule()->IsUsingNitro);

    // The player drives on: the window moves with the car's road point.
    rig.player->SetCurrentRoadPointIndex(300);  // 600 m
    Frame();
    ASSERT_FALSE(ShownPickups().empty());
    for (race::NitroCollect* pickup : ShownPickups()) {
        EXPECT_GE(pickup->transform()->position().z, 600.0f - 50.0f);
        EXPECT_LE(pickup->transform()->position().z, 600.0f + 300.0f);
    }

    // A computer car that fell behind and catches up burns a flame.
    rig.SetDistance(3, 580.0f);
    Frame();
    rig.SetDistance(3, 605.0f);
    Frame();
    EXPECT_TRUE(Flames(2)->IsUsingNitro());

    rig.actors[0]->OnRaceComplete.Raise(rig.actors[0]);
    EXPECT_FALSE(Gauge()->IsUsingNitro());
    EXPECT_FALSE(Flames(2)->IsUsingNitro());
    for (const race::ItemOnRoad& item : Gauge()->generateNitro->ItemOnRoads())
        if (auto* pickup = dynamic_cast<race::NitroCollect*>(item.currentInstance.Get())) {
            EXPECT_FALSE(pickup->gameObject()->activeSelf());
        }
    EXPECT_GE(Gauge()->NitroNormalPool().size(), 3u * 7u);  // every pickup back in its pool
    EXPECT_FALSE(heard.empty());

    // Two seconds on, the heat result opens with the director; when it closes the advert step is skipped,
    // the garage is not built yet (logged, the chain goes on) and the heat is loaded again behind the fade.
    opened.clear();
    Frames(105);
    ASSERT_TRUE(opened.count(kResult));
    EXPECT_FALSE(director->IsVehicleReady());
    auto* result = std::any_cast<race::GamePlayManager*>(opened[kResult]);
    result->HandleCompleted();
    Frames(15);
    EXPECT_TRUE(director->IsVehicleReady());
    EXPECT_TRUE(opened.count(kMenu));
    EXPECT_EQ(Gauge()->CurrentNitro(), 0.0f);
}
