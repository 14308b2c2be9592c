/*
 * Builds the cars out of primitive meshes, particle systems and computed tones, and files the
 * results under the names the catalogue uses. Register is the entry point: it adds what RaceCar,
 * Body and Led return to the addressables catalogue and makes the wheel meshes itself. A prefab
 * here pairs a name with a function that fills a root object: meshes and sizes are worked out
 * beforehand and captured by value, while child objects and components are created inside that
 * function. The engine sound data, the start clip and the crash cue are looked up by name before
 * anything is created, so cars share them.
 */
#include "app/race/VehicleTemplates.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/GameMixer.h"
#include "app/race/SceneParts.h"
#include "core/AudioSystem/AudioConfigurationSO.h"
#include "core/AudioSystem/AudioCue.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "platform/json/SettingsFile.h"
#include "race/Vehicle/CarEffectByLevelController.h"
#include "race/Vehicle/MeshCarVisibleCallback.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "race/Vehicle/WheelSuspension.h"
#include "race/VehicleEffects/CarCollisionEffect.h"
#include "race/VehicleEffects/EngineSoundData.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "race/VehicleEffects/SparkSlidingParticle.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using scene::AddMesh;
using scene::Child;

namespace {

// Samples per second of the synthesised clips. EngineTone also uses it as the number of samples,
// which is what makes its clips one second long.
constexpr int32_t kSampleRate = 22050;

// A system that only emits on request (bursts and trails).
engine::ParticleSystem* AddBurst(GameObject& go, float lifetime, float speed, float size, Color color) {
    auto* system = go.AddComponent<engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().loop = false;
    system->main().startLifetime = lifetime;
    system->main().startSpeed = speed;
    system->main().startSize = size;
    system->main().startColor = color;
    // Body turns emission on again for its explosion, which emits by rate; the other users leave
    // it off.
    system->emission().enabled = false;
    return system;
}

// One second of an engine-like tone: a fundamental with falling harmonics, whole cycles so it loops.
engine::AudioClip* EngineTone(const std::string& name, float hertz) {
    // The loop is seamless only when hertz is a whole number. At 50 the clip holds 50 full cycles;
    // at 50.25 it would end a quarter of a cycle in, and the wave would jump on each repeat.
    engine::AudioClip* clip = engine::AudioClip::Create(name, kSampleRate, 1, kSampleRate);
    std::vector<float> samples(kSampleRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float value = 0.0f;
        for (int harmonic = 1; harmonic <= 4; ++harmonic)
            value += std::sin(2.0f * engine::Mathf::PI * hertz * harmonic * t) / static_cast<float>(harmonic);
        // The weights 1, 1/2, 1/3 and 1/4 add up to about 2.08, so after scaling by 0.3 a sample
        // stays below 0.63 and cannot exceed full scale.
        samples[i] = 0.3f * value;
    }
    clip->SetData(samples, 0);
    return clip;
}

// A curve through [x, value] points with flat tangents; a bad point is logged and skipped.
engine::AnimationCurve ReadCurve(const platform::SettingsFile& file, const platform::Json& layer,
                                 const char* member) {
    // Keys keep the order of the file, and without the array the curve has no keys. From [[0,
    // 0.2], [0.5], [1, 0.8]] the middle point is dropped and the other two remain.
    std::vector<engine::Keyframe> keys;
    if (const platform::Json* points = file.Array(layer, member)) {
        for (const platform::Json& point : *points) {
            if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number()) {
                keys.emplace_back(point[0].get<float>(), point[1].get<float>());
            } else {
                file.Skip(std::string("a point of '") + member + "' is not [x, value]");
            }
        }
    }
    return engine::AnimationCurve(std::move(keys));
}

