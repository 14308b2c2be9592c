#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/GamePlay/LevelCompletedActiveData.h"
#include "race/Logic/NormalLogicRig.h"
#include "state/Garage/GarageActiveData.h"

using race::NormalGamePlayLogic;

namespace {

// Makes the parts of a built car readable from outside: the name of the body object carries the
// body's id and the red of its paint identifies the colour. The tests can so check what was really
// built.
class NormalGamePlayLogicTest : public NormalLogicRig {
protected:
    void SetUp() override {
        NormalLogicRig::SetUp();
        // Each body wears a template of its own, named after it, with one painted mesh; each colour
        // paints its own red.
        const engine::Prefab base = engine::Addressables::Catalog().Find("Body")->prefab;
        for (state::VehicleBodyDataSO* body : bodies->_database) {
            const std::string key = "Body_" + body->id;
            // The base prefab is captured by value because the builder runs later, when the local
            // variable is gone.
            engine::Addressables::Catalog().AddTemplate(
                key, engine::Prefab{key, [base](engine::GameObject& root) {
                                        base.build(root);
                                        root.GetComponent<race::VehicleBody>()->meshRenderers[0].mesh =
                                            root.AddComponent<engine::MeshRenderer>();
                                    }});
            // All three references lead to the same template, so the id can be read from the name
            // whichever of them is loaded.
            body->body = {key, key, key};
        }
        // The reds go up in steps of 0.1 (0.1, 0.2, 0.3), and they must stay distinct because
        // ColorOf tells colours apart by red alone.
        for (size_t i = 0; i < colors->_database.size(); ++i)
            colors->_database[i]->colorSetting.color =
                engine::Color(0.1f * static_cast<float>(i + 1), 0, 0, 1);
    }

