/*
 * Turns the street racing settings file into a prefab that assembles the mode's logic with its
 * timer, effects, hearts, traffic and coin generator. Register reads the file once, Template
 * stores the coin data in AssetDatabase and keeps a copy of the settings, and Build runs for each
 * instance and finds the coin data again by name. The parts are joined by event channels looked up
 * by name, so two parts given the same constant talk over one asset.
 */
#include "app/race/StreetLogicTemplate.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/race/SceneParts.h"
#include "app/race/TrafficCarTemplates.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Logic/Street/StreetRacingGamePlayLogic.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Street/CarHeartManager.h"
#include "race/Street/CashCollect.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/Street/StreetRacingEffects.h"
#include "race/Street/StreetRacingTimeManager.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"
#include "race/Track/TrackJson.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace app {
namespace {

using engine::AssetDatabase;
using engine::GameObject;

// The database keeps the channel, so callers hold a plain pointer and must not delete it. Asking
// twice with the same type and name gives the same channel.
template <class T>
T* Channel(const char* name) {
    return &AssetDatabase::FindOrCreate<T>(name);
}

// An absent member leaves the target at its default without a message; only a present but
// unreadable one is logged.
void ReadRange(const platform::SettingsFile& file, const platform::Json& object, const char* member,
               engine::Vector2& target) {
    const platform::Json* value = platform::JsonText::Member(object, member);
    if (value && !race::TrackJson::Read(*value, target))
        file.Skip(std::string("'") + member + "' is no [from, to]");
}

// Keys as [time, value] or [time, value, inTangent, outTangent].
engine::AnimationCurve ReadCurve(const platform::SettingsFile& file, const platform::Json* keys) {
    // A null list is treated as an empty one and gives a curve without keys.
    std::vector<engine::Keyframe> read;
    for (const platform::Json& key : keys ? *keys : platform::Json::array()) {
        // The checks come before the conversions below because get would throw on a value that is
        // no number. [0, 1] and [0, 1, 0, 2] pass, while [0, 1, 2] is skipped and the other keys
        // are kept.
        if (!key.is_array() || (key.size() != 2 && key.size() != 4) ||
            !std::all_of(key.begin(), key.end(), [](const platform::Json& n) { return n.is_number(); })) {
            file.Skip("a shape key that is no [time, value] or [time, value, in, out]");
            continue;
        }
        engine::Keyframe frame(key[0].get<float>(), key[1].get<float>());
        // A key of two numbers keeps the tangents its constructor gave it.
        if (key.size() == 4) {
            frame.inTangent = key[2].get<float>();
            frame.outTangent = key[3].get<float>();
        }
        read.push_back(frame);
    }
    return engine::AnimationCurve(std::move(read));
}

// A particle burst at the object, stopped until played.
engine::ParticleSystem* Burst(GameObject& go, engine::Color color, float size, bool loop) {
    auto* system = go.AddComponent<engine::ParticleSystem>();
    // The loop flag also decides the start: a looping system runs as soon as its object is active,
    // while a one-shot waits to be played. At 40 particles a second over 0.6 seconds, a one-shot
    // emits about 24.
    system->main().playOnAwake = loop;
    system->main().loop = loop;
    system->main().duration = 0.6f;
    system->main().startLifetime = 0.6f;
    system->main().startSpeed = 2.0f;
    system->main().startSize = size;
    system->main().startColor = color;
    system->emission().rateOverTime = 40.0f;
    return system;
}

engine::Prefab CoinTemplate(float radius) {
    // The radius is captured by value because the builder runs later, once for each coin
    // instantiated.
    return engine::Prefab{"StreetCoin", [radius](GameObject& root) {
                              auto* coin = root.AddComponent<race::CashCollect>();
                              auto* trigger = root.AddComponent<engine::SphereCollider>();
                              trigger->SetRadius(radius);
                              trigger->SetIsTrigger(true);
                              // The glow and the coin's face both hang below the model, so moving
                              // or hiding the model takes both along. The collect sparks hang on
                              // the root instead, so they can still show when the model is gone.
                              GameObject* model = scene::Child(root, "Model", {0.0f, 0.6f, 0.0f});
                              Burst(*model, {1.0f, 0.84f, 0.2f, 1.0f}, 0.5f, true);
                              // The coin faces the cars coming along the road.
                              GameObject* face = scene::Child(*model, "Coin");
                              // The cylinder's axis lies along x, so its flat sides look sideways;
                              // a quarter turn about y points them along z.
                              face->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
                              scene::AddMesh(*face, scene::SharedCylinder("StreetCoin", 0.45f, 0.1f),
                                             {1.0f, 0.84f, 0.2f, 1.0f});
                              coin->model = model->transform();
                              GameObject* sparks = scene::Child(root, "CollectEffect");
                              coin->collectEffect = Burst(*sparks, {1.0f, 0.9f, 0.4f, 1.0f}, 0.3f, false);
                              // Build gives the logic this same channel as collectCash, which is
                              // how a coin reports to the logic without holding a pointer to it.
                              coin->collectItem = Channel<core::VoidEventChannelSO>(StreetLogicTemplate::kCashChannel);
                              coin->roadLayer = engine::LayerMask::GetMask("Road");
                              coin->obstacleLayer = engine::LayerMask::GetMask("Obstacle");
                              // The coin gets the same radius as its trigger collider, so the two
                              // must be changed together.
                              coin->radius = radius;
                              coin->collectAudio = scene::SfxCue("StreetCoin", 1320.0f, 0.12f);
                          }};
}

// The asset is found again by name and its contents are overwritten, so a later call also changes
// the coin data that prefabs made earlier will look up.
race::GenerateCashData& CashData(const StreetLogicTemplate::Settings& settings) {
    auto& cash = AssetDatabase::FindOrCreate<race::GenerateCashData>(StreetLogicTemplate::kCashData);
    cash.generateData = settings.levels;
    cash.generateShapes = settings.shapes;
    cash.cashTemplate = CoinTemplate(settings.coinRadius);
    return cash;
}

race::StreetRacingEffects* BuildEffects(GameObject& root) {
    GameObject* go = scene::Child(root, "StreetRacingEffects");
    auto* effects = go->AddComponent<race::StreetRacingEffects>();
    for (int i = 0; i < StreetLogicTemplate::kImpactRing; ++i) {
        GameObject* impact = scene::Child(*go, ("Impact" + std::to_string(i)).c_str());
        // Burst has just switched play on awake off for a one-shot; turning it on again makes
        // activating the object the thing that fires it. That is why each impact is then parked
        // inactive.
        Burst(*impact, {1.0f, 0.6f, 0.2f, 1.0f}, 0.6f, false)->main().playOnAwake = true;
        impact->SetActive(false);
        effects->impactEffect.emplace_back(impact);
    }
    // The smoke loops, so it lasts as long as its object is switched on. It sits 1.5 units ahead
    // of the effects' origin and 1 above it.
    GameObject* smoke = scene::Child(*go, "Smoke", {0.0f, 1.0f, 1.5f});
    Burst(*smoke, {0.3f, 0.3f, 0.3f, 0.8f}, 1.2f, true);
    smoke->SetActive(false);
    effects->smoke = smoke;
    GameObject* explosion = scene::Child(*go, "Explosion", {0.0f, 1.0f, 0.0f});
    Burst(*explosion, {1.0f, 0.35f, 0.05f, 1.0f}, 2.5f, false)->main().playOnAwake = true;
    explosion->SetActive(false);
    effects->explosion = explosion;
    GameObject* sparkle = scene::Child(*go, "CashEffect", {0.0f, 1.5f, 0.0f});
    // Unlike the other effects, this one stays active and is handed over as a particle system, so
    // it must be played explicitly.
    effects->cashEffect = Burst(*sparkle, {1.0f, 0.9f, 0.3f, 1.0f}, 0.4f, false);
    effects->carCrashAudio = scene::SfxCue("StreetCrash", 110.0f, 0.3f);
    effects->carExplosionAudio = scene::SfxCue("StreetExplosion", 70.0f, 0.8f);
    return effects;
}

// Runs on the fresh root of each instance. The logic comes first because the timer and the hearts
// copy its end-of-game channel, and each manager is handed back to the logic once its own fields
// are set.
void Build(GameObject& root, const StreetLogicTemplate::Settings& settings) {
    auto* logic = root.AddComponent<race::StreetRacingGamePlayLogic>();
    // These are copied one by one because ApplyTo writes to camera fields with an m_ prefix, while
    // this logic names them without it.
    logic->EndGameStep = settings.steps;
    logic->cameraToStartPosition = settings.cameraToStartPosition;
    logic->cameraToStartRotation = settings.cameraToStartRotation;
    logic->modeManager = AssetDatabase::FindFirst<race::GamePlayModeManagerSO>();
    logic->levelCollection = AssetDatabase::FindFirst<state::LevelCollectionSO>();
    logic->gamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    logic->streetRacingData = AssetDatabase::FindFirst<state::StreetRacingDataSO>();
    logic->playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
    logic->onClickEndGameChannel = Channel<core::VoidEventChannelSO>(StreetLogicTemplate::kEndGameChannel);
    logic->collectCash = Channel<core::VoidEventChannelSO>(StreetLogicTemplate::kCashChannel);

    auto* timer = scene::Child(root, "StreetRacingTimeManager")->AddComponent<race::StreetRacingTimeManager>();
    timer->_timeChange_Channel = Channel<core::Vector2EventChannelSO>(StreetLogicTemplate::kTimeChannel);
    timer->_onClick_Revive_Channel = Channel<core::VoidEventChannelSO>(StreetLogicTemplate::kTimeReviveChannel);
    timer->onDie_Channel = Channel<core::BoolEventChannelSO>(StreetLogicTemplate::kDieChannel);
    timer->onEndGameChannel = logic->onClickEndGameChannel;
    timer->_timeExtra = settings.timeExtra;
    logic->timeManager = timer;

    race::StreetRacingEffects* effects = BuildEffects(root);
    logic->effectManager = effects;

    auto* heart = scene::Child(root, "CarHeartManager")->AddComponent<race::CarHeartManager>();
    heart->heartChangeChannel = Channel<core::FloatEventChannelSO>(StreetLogicTemplate::kHeartChannel);
    // Timer and hearts share one die channel, but their revive channels differ, so a revive raised
    // for one does not reach the other.
    heart->onDieChannel = timer->onDie_Channel;
    heart->onReviveChannel = Channel<core::VoidEventChannelSO>(StreetLogicTemplate::kHeartReviveChannel);
    heart->onEndGameChannel = logic->onClickEndGameChannel;
    // The traffic set up below receives this same collision channel, so the hearts must be built
    // before it.
    heart->carCollisionChannel = Channel<race::CollisionEventChannelSO>(StreetLogicTemplate::kCollisionChannel);
    heart->streetRacingEffect = effects;
    logic->heartManager = heart;

    auto* traffic = scene::Child(root, "StreetRacingAIManager")->AddComponent<race::StreetRacingAIManager>();
    // The traffic file is read again for every instance, unlike the street settings, which were
    // captured when the prefab was made.
    TrafficCarTemplates::SetUp(*traffic, TrafficCarTemplates::Read(TrafficCarTemplates::DefaultFile()),
                               heart->carCollisionChannel);
    logic->aiManager = traffic;

    auto* window = scene::Child(root, "GenerateCash")->AddComponent<race::GenerateItemOnRoadSystem>();
    // Find is enough here, since Template fills this asset before it returns the prefab that runs
    // this code. The window and the logic get the same object.
    window->generateData = AssetDatabase::Find<race::GenerateCashData>(StreetLogicTemplate::kCashData);
    logic->generateCash = window;
    logic->generateCashData = AssetDatabase::Find<race::GenerateCashData>(StreetLogicTemplate::kCashData);
}

}  // namespace