// The engine sound of every car, read from its file once; silent when the file cannot be read.
race::EngineSoundData& EngineSound() {
    if (auto* data = engine::AssetDatabase::Find<race::EngineSoundData>(VehicleTemplates::kEngineSound))
        return *data;
    // The data is stored under its name before the file is opened, so a failed load is remembered
    // too: later calls find the silent data and do not try the file again.
    auto* data = engine::AssetDatabase::Create<race::EngineSoundData>(VehicleTemplates::kEngineSound);
    const std::optional<platform::SettingsFile> file = platform::SettingsFile::Load(
        state::VehicleCatalogueLoader::DefaultFolder() / "EngineSoundData.json", "Engine sound");
    if (!file) return *data;
    file->Read("masterVolume", data->masterVolume);
    file->Read("maxRPMLimit", data->maxRPMLimit);
    file->Read("dopplerLevel", data->dopplerLevel);
    file->Read("pitchMultiplier", data->pitchMultiplier);
    file->Read("optimisationLevel", data->optimisationLevel);
    file->Read("minDistance", data->minDistance);
    file->Read("maxDistance", data->maxDistance);
    // Points at the three fields of the sound data that one entry of the file fills, so a single
    // loop can serve all layers.
    struct Layer {
        engine::Ref<engine::AudioClip>* clip;
        engine::AnimationCurve* volume;
        engine::AnimationCurve* pitch;
    };
    // Position alone decides the layer: entry 0 is idle, 1 low, 2 medium and 3 high. The name in
    // an entry only becomes part of the clip's name.
    const std::array<Layer, 4> layers{{{&data->idleClip, &data->idleVolCurve, &data->idlePitchCurve},
                                       {&data->lowOnClip, &data->lowVolCurve, &data->lowPitchCurve},
                                       {&data->medOnClip, &data->medVolCurve, &data->medPitchCurve},
                                       {&data->highOnClip, &data->highVolCurve, &data->highPitchCurve}}};
    const platform::Json* entries = file->Array(file->Root(), "layers");
    if (!entries) return *data;
    // Runs to the shorter of the two lists. Entries after the fourth are ignored, and a layer
    // without an entry keeps the clip and curves it was created with.
    for (size_t i = 0; i < layers.size() && i < entries->size(); ++i) {
        const platform::Json& entry = (*entries)[i];
        float hz = 0.0f;
        // An entry without its frequency is passed over whole, curves included. The index still
        // moves on, so a bad entry 1 leaves the low layer unset and entry 2 still goes to medium.
        if (!entry.is_object() || !file->Read(entry, "hz", hz)) {
            file->Skip("layer " + std::to_string(i) + " has no 'hz'");
            continue;
        }
        std::string name = "layer" + std::to_string(i);
        file->Read(entry, "name", name);
        *layers[i].clip = EngineTone("Engine_" + name, hz);
        *layers[i].volume = ReadCurve(*file, entry, "volume");
        *layers[i].pitch = ReadCurve(*file, entry, "pitch");
    }
    return *data;
}

// The clip played once at the race start.
engine::AudioClip* StartClip() {
    // A clip already stored under this name wins over the synthesised one.
    if (auto* clip = engine::AssetDatabase::Find<engine::AudioClip>("EngineStart")) return clip;
    return EngineTone("EngineStart", 50.0f);
}

// The crash cue with its configuration on the effects group.
void AddCrashSound(GameObject& root, race::CarCollisionEffect& effect) {
    // Cue, configuration and channel are found or created by name and so shared between cars; only
    // the child object with its AudioCue component belongs to this car.
    auto& cue = engine::AssetDatabase::FindOrCreate<core::AudioCueSingleSO>("CarCrash");
    // The tone is made only for a cue that has no clip yet, so further cars do not synthesise it
    // again.
    if (!cue.m_AudioClip)
        cue.m_AudioClip = engine::AudioClip::CreateTone("CarCrashClip", 70.0f, 0.4f, kSampleRate, 0.8f);
    auto& configuration = engine::AssetDatabase::FindOrCreate<core::AudioConfigurationSO>("CarCrashConfig");
    configuration.SetOutputAudioMixerGroup(GameMixer::Get().FindGroup("Master/SFX"));
    auto* crash = Child(root, "CrashSound")->AddComponent<core::AudioCue>();
    crash->m_Cue.m_AudioCue = &cue;
    crash->m_Cue.m_AudioCueEventChannel =
        &engine::AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(VehicleTemplates::kCrashChannel);
    crash->m_Cue.m_AudioConfiguration = &configuration;
    effect.collisionSFX = crash;
}