    race::CarActor* Actor(size_t i) const { return rig.actors[i]; }
    // The body id and the colour a car was built with.
    std::string BodyOf(size_t i) const {
        // Cuts the five characters of the "Body_" prefix, so "Body_car_01" gives "car_01". A car
        // without a body gives an empty string.
        const race::VehicleBody* body = Actor(i)->vehicleBodyControl->body.Get();
        return body ? body->gameObject()->name().substr(5) : std::string();
    }
    // Reads the red back from the property block of the painted mesh and looks for the catalogue
    // colour that has it. The exact float comparison holds only while the colour reaches the mesh
    // unchanged. A missing body or an unknown red gives null.
    state::VehicleColorDataSO* ColorOf(size_t i) const {
        const race::VehicleBody* body = Actor(i)->vehicleBodyControl->body.Get();
        if (!body) return nullptr;
        engine::MaterialPropertyBlock block;
        body->meshRenderers[0].mesh->GetPropertyBlock(block);
        const float red = block.GetColor(core::GameConfig::ShaderId_Color()).r;
        for (state::VehicleColorDataSO* color : colors->_database)
            if (color->colorSetting.color.r == red) return color;
        return nullptr;
    }
    int32_t Streak() const {
        int32_t streak = 0, opened = 0;
        feature->KnockOutData()->GetCurrentProgress(streak, opened);
        return streak;
    }
    void Finish(int32_t rank) {
        // The rank has to be set before the finish, because a knock-out's outcome is judged by it.
        Actor(0)->rank = rank;
        FinishRace();
    }
};

TEST(NormalGridTest, SlotsFollowTheTwoRulesAndActorsTakeTheirSlotsForEightAndForTwoCars) {
    // A slot is an offset from the start road point: dx sideways, dy along the road, negative
    // meaning behind it. Slots 10 and 11 lie 2.4 m apart at the same distance, so a two-car race
    // starts abreast.
    const NormalGamePlayLogic::Slot expected[] = {{0, -34},    {3, -16},     {-3, -16.6},    {6, -27.04},
                                                  {0, -22.6},  {-6, -27.04}, {3, -30.4},     {-3, -31},
                                                  {-9, -31.6}, {-15, -32.2}, {1.2f, -21.1f}, {-1.2f, -21.1f}};
    for (int32_t slot = 0; slot < 12; ++slot) {
        const NormalGamePlayLogic::Slot got = NormalGamePlayLogic::HandleDirection(slot);
        EXPECT_NEAR(got.dx, expected[slot].dx, 1e-4f) << slot;
        EXPECT_NEAR(got.dy, expected[slot].dy, 1e-4f) << slot;
    }
    // With eight cars, actors 0 and 4 trade slots and the others keep their own number. The
    // player, actor 0, so starts 22.6 m back in slot 4, and actor 4 takes the rearmost place, 34 m
    // back.
    const int32_t eight[] = {4, 1, 2, 3, 0, 5, 6, 7};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(NormalGamePlayLogic::HandlePositionIndex(i, 8), eight[i]) << i;
    EXPECT_EQ(NormalGamePlayLogic::HandlePositionIndex(0, 2), 10);
    EXPECT_EQ(NormalGamePlayLogic::HandlePositionIndex(1, 2), 11);
}

// The number of active cars counts the player too; the remaining actors, up to eight, must be
// switched off.
struct GridCase {
    int32_t level;
    bool knockOut;
    int32_t active;
};

class NormalGridPlacementTest : public NormalGamePlayLogicTest,
                                public testing::WithParamInterface<GridCase> {};

TEST_P(NormalGridPlacementTest, EveryRacingCarStandsInItsSlotAndTheRestAreDeactivated) {
    const GridCase c = GetParam();
    SetLevel(c.level);
    Activate();
    // Five frames end inside the wait and the ten after them end past it, so the loading flag is
    // seen both set and cleared.
    Frames(5);
    EXPECT_TRUE(director->m_IsLoadingLevel) << "the grid waits ten frames after the cars are built";
    Frames(10);
    ASSERT_FALSE(director->m_IsLoadingLevel);
    EXPECT_TRUE(director->IsVehicleReady());
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), state::QualityManager::kIdleFixedStep);

    EXPECT_EQ(director->IsKnockOutMode(), c.knockOut);
    EXPECT_EQ(Travion::PopupStartKnockOutElement::CheckShowPopup(), c.knockOut);
    EXPECT_EQ(director->currentRoadMap.Get() != nullptr, true);
    EXPECT_FLOAT_EQ(director->startRoadPoint.progress, kStartProgress);
    // The race length runs from the start marker to the finish marker, not over the whole spline.
    EXPECT_FLOAT_EQ(director->totalSplineLength, kFinishProgress - kStartProgress);
    EXPECT_FALSE(director->RewardKey.has_value());
    EXPECT_EQ(rig.manager->activeActor, c.active);
    for (int32_t i = 0; i < 8; ++i) {
        race::CarActor* actor = Actor(static_cast<size_t>(i));
        if (i >= c.active) {
            EXPECT_FALSE(actor->gameObject()->activeSelf()) << i;
            continue;
        }
        // The actor's index gives a slot and the slot an offset. Actor 0 goes to slot 4 among
        // eight cars, at x 0 and 22.6 m behind the start, but to slot 10 among two, at x 1.2 and
        // 21.1 m behind.
        const NormalGamePlayLogic::Slot slot =
            NormalGamePlayLogic::HandleDirection(NormalGamePlayLogic::HandlePositionIndex(i, c.active));
        const engine::Vector3 at = actor->transform()->position();
        EXPECT_NEAR(at.x, slot.dx, 1e-3f) << i;
        EXPECT_NEAR(at.z, kStartProgress + slot.dy, 1e-3f) << i;
        // The travelled distance counts from the beginning of the track, not from the start
        // marker, and must agree with the place on the grid.
        EXPECT_FLOAT_EQ(actor->vehicleMovement->DistanceVehicleTraveled(), kStartProgress + slot.dy) << i;
        EXPECT_TRUE(actor->isAlive);
        EXPECT_FALSE(actor->canControl);
    }
    // The player's parts are its own; no computer car shares a body or a colour with another or with it.
    EXPECT_EQ(BodyOf(0), "car_01");
    EXPECT_EQ(ColorOf(0), c1);
    // The sets begin with the player's own parts, so a computer car that repeats them fails just
    // like one that repeats another computer car.
    std::set<std::string> bodiesSeen{BodyOf(0)};
    std::set<state::VehicleColorDataSO*> colorsSeen{ColorOf(0)};
    for (size_t i = 1; i < static_cast<size_t>(c.active); ++i) {
        EXPECT_TRUE(bodiesSeen.insert(BodyOf(i)).second) << BodyOf(i);
        // A null colour has to stop the test here, since the set would accept the first null as
        // one more distinct colour.
        ASSERT_NE(ColorOf(i), nullptr);
        EXPECT_TRUE(colorsSeen.insert(ColorOf(i)).second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EightAndTwo, NormalGridPlacementTest,
                         testing::Values(GridCase{3, false, 8}, GridCase{13, true, 2}));

TEST_F(NormalGamePlayLogicTest, ASmallCatalogueRefillsTheComputerCarsPoolsWithAWarning) {
    // Seven computer cars draw from three bodies and two colours, so both pools run dry and must
    // be refilled. The catalogues are cut before the level is built, because the draws happen
    // during that build.
    bodies->_database.resize(3);
    colors->_database.resize(2);
    engine::ScopedLogCapture log;
    SetLevel(3);
    ActivateAndPlace();
    EXPECT_TRUE(
        log->Contains(engine::LogType::Warning,
                      "The body catalogue has too few entries for the computer cars: their pool starts "
                      "again from the whole catalogue."));
    EXPECT_TRUE(log->Contains(engine::LogType::Warning,
                              "The colour catalogue has too few entries for the computer cars: their pool "
                              "starts again from the whole catalogue."));
    EXPECT_NE(BodyOf(1), "car_01") << "the first draws still leave the player's body out";
    // The first two draws come before any refill and so must differ. Later cars may repeat a body,
    // and are only required to have one.
    EXPECT_NE(BodyOf(1), BodyOf(2));
    for (size_t i = 1; i < 8; ++i) EXPECT_FALSE(BodyOf(i).empty()) << i;
}

TEST_F(NormalGamePlayLogicTest, TheStartViewLooksFromTheStartRoadPointThroughTheRigThatCarriesTheCamera) {
    SetLevel(3);
    ActivateAndPlace();
    // The view sits 5 m above and 30 m behind the start road point and is tilted by 10 degrees.
    const engine::Vector3 expected{0.0f, 5.0f, kStartProgress - 30.0f};
    EXPECT_TRUE(camera->transform()->localPosition() == expected) << "no rig: the camera itself";
    EXPECT_TRUE(camera->transform()->localRotation() == engine::Quaternion::Euler(10.0f, 0.0f, 0.0f));

    // Once the camera has a parent, the offset belongs to the parent and the camera's own local
    // position must stay zero. Moving both would apply the offset twice.
    camera->transform()->SetParent(cameraRig->transform(), false);
    camera->transform()->SetLocalPosition(engine::Vector3::zero());
    logic->SetupCamera(camera);
    EXPECT_TRUE(cameraRig->transform()->localPosition() == expected);
    EXPECT_TRUE(camera->transform()->localPosition() == engine::Vector3::zero());
}

struct ProfileCase {
    int32_t level;
    const char* profile;  // the profile's name, empty for none
};

class NormalStartRaceTest : public NormalGamePlayLogicTest,
                            public testing::WithParamInterface<ProfileCase> {};

TEST_P(NormalStartRaceTest, TheProfileIsChosenByLevel) {
    SetLevel(GetParam().level);
    ActivateAndPlace();
    // Both flags start opposite to the values expected below, so the check proves that StartRace
    // changed them.
    difficulty->m_UseBooster = true;
    difficulty->m_NewRace = false;
    race::GameProgressData* profile = logic->StartRace();
    const std::string expected = GetParam().profile;
    if (expected.empty()) {
        EXPECT_EQ(profile, nullptr);
    } else if (expected == "Profile") {
        ASSERT_NE(profile, nullptr);
        // Searching backwards from position 0 can match only at the start of the name, so this
        // accepts any name that begins with "Profile".
        EXPECT_EQ(profile->name().rfind("Profile", 0), 0u) << profile->name();
        EXPECT_FALSE(difficulty->m_UseBooster);
        EXPECT_TRUE(difficulty->m_NewRace);
    } else {
        EXPECT_EQ(profile, first);
    }
}

// Level 1 runs without a profile, level 2 takes the fixed first one, and level 7 takes one of
// those named "Profile".
INSTANTIATE_TEST_SUITE_P(Levels, NormalStartRaceTest,
                         testing::Values(ProfileCase{1, ""}, ProfileCase{2, "First"},
                                         ProfileCase{7, "Profile"}));

TEST_F(NormalGamePlayLogicTest, TheComputerBrainsAreTheCurrentSetOrOneBossOnAKnockOut) {
    SetLevel(3);
    ActivateAndPlace();
    std::vector<race::AIIntelligenceSO*> got;
    EXPECT_TRUE(logic->GetAI(got));
    // The last brain is the knock-out boss and must not turn up in an ordinary race.
    EXPECT_EQ(got, std::vector<race::AIIntelligenceSO*>(brains.begin(), brains.end() - 1));
    SetLevel(13);
    // Setting the level does not rebuild the race by itself; the reset loads it, and twenty frames
    // are enough for the new grid.
    director->ResetLevel();
    Frames(20);
    ASSERT_TRUE(logic->IsKnockOutMode());
    EXPECT_TRUE(logic->GetAI(got));
    // The list still held the ordinary brains, so this also shows that GetAI replaces the contents
    // and does not append to them.
    EXPECT_EQ(got, std::vector<race::AIIntelligenceSO*>{brains.back()});
}

TEST_F(NormalGamePlayLogicTest, ALevelFinishRaisesTheLevelReleasesTheHudAndOpensTheResultsWithTheDirector) {
    GiveScreen<Travion::UIInGameElement>("Flow/UIInGameElement");
    GiveScreen<Travion::LevelCompletedElement>("Flow/LevelCompletedElement");
    int released = 0;
    Travion::FlowObservable::Event<Travion::UIInGameElement>()->OnRelease.Add([&](bool) { ++released; });
    SetLevel(12, 2);
    const int32_t offers = gameInfo->Data()->CountTriggerOffer2();
    ActivateAndPlace();
    // The HUD is opened by hand, so that the finish has an open screen to release.
    Travion::GameCommand::Add<Travion::UIInGameElement>().ActiveData(director).Build();
    Frames(5);
    ASSERT_EQ(opened.count("Flow/UIInGameElement"), 1u);

    // Fifth place is enough: an ordinary level goes from 12 to 13 whatever the rank was, while the
    // knock-out counter keeps its 2.
    Actor(0)->rank = 5;
    Actor(0)->OnRaceComplete.Raise(Actor(0));
    EXPECT_EQ(gamePlay->CurrentLevel(), 13);
    EXPECT_EQ(gamePlay->CurrentKnockOutLevel(), 2) << "not a knock-out level";
    EXPECT_EQ(gameInfo->Data()->CountTriggerOffer2(), offers + 1);
    // After 20 frames the HUD is gone but the results still wait; the 90 that follow carry the
    // race past the two seconds.
    Frames(20);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(opened.count("Flow/LevelCompletedElement"), 0u) << "two seconds first";
    Frames(90);
    ASSERT_EQ(opened.count("Flow/LevelCompletedElement"), 1u);
    // The pointer form of any_cast gives null when the stored type differs, so the screen must be
    // handed exactly a GamePlayManager pointer.
    auto* const* payload = std::any_cast<race::GamePlayManager*>(&opened["Flow/LevelCompletedElement"]);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(*payload, director);

    // The screen's close ends the one-step chain: the next level is the knock-out.
    director->HandleCompleted();
    // The finish had already raised the level to 13, so the reload builds the two-car grid.
    Frames(20);
    EXPECT_TRUE(director->IsKnockOutMode());
    EXPECT_EQ(rig.manager->activeActor, 2);
}

struct KnockOutCase {
    int32_t rank;
    bool isWin;
};

class NormalKnockOutFinishTest : public NormalGamePlayLogicTest,
                                 public testing::WithParamInterface<KnockOutCase> {};

TEST_P(NormalKnockOutFinishTest, TheResultPopupOpensWithTheOutcomeAndALostRaceCanBeReplayed) {
    GiveScreen<Travion::PopupKnockOutCompletedElement>("Flow/PopupKnockOutCompletedElement");
    state::KnockOutData& record = *feature->KnockOutData();
    // Seven races started and won make a streak of 7, which lies above the milestone of 5 and so
    // can be seen to drop.
    for (int win = 0; win < 7; ++win) {
        record.StartRace();
        record.WinGame();
    }
    SetLevel(13, 0);
    ActivateAndPlace();
    ASSERT_TRUE(director->IsKnockOutMode());
    // The streak is cut when the race starts, before the outcome is known.
    logic->StartRace();
    EXPECT_EQ(Streak(), 5) << "the streak of 7 falls to its milestone at the start";
    Finish(GetParam().rank);
    // Both counters go up after a lost race as well, from 13 to 14 and from 0 to 1, which is why a
    // replay has to set them back.
    EXPECT_EQ(gamePlay->CurrentLevel(), 14);
    EXPECT_EQ(gamePlay->CurrentKnockOutLevel(), 1);
    ASSERT_EQ(opened.count("Flow/PopupKnockOutCompletedElement"), 1u);
    const auto* result =
        std::any_cast<race::LevelCompletedActiveData>(&opened["Flow/PopupKnockOutCompletedElement"]);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isWin, GetParam().isWin);
    ASSERT_TRUE(result->next);
    // Only a lost race carries the reset. It has to be tested before use, because calling an empty
    // std::function throws.
    EXPECT_EQ(static_cast<bool>(result->resetLevel), !GetParam().isWin);
    if (!result->resetLevel) return;

    // The reset must come before the next step: the step builds whichever level is current, which
    // would otherwise be 14.
    result->resetLevel();
    EXPECT_EQ(gamePlay->CurrentLevel(), 13);
    EXPECT_EQ(gamePlay->CurrentKnockOutLevel(), 0);
    result->next();
    Frames(20);
    EXPECT_TRUE(director->IsKnockOutMode()) << "the same knock-out level again";
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, NormalKnockOutFinishTest,
                         testing::Values(KnockOutCase{1, true}, KnockOutCase{2, false}));