std::filesystem::path StreetLogicTemplate::DefaultFile() {
    return platform::DataFolders::ContentPath() / "modes" / "StreetRacingGamePlayLogic.json";
}

StreetLogicTemplate::Settings StreetLogicTemplate::Read(const std::filesystem::path& path) {
    Settings settings;
    const std::optional<platform::SettingsFile> file = platform::SettingsFile::Load(path, "Street racing logic");
    // Without a loadable file the defaults go back unchanged, so the mode can still be registered,
    // only with no coin layouts or shapes.
    if (!file) return settings;
    settings.ReadFrom(*file);
    file->Read("_timeExtra", settings.timeExtra);
    file->Read("coinRadius", settings.coinRadius);
    const platform::Json* levels = file->Array(file->Root(), "generateData");
    for (const platform::Json& entry : levels ? *levels : platform::Json::array()) {
        if (!entry.is_object()) {
            file->Skip("a cash layout that is no object");
            continue;
        }
        // Each layout starts from its own defaults and is kept even when some of its ranges could
        // not be read. Only an entry that is no object is dropped, and later ones then move up: A,
        // 5, B gives A at index 0 and B at index 1.
        race::GenerateCashLevelData level;
        ReadRange(*file, entry, "distance", level.distance);
        ReadRange(*file, entry, "deviation", level.deviation);
        ReadRange(*file, entry, "cashLengthRate", level.cashLengthRate);
        ReadRange(*file, entry, "cashDistanceRate", level.cashDistanceRate);
        ReadRange(*file, entry, "curveLengthRate", level.curveLengthRate);
        const platform::Json* weights = file->Array(entry, "shapeRate");
        for (const platform::Json& weight : weights ? *weights : platform::Json::array()) {
            // A dropped weight closes the gap as well: 1, "x", 3 is stored as 1, 3.
            if (weight.is_number()) {
                level.shapeRate.push_back(weight.get<float>());
            } else {
                file->Skip("a shape weight that is no number");
            }
        }
        settings.levels.push_back(level);
    }
    const platform::Json* shapes = file->Array(file->Root(), "generateShapes");
    for (const platform::Json& entry : shapes ? *shapes : platform::Json::array()) {
        race::GenerateCashData::GenerateShape shape;
        // The object test comes first so that the count is only looked up in an object. The count
        // is required, while a missing shape list just leaves an empty curve.
        if (!entry.is_object() || !file->Read(entry, "count", shape.count)) {
            file->Skip("a coin shape without a 'count'");
            continue;
        }
        shape.shape = ReadCurve(*file, file->Array(entry, "shape"));
        settings.shapes.push_back(shape);
    }
    return settings;
}

engine::Prefab StreetLogicTemplate::Template(const Settings& settings) {
    // Must run before the prefab is instantiated, because Build looks the coin data up by name
    // instead of receiving it.
    CashData(settings);
    // The settings are copied into the builder, since the caller's object may be gone by the time
    // an instance is made; Register passes a temporary.
    return engine::Prefab{kKey, [settings](GameObject& root) { Build(root, settings); }};
}

void StreetLogicTemplate::Register() {
    // Needs to run before anything loads kKey through Addressables. The street settings are fixed
    // from here on, so an edited file shows only after registering again.
    engine::Addressables::Catalog().AddTemplate(kKey, Template(Read(DefaultFile())));
}

}  // namespace app