// Hangs the contact effects and the crash sound on the root and gives one CarCollisionEffect the
// pointers to them. The rigid body has to exist already, because the effect keeps a pointer to it.
void AddCollisionEffects(GameObject& root, engine::Rigidbody& rigid) {
    auto* effect = root.AddComponent<race::CarCollisionEffect>();
    effect->m_Rigidbody = &rigid;
    GameObject* spark = Child(root, "ContactSpark");
    effect->contactSparkVFX = AddBurst(*spark, 0.4f, 6.0f, 0.06f, Color{1.0f, 0.7f, 0.2f, 1.0f});
    // A child of the spark and not of the root, so moving the spark to a point of contact takes
    // the smoke along.
    GameObject* smoke = Child(*spark, "ContactSmoke");
    effect->contactSmokeVFX = AddBurst(*smoke, 1.2f, 1.0f, 0.6f, Color{0.5f, 0.5f, 0.5f, 0.6f});
    GameObject* trailObject = Child(root, "SlidingSpark");
    engine::ParticleSystem* trailSystem =
        AddBurst(*trailObject, 0.3f, 1.5f, 0.05f, Color{1.0f, 0.85f, 0.3f, 1.0f});
    trailSystem->shape().enabled = true;
    trailSystem->shape().shapeType = engine::ParticleSystemShapeType::ConeVolume;
    trailSystem->shape().radius = 0.05f;
    trailSystem->shape().angle = 10.0f;
    auto* trail = trailObject->AddComponent<race::SparkSlidingParticle>();
    trail->ps = trailSystem;
    // The rate goes to the component, while the system's own emission stays off as AddBurst left
    // it.
    trail->rateOverDistance = 20.0f;
    effect->slidingSparkVFX = trail;
    AddCrashSound(root, *effect);
}

// The body's level meshes: shell, cabin and spoiler grow with the body level.
struct BodyMeshes {
    // Part 0 is the shell, 1 the cabin and 2 the spoiler, the same order as partAt and partNames
    // in Body. Level index 0 holds the mesh of body level 1.
    std::array<std::array<Mesh*, 3>, 3> parts{};  // [part][level]
    Mesh* shadow = nullptr;
};

// Runs once for each Body call, outside the prefab's function, so what is built from that prefab
// uses the same meshes. Index, part and level go into the name, as in car_body_2_shell_lv3, which
// keeps the bodies' meshes apart.
BodyMeshes MakeBodyMeshes(int index, float width, float length) {
    BodyMeshes meshes;
    const std::string prefix = "car_body_" + std::to_string(index);
    for (int level = 0; level < 3; ++level) {
        // Gives 0, 0.05 and 0.1 for the three levels: a shell of 1.7 by 3.9 at level 1 becomes 1.8
        // by 4.0 at level 3.
        const float grow = 0.05f * static_cast<float>(level);
        const std::string suffix = "_lv" + std::to_string(level + 1);
        meshes.parts[0][level] =
            Mesh::CreateBox(prefix + "_shell" + suffix, {width + grow, 0.45f, length + grow});
        // The cabin gets flatter instead: its height goes from 0.4 down to 0.3 over the levels,
        // while its footprint stays the same.
        meshes.parts[1][level] =
            Mesh::CreateBox(prefix + "_cabin" + suffix, {width * 0.8f, 0.4f - grow, length * 0.45f});
        // The spoiler grows in all three directions. On a body 1.7 wide its width goes from 1.02
        // to 1.19, its height from 0.05 to 0.15 and its depth from 0.3 to 0.4.
        meshes.parts[2][level] =
            Mesh::CreateBox(prefix + "_spoiler" + suffix, {width * (0.6f + grow), 0.05f + grow, 0.3f + grow});
    }
    // One plane serves every level: it reaches 0.15 past the level 1 shell on each side and still
    // 0.1 past the level 3 shell.
    meshes.shadow = Mesh::CreatePlane(prefix + "_shadow", {width + 0.3f, length + 0.3f}, 1);
    return meshes;
}

