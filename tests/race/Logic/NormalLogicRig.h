/*
 * Fills the asset catalogue with test levels and wires a race logic to them, so that a test can
 * load a level without real game content. SetUp only creates data assets and registers templates:
 * the logic and its track are built when a load instantiates those templates, and the logic then
 * copies its references from the rig's pointers. Those pointers must therefore be filled before a
 * test activates the director. Screens given to the rig report back through an event, and their
 * payload lands in a map that the test reads afterwards.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/flow/ScreenTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/TravionManager.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/Logic/Normal/NormalGamePlayLogic.h"
#include "race/Track/LevelRoadMap.h"
#include "race/support/DirectorRig.h"
#include "race/support/FixtureTrack.h"
#include "state/LevelCollection/LevelCollectionSO.h"

// The race scene around the level race logic: the director's rig with its Normal template making the
// logic over the rig's data, a catalogue of nine bodies and nine colours, one level and one knock-out map
// on a straight track (start marker at 60 m, finish at 260 m), a difficulty of seven brains, a boss, three
// profiles and the first-race profile. Screens can be given to element classes to see what they open with.
class NormalLogicRig : public DirectorRig {
protected:
    // Each level key is used twice, as the catalogue key of a track template and as the asset
    // reference in the level collection. Both uses must stay equal, or the collection refers to a
    // key that has no template here.
    static constexpr const char* kLevel = "Levels/Test";
    static constexpr const char* kKnockOutLevel = "Levels/TestKnockOut";
    static constexpr float kStartProgress = 60.0f;
    static constexpr float kFinishProgress = 260.0f;

    // The base rig goes first because the lists and data assets used below are inherited from it.
    // Levels, difficulty and first are filled here, before a load can run the logic's template,
    // which hands them over.
    void SetUp() override {
        DirectorRig::SetUp();
        // A fixed seed makes the engine's random picks repeat from run to run, so tests can expect
        // exact outcomes.
        engine::Random::InitState(5);
        if (!feature->KnockOutData()) feature->LoadData();
        // The zero in the name is literal text, so the pattern gives car_05 to car_09 but would
        // turn 10 into car_010.
        for (int i = 5; i <= 9; ++i) {
            state::VehicleBodyDataSO* body = Body("car_0" + std::to_string(i), VehicleUnlockType::NONE, 0);
            body->body = {"Body", "Body", "Body"};
            bodies->_database.push_back(body);
        }
        for (int i = 4; i <= 8; ++i) colors->_database.push_back(Color("c_" + std::to_string(i), 1));
        RegisterLevels();
        MakeDifficulty();
        first = engine::AssetDatabase::Create<race::GameProgressData>("First");
        // The lambda captures the rig itself, so the template must not be instantiated after the
        // rig is gone. Every instantiation overwrites logic, which therefore points to the latest
        // one made.
        engine::Addressables::Catalog().AddTemplate(
            kNormalLogic, engine::Prefab{kNormalLogic, [this](engine::GameObject& root) {
                                             logic = root.AddComponent<race::NormalGamePlayLogic>();
                                             Wire(*logic);
                                         }});
    }

    // The rig's pointers are read at the moment of the call. Pointing difficulty or first at
    // another asset later does not reach a logic that has already been made.
    void Wire(race::NormalGamePlayLogic& made) {
        made.EndGameStep = {race::LevelCompletedStep::RankView};
        made.m_GamePlayData = gamePlay;
        made.m_GameInfoData = gameInfo;
        made.featureData = feature;
        made.m_LevelCollection = levels;
        made.m_EconomicData = economy;
        made.m_CameraToStartPosition = {0.0f, 5.0f, -30.0f};
        made.m_CameraToStartRotation = {10.0f, 0.0f, 0.0f};
        made.m_LevelDifficulty = difficulty;
        made.m_First = first;
        made._playerVehicle = vehicle;
    }

    // The level loads and its cars are placed.
    void ActivateAndPlace() {
        Activate();
        Frames(15);
    }
    // Leaving out the second argument writes 0, so a call with only a level also clears a
    // knock-out level set earlier.
    void SetLevel(int32_t level, int32_t knockOutLevel = 0) {
        gamePlay->Data()->SetLevel(level);
        gamePlay->Data()->SetKnockOutLevel(knockOutLevel);
    }

    // An element of the class gets a plain screen under the key; what it opens with is kept by key.
    template <class T>
    void GiveScreen(const std::string& key) {
        // One key ties together the element asset, its asset reference, the screen template and
        // the payload entry in opened, so each class needs a key of its own.
        T* element = engine::AssetDatabase::Create<T>(key);
        element->reference = Travion::AssetReferenceElement(engine::AssetReference(key), false);
        Travion::TravionRuntimeController::Manager()->elementCollection.elements.emplace_back(element);
        engine::Addressables::Catalog().AddTemplate(
            key,
            app::flow::ScreenTemplate(key, Travion::ElementType::Of<T>(), app::flow::ScreenAnimation::None));
        // The key is captured by copy because the listener outlives this call, while the argument
        // may be a temporary made from a literal. A screen that opens again replaces its earlier
        // payload.
        Travion::FlowObservable::Event<T>()->OnActiveWithData.Add(
            [this, key](const std::any& data) { opened[key] = data; });
    }

    state::LevelCollectionSO* levels = nullptr;
    race::LevelDifficultySO* difficulty = nullptr;
    std::vector<race::SimpleAIIntelligenceSO*> brains;  // the pool, then the boss last
    race::GameProgressData* first = nullptr;
    race::NormalGamePlayLogic* logic = nullptr;  // made at the first load
    std::map<std::string, std::any> opened;      // payloads of the screens given, by key

private:
    void RegisterLevels() {
        // Both keys get the same track, so a normal level and a knock-out level differ here by
        // their key and not by their road.
        for (const char* key : {kLevel, kKnockOutLevel})
            engine::Addressables::Catalog().AddTemplate(
                key,
                engine::Prefab{key, [](engine::GameObject& root) {
                                   auto* map = root.AddComponent<race::LevelRoadMap>();
                                   map->splineManager = fixture_track::MakeTrack(
                                       fixture_track::RoadThrough(fixture_track::Straight(150),
                                                                  fixture_track::OnFirstLateral),
                                       {fixture_track::Flat(6.0f)});
                                   map->splineManager->transform()->SetParent(root.transform(), false);
                                   map->startPoint =
                                       engine::GameObject::Create("Start", root.transform())->transform();
                                   // The markers stand 200 m apart along z, from 60 to 260, and on
                                   // opposite sides of x = 0, at 0.4 and -0.4.
                                   map->startPoint->SetLocalPosition({0.4f, 0.0f, kStartProgress});
                                   map->finishPoint =
                                       engine::GameObject::Create("Finish", root.transform())->transform();
                                   map->finishPoint->SetLocalPosition({-0.4f, 0.0f, kFinishProgress});
                               }});
        auto made = std::make_unique<state::LevelCollectionSO>();
        made->SetName("LevelCollectionSO");
        made->m_GameRemoteData = remote;
        made->mapReference = {engine::AssetReference(kLevel)};
        made->knockOutMap = {engine::AssetReference(kKnockOutLevel)};
        // The raw pointer is taken before the move, because the local owner can no longer be
        // relied on to hold the asset afterwards.
        levels = made.get();
        engine::AssetDatabase::Add(std::move(made));
    }
    void MakeDifficulty() {
        for (int i = 0; i < 8; ++i)
            brains.push_back(
                engine::AssetDatabase::Create<race::SimpleAIIntelligenceSO>("Brain" + std::to_string(i)));
        auto made = std::make_unique<race::LevelDifficultySO>("LevelDifficulty");
        // Stopping one short of the end splits the eight brains: Brain0 to Brain6 form the pool,
        // and Brain7 goes to the boss list alone.
        made->m_TotalAI.assign(brains.begin(), brains.end() - 1);
        made->bossAI = {brains.back()};
        for (int i = 0; i < 3; ++i)
            made->m_ProgressData[static_cast<size_t>(i)] =
                engine::AssetDatabase::Create<race::GameProgressData>("Profile" + std::to_string(i));
        made->m_NormalData = {7060504030201};
        difficulty = made.get();
        engine::AssetDatabase::Add(std::move(made));
    }
};
