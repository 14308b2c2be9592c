/*
 * Turns the nitro challenge's settings file into a logic prefab and the placement asset it depends
 * on. Register reads the default file and passes the result to Template, which writes the
 * placement asset at once and returns a prefab whose builder makes the logic, the player's gauge
 * and the flame slots. That order matters, since the gauge looks the placement asset up by name
 * without creating it. The builders hold their settings by value, so they do not depend on the
 * life of the object that was read. The gauge and the nitro screen meet through event channels
 * found by the same names.
 */
#include "app/race/NitroLogicTemplate.h"

#include <optional>
#include <string>

#include "app/race/GameModeAssets.h"
#include "app/race/SceneParts.h"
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
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Logic/Nitro/NitroGamePlayLogic.h"
#include "race/NitroChallenge/ChallengeAINitro.h"
#include "race/NitroChallenge/ChallengeNitro.h"
#include "race/NitroChallenge/NitroCollect.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Track/TrackJson.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/LevelCollection/LevelCollectionSO.h"

namespace app {
namespace {

using engine::AssetDatabase;
using engine::GameObject;

// Reads values such as colours and vectors. An absent member is passed over in silence and leaves
// the target, and so its default, as it was; a member that TrackJson cannot read is reported and
// reading goes on.
template <class T>
void ReadValue(const platform::SettingsFile& file, const platform::Json& object, const char* member,
               T& target) {
    const platform::Json* value = platform::JsonText::Member(object, member);
    if (value && !race::TrackJson::Read(*value, target))
        file.Skip(std::string("'") + member + "' of the wrong form");
}

NitroLogicTemplate::Flame ReadFlame(const platform::SettingsFile& file, const platform::Json* flame) {
    NitroLogicTemplate::Flame read;
    // A missing flame object yields the defaults of Flame: size 0.4, 50 particles a second, 150
    // hertz. Members missing from a present object keep theirs too, so the file need only state
    // what differs.
    if (!flame) return read;
    ReadValue(file, *flame, "color", read.color);
    file.Read(*flame, "size", read.size);
    file.Read(*flame, "rate", read.rate);
    file.Read(*flame, "hertz", read.hertz);
    return read;
}

// A looping flame blown backwards, stopped until a burn plays it.
engine::ParticleSystem* AddFlame(GameObject& parent, const char* name,
                                 const NitroLogicTemplate::Flame& flame) {
    GameObject* go = GameObject::Create(name, parent.transform());
    // Sits behind the parent's origin and is turned half round the upright axis, so its forward
    // points backwards. A particle covers 6 * 0.25 = 1.5 units in its life, and at the default
    // rate about 12 are alive at once (50 * 0.25 = 12.5).
    go->transform()->SetLocalPosition({0.0f, 0.4f, -2.2f});
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    auto* system = go->AddComponent<engine::ParticleSystem>();
    // With playOnAwake left on, the flame would light as soon as its object is activated, before
    // anything asks for a burn.
    system->main().playOnAwake = false;
    system->main().duration = 2.0f;
    system->main().startLifetime = 0.25f;
    system->main().startSpeed = 6.0f;
    system->main().startSize = flame.size;
    system->main().startColor = flame.color;
    system->emission().rateOverTime = flame.rate;
    go->SetActive(false);
    return system;
}

// The builder captures its own copy of the pickup, because the reference passed in belongs to a
// settings object that may be gone when the builder runs.
engine::Prefab PickupTemplate(const NitroLogicTemplate::Pickup& pickup) {
    return engine::Prefab{pickup.name, [pickup](GameObject& root) {
                              auto* collect = root.AddComponent<race::NitroCollect>();
                              collect->m_Value = pickup.value;
                              collect->m_IsFull = pickup.isFull;
                              collect->m_Layer = engine::LayerMask::GetMask("Road");
                              auto* trigger = root.AddComponent<engine::SphereCollider>();
                              trigger->SetRadius(pickup.radius);
                              // A trigger reports an overlap without pushing back, so a pickup
                              // does not stop what drives into it.
                              trigger->SetIsTrigger(true);
                              GameObject* effect = GameObject::Create("Effect", root.transform());
                              auto* glow = effect->AddComponent<engine::ParticleSystem>();
                              glow->main().startLifetime = 0.6f;
                              glow->main().startSpeed = 0.5f;
                              glow->main().startColor = pickup.color;
                              glow->emission().rateOverTime = 12.0f;
                              // A canister standing on the road, shown and hidden with the glow.
                              GameObject* canister = scene::Child(*effect, "Canister", {0.0f, 0.8f, 0.0f});
                              canister->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
                              scene::AddMesh(*canister, scene::SharedCylinder("NitroPickup", 0.35f, 1.0f), pickup.color);
                              collect->m_Effect = effect;
                              // The burst hangs beside Effect and not under it, so it can still
                              // play once Effect is hidden. It runs once: 60 sparks a second for
                              // 0.4 seconds makes about 24.
                              GameObject* burst = GameObject::Create("CollectEffect", root.transform());
                              auto* sparks = burst->AddComponent<engine::ParticleSystem>();
                              sparks->main().loop = false;
                              sparks->main().duration = 0.4f;
                              sparks->main().startLifetime = 0.4f;
                              sparks->main().startSpeed = 4.0f;
                              sparks->main().startColor = pickup.color;
                              sparks->emission().rateOverTime = 60.0f;
                              burst->SetActive(false);
                              collect->m_CollectEffect = burst;
                          }};
}

// Fills the one shared placement asset. The layouts are replaced as a whole, so a second call with
// other settings leaves nothing of the old list.
race::RandomNitroDataSO& Placement(const NitroLogicTemplate::Settings& settings) {
    auto& placement = AssetDatabase::FindOrCreate<race::RandomNitroDataSO>(NitroLogicTemplate::kPlacement);
    placement.m_NitroData = settings.layouts;
    // The flag picks the slot to assign. With two pickups of one kind the later one wins, and a
    // kind that the settings lack leaves its slot as it was.
    for (const NitroLogicTemplate::Pickup& pickup : settings.pickups)
        (pickup.isFull ? placement.nitroFullTemplate : placement.nitroNormalTemplate) =
            PickupTemplate(pickup);
    return placement;
}

// Makes the player's gauge under the logic's root and hands it to the logic. Placement must have
// run before, because the two lookups of the placement asset below use Find and not FindOrCreate.
void BuildGauge(GameObject& root, race::NitroGamePlayLogic& logic,
                const NitroLogicTemplate::Settings& settings) {
    GameObject* go = GameObject::Create("ChallengeNitro", root.transform());
    auto* gauge = go->AddComponent<race::ChallengeNitro>();
    auto* window = go->AddComponent<race::GenerateItemOnRoadSystem>();
    // The pickup window and the gauge get the same asset, so both work from the same layouts and
    // templates.
    window->generateData = AssetDatabase::Find<race::RandomNitroDataSO>(NitroLogicTemplate::kPlacement);
    GameObject* effect = GameObject::Create("NitroEffect", go->transform());
    gauge->m_Effect = effect->transform();
    gauge->m_NitroHaft = AddFlame(*effect, "NitroHaft", settings.half);
    gauge->m_NitroFull = AddFlame(*effect, "NitroFull", settings.full);
    gauge->randomNitroData = AssetDatabase::Find<race::RandomNitroDataSO>(NitroLogicTemplate::kPlacement);
    gauge->generateNitro = window;
    // Burn sounds take their pitch from the flame settings and last 3.5 seconds; the pickup sounds
    // have pitches of their own and stay short, at 0.25 and 0.2 seconds.
    gauge->m_AudioNitroFull = scene::SfxCue("NitroBurnFull", settings.full.hertz, 3.5f);
    gauge->m_AudioNitroHalf = scene::SfxCue("NitroBurnHalf", settings.half.hertz, 3.5f);
    gauge->m_AudioCollectNitroFull = scene::SfxCue("NitroCollectFull", settings.collectFullHertz, 0.25f);
    gauge->m_AudioCollectNitroHalf = scene::SfxCue("NitroCollectHalf", settings.collectHalfHertz, 0.2f);
    // FindOrCreate makes the order of setup irrelevant: whichever of gauge and screen is built
    // first creates the channel, and the other finds it by name.
    gauge->m_ChangeNitro =
        &AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(NitroLogicTemplate::kGaugeChannel);
    gauge->m_OnClick =
        &AssetDatabase::FindOrCreate<core::VoidEventChannelSO>(NitroLogicTemplate::kUseNitroChannel);
    go->SetActive(false);
    logic.m_ChallengeNitro = gauge;
}

// Makes slots AINitro0 to AINitro6 and appends them in that order, so the number in the name
// equals the index in m_AINitro.
void BuildFlameSlots(GameObject& root, race::NitroGamePlayLogic& logic,
                     const NitroLogicTemplate::Settings& settings) {
    for (int k = 0; k < NitroLogicTemplate::kFlameSlots; ++k) {
        GameObject* go = GameObject::Create("AINitro" + std::to_string(k), root.transform());
        auto* flames = go->AddComponent<race::ChallengeAINitro>();
        // The slot's own object serves as the effect root here, while the player's gauge uses a
        // separate child for it. The flames are made from the same settings as the player's.
        flames->m_Effect = go->transform();
        flames->m_NitroHaft = AddFlame(*go, "NitroHaft", settings.half);
        flames->m_NitroFull = AddFlame(*go, "NitroFull", settings.full);
        go->SetActive(false);
        logic.m_AINitro.emplace_back(flames);
    }
}

}  // namespace

std::filesystem::path NitroLogicTemplate::DefaultFile() {
    return platform::DataFolders::ContentPath() / "modes" / "NitroGamePlayLogic.json";
}

// Starts from defaults and overwrites what the file gives, so a partly wrong file still yields
// usable values for the rest. If the file cannot be loaded, the result has no pickups and no
// layouts.
NitroLogicTemplate::Settings NitroLogicTemplate::Read(const std::filesystem::path& path) {
    Settings settings;
    const std::optional<platform::SettingsFile> file =
        platform::SettingsFile::Load(path, "Nitro challenge logic");
    if (!file) return settings;
    settings.ReadFrom(*file);
    const platform::Json* pickups = file->Array(file->Root(), "pickups");
    // A missing list is replaced by an empty array, so the loop simply runs zero times.
    for (const platform::Json& entry : pickups ? *pickups : platform::Json::array()) {
        Pickup pickup;
        // The name is required because it becomes the name of the pickup's prefab. The other
        // members are optional, for instance radius, which stays 1.5.
        if (!entry.is_object() || !file->Read(entry, "name", pickup.name)) {
            file->Skip("a pickup without a 'name'");
            continue;
        }
        file->Read(entry, "m_IsFull", pickup.isFull);
        ReadValue(*file, entry, "m_Value", pickup.value);
        ReadValue(*file, entry, "color", pickup.color);
        file->Read(entry, "radius", pickup.radius);
        settings.pickups.push_back(pickup);
    }
    // Without a flames object both flames keep the defaults they were constructed with; with one,
    // a missing half or full comes back from ReadFlame as defaults as well.
    if (const platform::Json* flames = file->Object(file->Root(), "flames")) {
        settings.half = ReadFlame(*file, platform::JsonText::Member(*flames, "half"));
        settings.full = ReadFlame(*file, platform::JsonText::Member(*flames, "full"));
    }
    if (const platform::Json* collect = file->Object(file->Root(), "collectHertz")) {
        file->Read(*collect, "half", settings.collectHalfHertz);
        file->Read(*collect, "full", settings.collectFullHertz);
    }
    const platform::Json* layouts = file->Array(file->Root(), "m_NitroData");
    // Layouts keep the file's order, because their position serves as the map index. An entry that
    // is no object adds nothing, so later ones move up: a good, a bad and a good entry give
    // indexes 0 and 1.
    for (const platform::Json& entry : layouts ? *layouts : platform::Json::array()) {
        race::NitroData layout;
        if (!entry.is_object()) {
            file->Skip("a nitro layout that is no object");
            continue;
        }
        ReadValue(*file, entry, "randomAmount", layout.randomAmount);
        ReadValue(*file, entry, "randomPos", layout.randomPos);
        ReadValue(*file, entry, "normalNitroRate", layout.normalNitroRate);
        ReadValue(*file, entry, "distance", layout.distance);
        ReadValue(*file, entry, "deviation", layout.deviation);
        settings.layouts.push_back(layout);
    }
    return settings;
}

engine::Prefab NitroLogicTemplate::Template(const Settings& settings) {
    // Runs now and not inside the builder, so the asset is in place before any logic is built from
    // the prefab.
    Placement(settings);
    // The settings are copied into the builder, since Register passes a temporary that ends with
    // its statement.
    return engine::Prefab{kKey, [settings](GameObject& root) {
                              auto* logic = root.AddComponent<race::NitroGamePlayLogic>();
                              settings.ApplyTo(*logic);
                              logic->_modeManager = AssetDatabase::FindFirst<race::GamePlayModeManagerSO>();
                              logic->gameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
                              logic->m_LevelCollection = AssetDatabase::FindFirst<state::LevelCollectionSO>();
                              logic->m_EconomicData = AssetDatabase::FindFirst<state::EconomicDataSO>();
                              logic->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
                              logic->m_LevelDifficulty = AssetDatabase::FindFirst<race::LevelDifficultySO>();
                              logic->_playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
                              BuildGauge(root, *logic, settings);
                              BuildFlameSlots(root, *logic, settings);
                          }};
}

void NitroLogicTemplate::Register() {
    engine::Addressables::Catalog().AddTemplate(kKey, Template(Read(DefaultFile())));
}

}  // namespace app