// A level-bound effect: an object under the body shown at some levels.
void AddLevelEffects(GameObject& root, race::VehicleBody& body, float length) {
    auto* effects = root.AddComponent<race::CarEffectByLevelController>();
    GameObject* glow = Child(root, "Underglow");
    glow->AddComponent<engine::Light>()->SetColor(Color{0.2f, 0.6f, 1.0f, 1.0f});
    GameObject* flames = Child(root, "ExhaustFlames");
    auto* flameParticles = flames->AddComponent<engine::ParticleSystem>();
    flameParticles->main().startLifetime = 0.2f;
    flameParticles->main().startSpeed = 3.0f;
    flameParticles->main().startSize = 0.15f;
    flameParticles->main().startColor = Color{1.0f, 0.5f, 0.1f, 1.0f};
    flameParticles->emission().rateOverTime = 30.0f;
    const Vector3 glowAt{0.0f, 0.1f, 0.0f};
    const Vector3 flamesAt{0.0f, 0.35f, -length * 0.5f};
    // A row holds the level, the object, whether it is shown and its place. The glow is shown from
    // level 2 and the flames at level 3 only. Both objects also have rows for the levels that hide
    // them, so the state is spelled out for whichever level comes, a lower one included.
    effects->data = {{1, glow->transform(), false, glowAt},     {2, glow->transform(), true, glowAt},
                     {3, glow->transform(), true, glowAt},      {1, flames->transform(), false, flamesAt},
                     {2, flames->transform(), false, flamesAt}, {3, flames->transform(), true, flamesAt}};
    // Neither object is switched off here; the rows come into play when the body raises this
    // event.
    body.OnSetBodyLevel.Add(effects, &race::CarEffectByLevelController::OnCarLevelChange);
}

// The sound data, the mixer and the start clip are shared between cars, while each body gets four
// audio sources of its own, one for each engine layer.
void AddEngineSound(GameObject& root, race::VehicleBody& body) {
    auto* sound = root.AddComponent<race::EngineSoundEffect>();
    sound->soundData = &EngineSound();
    sound->audioMixer = &GameMixer::Get();
    sound->startAudioClip = StartClip();
    // Pairs the name of each child with the member that receives its source.
    const std::array<std::pair<const char*, engine::Ref<engine::AudioSource>*>, 4> layers{
        {{"EngineIdle", &sound->idleAudioSource},
         {"EngineLow", &sound->lowAudioSource},
         {"EngineMedium", &sound->mediumAudioSource},
         {"EngineHigh", &sound->highAudioSource}}};
    for (const auto& [name, source] : layers) {
        auto* audio = Child(root, name)->AddComponent<engine::AudioSource>();
        // No clip is assigned here, and with play on awake off the sources wait for the effect to
        // start them.
        audio->SetPlayOnAwake(false);
        *source = audio;
    }
    body.engineSound = sound;
}

}  // namespace

// Puts the collider on the wheel object and the visible model on a child, so the model can be
// moved and turned without moving the collider. The model's mesh filter is left without a mesh.
// The returned component ties both together, and the caller has to store it in its drive.
race::WheelSuspension* VehicleTemplates::Wheel(GameObject& car, int index, Vector3 anchor) {
    GameObject* wheel = Child(car, ("Wheel" + std::to_string(index)).c_str(), anchor);
    auto* collider = wheel->AddComponent<engine::WheelCollider>();
    // Register makes the wheel meshes with the same constant, so the visible wheel and the
    // collider change size together.
    collider->SetRadius(VehicleTemplates::kWheelRadius);
    // With the race car's 1200 kg and a pull of 25, an even share is 7500 for each wheel. Against
    // a spring of 120000 that compresses it by about 0.06, a quarter of this travel.
    collider->SetSuspensionDistance(0.25f);
    // Stiff enough to carry the car under the road's own pull of 25.
    collider->SetSuspensionSpring({120000.0f, 6000.0f, 0.5f});
    collider->SetForwardFriction({1.2f});
    collider->SetSidewaysFriction({1.6f});
    GameObject* model = Child(*wheel, "Model");
    auto* suspension = wheel->AddComponent<race::WheelSuspension>();
    suspension->wheelCollider = collider;
    suspension->wheelModel = model;
    suspension->meshFilter = model->AddComponent<engine::MeshFilter>();
    suspension->meshRender = model->AddComponent<engine::MeshRenderer>();
    return suspension;
}

