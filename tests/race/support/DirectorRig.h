#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/InAppAdvertising/IAAController.h"
#include "app/flow/FlowAssets.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "flow/ElementScripts/GamePlayElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/TravionManager.h"
#include "flow/Runtime/Internal/PackagePath.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "race/AI/AIIntelligenceSO.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/GameMode/BaseGamePlayLogic.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "race/Vehicle/WheelSuspension.h"
#include "race/support/ActorRig.h"
#include "race/support/ModeRig.h"
#include "state/Loading/QualityManager.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/support/GarageFixture.h"

// A mode logic that writes what the director asks of it to a trace, places the player at once and raises
// the level at the finish as the level race does.
class ScriptedLogic final : public race::BaseGamePlayLogic {
public:
    struct Script {
        std::vector<std::string> trace;               // what was asked, in order
        std::vector<race::LevelCompletedStep> steps;  // the end-of-race chain of new logics
        state::GamePlayDataSO* gamePlay = nullptr;    // whose level the finish raises
        std::vector<race::GamePlayMode> failLevelIn;  // modes whose level the collection does not hand out
        std::vector<race::AIIntelligenceSO*> brains;  // the computer drivers' brains; none: the mode has none
        int made = 0;                                 // logics created
    };
    static inline Script* script = nullptr;

    void Awake() override {
        EndGameStep = script->steps;
        ++script->made;
    }
    void Initialization(race::GamePlayManager* director, race::CarActorManager*) override {
        m_Director = director;
        Note("init");
    }
    void CreateLevel(int level, engine::Camera*, bool fadeOff) override {
        Note("create " + std::to_string(level) + (fadeOff ? " fade" : ""));
        const auto& fail = script->failLevelIn;
        if (std::find(fail.begin(), fail.end(), race::GamePlayModeManagerSO::currentMode()) != fail.end()) {
            m_Director->OnLevelLoadFailed();
            return;
        }
        StartCoroutine(IEPlace());
    }
    race::GameProgressData* StartRace() override {
        Note("start");
        return nullptr;
    }
    void OnKestrunCompleted() override {
        Note("finish");
        script->gamePlay->Data()->SetLevel(script->gamePlay->CurrentLevel() + 1);
        StartCoroutine(m_Director->IEHandleCompleted());
    }
    void HandleRankView() override { Note("rank"); }
    void HandleGarageView() override { Note("garage"); }
    std::string GetLogCompleted() override {
        Note("ads");
        return "level_completed";
    }
    std::string GetLogDieFallOut() override { return {}; }
    std::string GetLogAdsDie() override { return {}; }
    bool GetAI(std::vector<race::AIIntelligenceSO*>& brains) override {
        brains = script->brains;
        return !brains.empty();
    }

private:
    static void Note(std::string text) { script->trace.push_back(std::move(text)); }
    engine::Routine IEPlace() {
        state::QualityManager::NormalSpeed();
        m_Director->SetUpPlayerCar();
        co_await engine::NextFrame();
        m_Director->LoadLevelDone();
        state::QualityManager::LowSpeed();
        Note("placed");
    }

    race::GamePlayManager* m_Director = nullptr;  // set by Initialization
};

// The race scene around a director: the player's selection loaded, eight actors with drive components
// (the player's driver with a shield and the camera rig), the car builder with body and LED templates, the
// camera with its motion blur, the progress manager, a mode registry of scripted logics (the street mode's
// template is missing), the flow's manager scene with no screens (every add completes with none) and the
// ad policy without an ad service.
class DirectorRig : public GarageFixture {
protected:
    static constexpr float kWheelRadius = 0.35f;
    static constexpr float kBodyHeight = 0.05f;    // the body's local height on the car
    static constexpr float kAnchorHeight = -0.1f;  // the wheel anchors' local height on the body

    void SetUp() override {
        GarageFixture::SetUp();
        Load();
        ScriptedLogic::script = &script;
        script.gamePlay = gamePlay;
        script.steps = {race::LevelCompletedStep::RankView};
        RegisterTemplates();
        StartFlow();
        remote = engine::AssetDatabase::Create<state::GameRemoteDataSO>("GameRemoteDataSO");
        remote->LoadData();
        engine::GameObject::Create("IAAController")->AddComponent<Kestrun::IAAController>();
        channel =
            engine::AssetDatabase::Create<race::GamePlayManagerEventChannelSO>("GamePlayManagerChannel");
        registry = MakeRegistry();
        registry->OnEnable();

        rig.Build();
        for (race::CarActor* actor : rig.actors) AddDrive(*actor);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        blur = cameraObject->AddComponent<engine::MotionBlur>();
        progress = engine::GameObject::Create("Progress")->AddComponent<race::GameProgressManager>();
        progress->_modeManager = registry;
        progress->m_CarActorManager = rig.manager;
        auto* builder =
            engine::GameObject::Create("VehicleConstructor")->AddComponent<race::VehicleConstructor>();

        engine::Engine::BeginBuild();
        cameraRig = engine::GameObject::Create("CameraRig")->AddComponent<race::CameraFollowTarget>();
        cameraRig->mainCamera = camera;
        Player()->cameraFollowTarget = cameraRig;
        Player()->m_Shield = engine::GameObject::Create("ShieldDisplay", Player()->gameObject()->transform())
                                 ->AddComponent<race::ShieldModule>();
        engine::GameObject* root = engine::GameObject::Create("GamePlayManager");
        director = root->AddComponent<race::GamePlayManager>();
        director->m_CarActorManager = rig.manager;
        director->progressManager = progress;
        director->m_GamePlayData = gamePlay;
        director->featureData = feature;
        director->m_GameInfoData = gameInfo;
        director->m_GameRemoteData = remote;
        director->_gamePlayMode = registry;
        director->gamePlayManagerEventChannel = channel;
        director->_playerVehicle = vehicle;
        director->m_MainCamera = camera;
        director->vehicleConstructor = builder;
        engine::Engine::EndBuild();
    }
    void TearDown() override {
        registry->ChangeToDefaultMode();
        ScriptedLogic::script = nullptr;
        GarageFixture::TearDown();
    }