TEST_F(NormalGamePlayLogicTest, TheGarageStepOpensTheUpgradePanelWithoutATutorial) {
    GiveScreen<Travion::GarageElement>("Flow/GarageElement");
    SetLevel(3);
    ActivateAndPlace();
    // The step is called directly, so the garage can be checked without finishing a race.
    logic->HandleGarageView();
    Frames(5);
    ASSERT_EQ(opened.count("Flow/GarageElement"), 1u);
    const auto* view = std::any_cast<state::GarageActiveData>(&opened["Flow/GarageElement"]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewType, state::GarageActiveData::ViewType::UpgradeGamePlay);
    EXPECT_EQ(view->tutorialType, state::GarageActiveData::TutorialType::None);
}

TEST_F(NormalGamePlayLogicTest, ResultScreensThatCannotOpenAreLoggedAndTheChainGoesOn) {
    SetLevel(3);
    ActivateAndPlace();
    // No result screen is registered in this test, so opening one fails. The capture starts after
    // the grid is placed and holds only what the finish logs.
    engine::ScopedLogCapture log;
    Finish(1);
    EXPECT_TRUE(log->Contains(
        engine::LogType::Error,
        "The end-of-race screen LevelCompletedElement could not be opened; the chain goes on."));
    // A screen that never opened cannot report its closing, so the chain must move on without it;
    // otherwise the player would be left with no next level.
    Frames(20);
    EXPECT_TRUE(director->IsVehicleReady()) << "the next level was built";
}

TEST_F(NormalGamePlayLogicTest, ALevelTheCollectionCannotGiveIsLoggedAndEndsTheLoading) {
    engine::LoadSimulation failing;
    failing.failure = "no such level";
    // The failure has to be in place before the director is activated, since that is when the
    // level is loaded.
    engine::Addressables::Simulate(kLevel, failing);
    SetLevel(3);
    engine::ScopedLogCapture log;
    ActivateAndPlace();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "The level collection gave no level for level 3."));
    // A failed load must clear the loading flag too, yet it must not report the cars as ready.
    EXPECT_FALSE(director->m_IsLoadingLevel);
    EXPECT_FALSE(director->IsVehicleReady());
}

}  // namespace