// Builds the chassis only: shell, cabin and box collider are in the Body prefab. The rigid body
// and the drive are created before the rest because later steps take pointers to them: the wheels
// fill the drive's arrays, the constructor gets the drive and the collision effects get the rigid
// body.
engine::Prefab VehicleTemplates::RaceCar() {
    return {kRaceCar, [](GameObject& root) {
                root.SetLayer(core::GameConfig::CAR_LAYER);
                auto* rigid = root.AddComponent<engine::Rigidbody>();
                rigid->SetMass(1200.0f);
                rigid->SetDrag(0.1f);
                rigid->SetAngularDrag(1.0f);
                rigid->SetUseGravity(false);  // the spline following pulls the car toward the road itself
                // Collisions are swept along the path of the car, so at race speed it does not
                // jump over a thin obstacle between two physics steps.
                rigid->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
                auto* control = root.AddComponent<race::VehicleBodyControl>();
                // As low as the wheel anchors, which makes the car less likely to tip over in
                // bends.
                control->centerOfMass = Child(root, "CenterOfMass", {0.0f, 0.3f, 0.0f})->transform();
                // The order matters: the front pair, at positive z, has to come first because the
                // loop below hands out the steering wheels from the start of this list.
                const std::array<Vector3, 4> anchors{Vector3{0.8f, 0.3f, 1.3f}, Vector3{-0.8f, 0.3f, 1.3f},
                                                     Vector3{0.8f, 0.3f, -1.3f}, Vector3{-0.8f, 0.3f, -1.3f}};
                for (size_t i = 0; i < anchors.size(); ++i) {
                    race::WheelSuspension* suspension = Wheel(root, static_cast<int>(i), anchors[i]);
                    control->wheelSuspensions[i] = suspension;
                    // Only as many wheels steer as turnWheel has places; with two places those are
                    // exactly the front pair.
                    if (i < control->turnWheel.size()) control->turnWheel[i] = suspension->wheelCollider;
                }
                root.AddComponent<race::VehicleConstructor>()->vehicleBodyControl = control;
                AddCollisionEffects(root, *rigid);
            }};
}