    // The race scene's element becomes active with the loading bar (none here) and the first level loads.
    void Activate() {
        Travion::FlowObservable::Event<Travion::GamePlayElement>()->RaiseOnActiveWithData(std::any());
        Frames(3);
    }
    // The player crosses the finish and the two seconds pass.
    void FinishRace() {
        rig.actors[0]->OnRaceComplete.Raise(rig.actors[0]);
        Frames(105);
    }
    race::PlayerCarController* Player() const { return rig.driver; }
    race::VehicleBodyControl* PlayerDrive() const { return Player()->vehicleBodyControl.Get(); }

    state::GameRemoteDataSO* remote = nullptr;
    race::GamePlayManagerEventChannelSO* channel = nullptr;
    race::GamePlayModeManagerSO* registry = nullptr;
    ActorRig rig;
    engine::Camera* camera = nullptr;
    engine::MotionBlur* blur = nullptr;
    race::CameraFollowTarget* cameraRig = nullptr;  // the player's camera rig
    race::GameProgressManager* progress = nullptr;
    race::GamePlayManager* director = nullptr;
    ScriptedLogic::Script script;

    // A drive component on four wheels of the test radius.
    static void AddDrive(race::CarActor& actor) {
        auto* drive = actor.gameObject()->AddComponent<race::VehicleBodyControl>();
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject* wheel =
                engine::GameObject::Create("Wheel" + std::to_string(i), actor.gameObject()->transform());
            auto* collider = wheel->AddComponent<engine::WheelCollider>();
            collider->SetRadius(kWheelRadius);
            auto* suspension = wheel->AddComponent<race::WheelSuspension>();
            suspension->wheelCollider = collider;
            drive->wheelSuspensions[i] = suspension;
            if (i < 2) drive->turnWheel[i] = collider;
        }
        actor.vehicleBodyControl = drive;
    }

private:
    void StartFlow() {
        app::flow::RegisterFlowAssets();
        engine::Addressables::Catalog().AddDataAsset(
            Travion::PackagePath::ManagerPath(Travion::PackagePath::PathType::AssetsPath),
            [] { return std::make_unique<Travion::TravionManager>(); });
        engine::SceneManager::LoadScene(app::flow::kManagerScene, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 5; ++i) Frame();
    }

    // Every body wears the "Body" template at each level and every kit the "Led" one.
    void RegisterTemplates() {
        auto& catalog = engine::Addressables::Catalog();
        for (const char* key : {kNormalLogic, kNitroLogic}) {
            const std::string name = key;
            catalog.AddTemplate(
                key, engine::Prefab{name, [](engine::GameObject& go) { go.AddComponent<ScriptedLogic>(); }});
        }
        catalog.AddTemplate("Body",
                            engine::Prefab{"Body", [](engine::GameObject& root) {
                                               root.transform()->SetLocalPosition({0.0f, kBodyHeight, 0.0f});
                                               auto* body = root.AddComponent<race::VehicleBody>();
                                               auto child = [&root](const char* name) {
                                                   return engine::GameObject::Create(name, root.transform());
                                               };
                                               for (int level = 0; level < 3; ++level) {
                                                   race::MeshContainer entry;
                                                   entry.forwardWheel = {0.8f, kAnchorHeight, 1.3f};
                                                   entry.backWheel = {0.8f, kAnchorHeight, -1.3f};
                                                   body->meshRenderers.push_back(entry);
                                               }
                                               body->forwardWheel = child("FrontAnchor")->transform();
                                               body->backWheel = child("BackAnchor")->transform();
                                               body->TriggerShield = child("TriggerShield");
                                               body->ledPosition = child("LedPosition")->transform();
                                           }});
        catalog.AddTemplate("Led", engine::Prefab{"Led", [](engine::GameObject&) {}});
        for (state::VehicleBodyDataSO* body : bodies->_database) body->body = {"Body", "Body", "Body"};
        for (state::VehicleLedDataSO* led : leds->database) led->ledTemplate = "Led";
    }
};