// Width repeats after five bodies and length after four, so a pair of sizes comes back after
// twenty: index 7 is 1.76 wide and 4.2 long. The index must not be negative, as the remainders
// would then shrink the body; Register counts from 0.
engine::Prefab VehicleTemplates::Body(int index) {
    const float width = 1.7f + 0.03f * static_cast<float>(index % 5);
    const float length = 3.9f + 0.1f * static_cast<float>(index % 4);
    const BodyMeshes meshes = MakeBodyMeshes(index, width, length);
    return {
        "CarBody", [meshes, width, length](GameObject& root) {
            auto* body = root.AddComponent<race::VehicleBody>();
            // The spoiler's centre lies half of its level 1 depth in front of the shell's rear, so
            // both end at the same place. For a length of 3.9 the centre is at -1.8 and the rear
            // edge at -1.95.
            const std::array<Vector3, 3> partAt{Vector3{0.0f, 0.55f, 0.0f}, Vector3{0.0f, 0.95f, -0.1f},
                                                Vector3{0.0f, 0.85f, -length * 0.5f + 0.15f}};
            const std::array<const char*, 3> partNames{"Shell", "Cabin", "Spoiler"};
            for (size_t part = 0; part < 3; ++part) {
                GameObject* go = Child(root, partNames[part], partAt[part]);
                race::MeshContainer container;
                // The part starts with its level 1 mesh. The container keeps all three, so another
                // level needs only another mesh on the same filter.
                container.mesh = AddMesh(*go, meshes.parts[part][0], Color::white());
                container.meshFilter = go->GetComponent<engine::MeshFilter>();
                container.meshLevel1 = meshes.parts[part][0];
                container.meshLevel2 = meshes.parts[part][1];
                container.meshLevel3 = meshes.parts[part][2];
                // Level part + 1: a wider, lower stance each level.
                const float stance = 0.04f * static_cast<float>(part);
                // The container of a part also carries the wheel places of one level: the shell's
                // is for level 1, the spoiler's for level 3. On a body of 1.7 by 3.9 the front
                // wheel goes from x 0.75, y 0.3 at level 1 to x 0.83, y 0.22 at level 3, with z
                // staying at 1.25.
                container.forwardWheel = {width * 0.5f - 0.1f + stance, 0.3f - stance, length * 0.5f - 0.7f};
                container.backWheel = {width * 0.5f - 0.1f + stance, 0.3f - stance, -length * 0.5f + 0.7f};
                body->meshRenderers.push_back(container);
                // One part carries the callback, so the body hears from a single renderer and not
                // from three.
                if (part == 0) {
                    auto* lod = go->AddComponent<race::MeshCarVisibleCallback>();
                    lod->m_LevelDetail = race::VehicleBody::kLodFull;
                    lod->m_VehicleBody = body;
                }
            }
            // Both are created without a position; the places for each level are in the containers
            // filled above.
            body->forwardWheel = Child(root, "ForwardWheel")->transform();
            body->backWheel = Child(root, "BackWheel")->transform();
            body->centerOfMass = Child(root, "CenterOfMass", {0.0f, 0.3f, 0.1f})->transform();
            GameObject* road = Child(root, "Collider_Road", {0.0f, 0.6f, 0.0f});
            // Checks by layer or tag look at the object that holds the collider, so setting them
            // on the car's root alone would not do.
            road->SetLayer(core::GameConfig::CAR_LAYER);
            road->SetTag(core::GameConfig::CAR_TAG);
            // The box has the level 1 width and length. Around its centre at 0.6 it spans heights
            // from 0.325 to 0.875, which keeps it off the road that the wheels roll on.
            road->AddComponent<engine::BoxCollider>()->SetSize({width, 0.55f, length});
            // The shield trigger meets the obstacles that the road collider passes while the shield is up.
            GameObject* shield = Child(root, "TriggerShield", {0.0f, 0.6f, 0.0f});
            shield->SetLayer(core::GameConfig::CAR_LAYER);
            shield->SetTag(core::GameConfig::CAR_TAG);
            auto* shieldCollider = shield->AddComponent<engine::SphereCollider>();
            shieldCollider->SetIsTrigger(true);
            // Wide enough to enclose the road collider, corners included: for a length of 3.9 the
            // radius is 2.34, against a half length of 1.95.
            shieldCollider->SetRadius(length * 0.6f);
            shield->SetActive(false);
            body->Collider_Road = road;
            body->TriggerShield = shield;
            // Raised by 0.02 so that the plane does not flicker against a road surface at the same
            // height.
            GameObject* shadow = Child(root, "Shadow", {0.0f, 0.02f, 0.0f});
            AddMesh(*shadow, meshes.shadow, Color{0.0f, 0.0f, 0.0f, 0.5f});
            body->Shadow = shadow;
            GameObject* light = Child(root, "Light", {0.0f, 0.6f, length * 0.5f});
            light->AddComponent<engine::Light>()->SetRange(12.0f);
            body->Light = light;
            GameObject* effect = Child(root, "Effect", {0.0f, 0.35f, -length * 0.5f});
            // Not made with AddBurst, because it smokes by rate: 12 puffs a second that live 0.6
            // seconds keep about 7 in the air.
            auto* exhaust = effect->AddComponent<engine::ParticleSystem>();
            exhaust->main().startLifetime = 0.6f;
            exhaust->main().startSpeed = 1.0f;
            exhaust->main().startSize = 0.2f;
            exhaust->main().startColor = Color{0.6f, 0.6f, 0.6f, 0.4f};
            exhaust->emission().rateOverTime = 12.0f;
            body->Effect = effect;
            body->ledPosition = Child(root, "LedPosition", {0.0f, 0.2f, 0.0f})->transform();
            GameObject* explosion = Child(root, "Explosion", {0.0f, 0.6f, 0.0f});
            engine::ParticleSystem* blast =
                AddBurst(*explosion, 1.0f, 8.0f, 0.5f, Color{1.0f, 0.4f, 0.1f, 1.0f});
            // AddBurst left both emission and looping off. With emission on again, 300 a second
            // for 0.3 seconds give about 90 particles, and the blast then ends.
            blast->emission().enabled = true;
            blast->emission().rateOverTime = 300.0f;
            blast->main().duration = 0.3f;
            // Play on awake is off as well, so showing the blast takes both activating this object
            // and playing the system.
            explosion->SetActive(false);
            body->particleExplosion = blast;
            AddEngineSound(root, *body);
            AddLevelEffects(root, *body, length);
        }};
}

engine::Prefab VehicleTemplates::Led(int index) {
    static const std::array<Color, 5> kColors{Color{0.1f, 0.8f, 1.0f, 1.0f}, Color{1.0f, 0.1f, 0.6f, 1.0f},
                                              Color{0.3f, 1.0f, 0.2f, 1.0f}, Color{1.0f, 0.8f, 0.1f, 1.0f},
                                              Color{0.7f, 0.2f, 1.0f, 1.0f}};
    // The colours repeat after five kits: index 7 takes entry 2, the green one.
    const Color tint = kColors[static_cast<size_t>(index) % kColors.size()];
    Mesh* strip = Mesh::CreateBox("led_strip_" + std::to_string(index), {0.05f, 0.03f, 3.2f});
    return {"Led", [strip, tint](GameObject& root) {
                // Both strips use the one mesh made above, 0.8 to either side of the centre.
                for (const float side : {-0.8f, 0.8f}) {
                    GameObject* go = Child(root, "Strip", {side, 0.0f, 0.0f});
                    AddMesh(*go, strip, tint);
                }
                root.AddComponent<engine::Light>()->SetColor(tint);
            }};
}

void VehicleTemplates::Register(const state::VehicleCatalogue& catalogue) {
    engine::AssetCatalog& keys = engine::Addressables::Catalog();
    // Registered whatever the catalogue holds; each of the three databases below may be null and
    // is then left out.
    keys.AddTemplate(kRaceCar, RaceCar());
    if (catalogue.body) {
        // Counts every body, even one whose keys are all empty, so a body's place in the database
        // decides its proportions, and moving it changes how it looks.
        int index = 0;
        for (const state::VehicleBodyDataSO* body : catalogue.body->GetDataBase()) {
            // One prefab goes under all keys of a body, since it carries the meshes of all three
            // levels. The key therefore does not choose the level; the prefab starts with the
            // level 1 meshes.
            const engine::Prefab prefab = Body(index++);
            for (const std::string& key : body->body)
                if (!key.empty()) keys.AddTemplate(key, prefab);
        }
    }
    if (catalogue.led) {
        int index = 0;
        // Unlike the bodies, a kit without a key does not use up an index, so the colours follow
        // one another over the registered kits only.
        for (const state::VehicleLedDataSO* led : catalogue.led->GetDataBase())
            if (!led->ledTemplate.empty()) keys.AddTemplate(led->ledTemplate, Led(index++));
    }
    if (catalogue.wheel) {
        int index = 0;
        for (const state::VehicleWheelDataSO* wheel : catalogue.wheel->GetDataBase()) {
            // Widths run through 0.22, 0.24, 0.26 and 0.28, then start again. The index moves on
            // even when the mesh exists already, so the widths of later wheels do not depend on
            // what was found.
            const float width = 0.22f + 0.02f * static_cast<float>(index++ % 4);
            // A mesh already stored under the name is kept. The new one is not held here, as it is
            // reached through the asset database by its name.
            if (!engine::AssetDatabase::Find<Mesh>(wheel->wheelGraphic))
                Mesh::CreateCylinder(wheel->wheelGraphic, VehicleTemplates::kWheelRadius, width);
        }
    }
}

}  // namespace app
