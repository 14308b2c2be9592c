/*
 * Turns a level's placed objects into track triggers and occluders: Register files one builder per
 * type name, and each builder receives the level root and one placed object. A builder reads the
 * object's settings and gives up before placing anything when there are none; otherwise it places
 * the object, sets defaults that the settings may override, and adds the component with the parts
 * it needs. Occluders get no trigger box; they refer to other placed objects and join a manager
 * found through the root. Cue and channel assets are looked up by fixed names, so separately built
 * objects share them.
 */
#include "race/Triggers/TrackTriggerTypes.h"

#include <optional>
#include <string>
#include <vector>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/json/SettingsFile.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelAssets.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelObjectKit.h"
#include "race/Triggers/ChangeSkyboxTrigger.h"
#include "race/Triggers/FinishPointTrigger.h"
#include "race/Triggers/MultiLapFinishPointTrigger.h"
#include "race/Triggers/Occluder.h"
#include "race/Triggers/OccluderManager.h"
#include "race/Triggers/SpeedBooster.h"

namespace race {
namespace {

using engine::AssetDatabase;
using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using platform::Json;
using platform::SettingsFile;

constexpr float kRoadMargin = 1.0f;        // the line triggers reach this far past the road's edges
constexpr float kLineHeight = 6.0f;        // height of the line triggers
constexpr float kLineDepth = 1.0f;         // depth of the line triggers along the road
constexpr float kPostWidth = 0.4f;
constexpr float kBannerHeight = 1.2f;
constexpr float kPadThickness = 0.05f;
constexpr float kDefaultOccluderRadius = 50.0f;
constexpr Vector3 kPadSize{3.0f, 1.0f, 4.0f};
constexpr Vector3 kShotPosition{6.0f, 4.0f, 16.0f};  // the finish shot ahead of the line, to its right
constexpr Vector3 kShotLookAt{0.0f, 1.0f, 0.0f};     // looking back at the line
constexpr const char* kOccluders = "Occluders";      // the object holding the level's occluder manager

// Across the road where the object stands, a margin past each edge.
Vector3 AcrossRoad(const GameObject& root, const LevelObject& object) {
    // A half width of 5 gives a box 2 × (5 + 1) = 12 wide, 6 high and 1 deep.
    const float halfWidth = LevelObjectKit::HalfWidthAt(root, object.pose.position);
    return {2.0f * (halfWidth + kRoadMargin), kLineHeight, kLineDepth};
}

// The centre is raised by half the height so that the box stands on the object's origin: a height
// of 6 puts it at y = 3, spanning 0 to 6.
void AddTriggerBox(GameObject& placed, Vector3 size) {
    auto* box = placed.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
}

// A finish line: the trigger across the road under an arch, and the pose of its finish shot.
template <class Line>
Line* BuildFinishLine(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return nullptr;
    GameObject* placed = LevelObjectKit::Place(root, object, *settings);
    // The road-wide default is filled in first, so a placed object without a "size" keeps it. The
    // posts and banner below use the same vector and follow a custom size.
    Vector3 size = AcrossRoad(root, object);
    LevelObjectKit::ReadVector(*settings, settings->Root(), "size", size);
    AddTriggerBox(*placed, size);
    engine::Material* post = LevelObjectKit::Paint("FinishPost", Color(0.2f, 0.2f, 0.22f, 1.0f));
    // The posts are centred on the two side faces of the trigger box, at x = −6 and 6 for a width
    // of 12.
    for (const float side : {-0.5f, 0.5f})
        LevelObjectKit::AddBlock(*placed, "Post", {side * size.x, size.y * 0.5f, 0.0f},
                                 {kPostWidth, size.y, kPostWidth}, post);
    // Lowering the centre by half the banner's height puts its top edge level with the posts'
    // tops: at height 6 the centre is 5.4 and the banner spans 4.8 to 6.
    LevelObjectKit::AddBlock(*placed, "Banner", {0.0f, size.y - kBannerHeight * 0.5f, 0.0f},
                             {size.x, kBannerHeight, kPostWidth},
                             LevelObjectKit::Paint("FinishBanner", Color::white()));
    Vector3 shotPosition = kShotPosition;
    Vector3 lookAt = kShotLookAt;
    // Position and look-at point are read independently, so a shot may override one and keep the
    // default of the other.
    if (const Json* shot = settings->Object(settings->Root(), "shot")) {
        LevelObjectKit::ReadVector(*settings, *shot, "position", shotPosition);
        LevelObjectKit::ReadVector(*settings, *shot, "lookAt", lookAt);
    }
    // Parented to the line before the local pose is set, so the shot moves and turns with the
    // finish line.
    GameObject* camera = GameObject::Create("FinishShot", placed->transform());
    camera->transform()->SetLocalPosition(shotPosition);
    // Both points are in the line's frame, so their difference serves directly as a local view
    // direction; the defaults give (−6, −3, −16). The two points must differ for there to be a
    // direction.
    camera->transform()->SetLocalRotation(Quaternion::LookRotation(lookAt - shotPosition, Vector3::up()));
    auto* line = placed->AddComponent<Line>();
    line->camTransformation = camera->transform();
    return line;
}

// Builds the cue properties for a pad from assets found by name, so all pads point to one cue and
// one channel, whichever pad is built first.
core::AudioCueProperties CollectCue() {
    auto& cue = AssetDatabase::FindOrCreate<core::AudioCueSingleSO>(TrackTriggerTypes::kCollectCue);
    // A cue that already has a clip keeps it; the generated tone only fills an empty slot, so
    // later pads don't generate it again.
    if (!cue.m_AudioClip)
        cue.m_AudioClip = engine::AudioClip::CreateTone(std::string(TrackTriggerTypes::kCollectCue) + "Clip",
                                                        880.0f, 0.25f);
    core::AudioCueProperties properties;
    properties.m_AudioCue = &cue;
    properties.m_AudioCueEventChannel =
        &AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(TrackTriggerTypes::kCueChannel);
    return properties;
}

void BuildSpeedBooster(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = LevelObjectKit::Place(root, object, *settings);
    // Pads start from a fixed size instead of the road's width, since they cover only a patch of
    // the road.
    Vector3 size = kPadSize;
    LevelObjectKit::ReadVector(*settings, settings->Root(), "size", size);
    AddTriggerBox(*placed, size);
    // The visible slab shares the trigger's width and length but not its height: by default the
    // box is 1 high and the slab 0.05. Half the thickness as centre height rests it on the origin.
    LevelObjectKit::AddBlock(*placed, "Pad", {0.0f, kPadThickness * 0.5f, 0.0f},
                             {size.x, kPadThickness, size.z},
                             LevelObjectKit::Paint("SpeedPad", Color(0.1f, 0.85f, 1.0f, 1.0f)));
    placed->AddComponent<SpeedBooster>()->m_CollectAudio = CollectCue();
}

void BuildSkyboxTrigger(GameObject& root, const LevelObject& object, const std::filesystem::path& folder) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = LevelObjectKit::Place(root, object, *settings);
    Vector3 size = AcrossRoad(root, object);
    LevelObjectKit::ReadVector(*settings, settings->Root(), "size", size);
    AddTriggerBox(*placed, size);
    auto* trigger = placed->AddComponent<ChangeSkyboxTrigger>();
    std::string lighting;
    // The object and its trigger already exist at this point, so a missing or empty name leaves
    // the trigger in place with its lighting unassigned here.
    if (settings->Read("lighting", lighting) && !lighting.empty())
        trigger->m_LevelMapLighting = LevelAssets::Lighting(folder, lighting);
    else
        settings->Skip("no 'lighting' set");
}

// One switch of an occluder: what it sets, on the renderers of the placed objects it names.
void ReadGroup(const SettingsFile& settings, const GameObject& root, std::string_view member, bool& enabled,
               std::vector<engine::Ref<engine::Renderer>>& renderers) {
    const Json* group = settings.Object(settings.Root(), member);
    // Without the group, both the switch value and the renderer list stay as the caller passed
    // them.
    if (!group) return;
    settings.Read(*group, "enabled", enabled);
    std::vector<std::string> names;
    settings.Read(*group, "objects", names);
    for (const std::string& name : names) {
        // The lookup goes through the level root, which holds only what has been built so far;
        // that is why the named objects must come earlier in the level. An unknown name is skipped
        // and the remaining names are still read.
        const engine::Transform* named = root.transform()->Find(name);
        if (!named) {
            settings.Skip("'" + name + "' names no object placed before it");
            continue;
        }
        // Inactive children are included, so parts hidden at build time are switched too.
        // Renderers are appended without a duplicate check: a name listed twice adds its renderers
        // twice.
        for (engine::Renderer* renderer :
             named->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            renderers.emplace_back(renderer);
    }
}

// Finds the manager by its object's name under the root and creates it on first use, so a level
// without occluders gets none and later occluders join the existing one.
OccluderManager& LevelOccluders(GameObject& root) {
    if (engine::Transform* known = root.transform()->Find(kOccluders))
        if (auto* manager = known->gameObject()->GetComponent<OccluderManager>()) return *manager;
    return *GameObject::Create(kOccluders, root.transform())->AddComponent<OccluderManager>();
}

void BuildOccluder(GameObject& root, const LevelObject& object) {
    const std::optional<SettingsFile> settings = LevelObjectKit::Settings(root, object);
    if (!settings) return;
    GameObject* placed = LevelObjectKit::Place(root, object, *settings);
    auto* occluder = placed->AddComponent<Occluder>();
    // Set before the read so that a missing "radius" leaves 50.
    occluder->radius = kDefaultOccluderRadius;
    settings->Read("radius", occluder->radius);
    ReadGroup(*settings, root, "onEnter", occluder->onEnterEnabled, occluder->onEnterRenderers);
    ReadGroup(*settings, root, "onExit", occluder->onExitEnabled, occluder->onExitRenderers);
    // Joining the manager's list is what gets the occluder checked: the manager's Update visits
    // only the entries of this list.
    LevelOccluders(root).occuluders.emplace_back(occluder);
}

}  // namespace

void TrackTriggerTypes::Register(const std::filesystem::path& levelsFolder) {
    LevelObjectBuilders::Register("FinishPointTrigger", [](GameObject& root, const LevelObject& object) {
        BuildFinishLine<FinishPointTrigger>(root, object);
    });
    LevelObjectBuilders::Register(
        "MultiLapFinishPointTrigger", [](GameObject& root, const LevelObject& object) {
            // The builder returns null when the settings are missing, so the lap channel is
            // assigned only to a line that was really built.
            if (auto* line = BuildFinishLine<MultiLapFinishPointTrigger>(root, object))
                line->m_LapHandle = &AssetDatabase::FindOrCreate<core::Vector2EventChannelSO>(kLapChannel);
        });
    LevelObjectBuilders::Register("SpeedBooster", BuildSpeedBooster);
    LevelObjectBuilders::Register("ChangeSkyboxTrigger",
                                  [levelsFolder](GameObject& root, const LevelObject& object) {
                                      BuildSkyboxTrigger(root, object, levelsFolder);
                                  });
    LevelObjectBuilders::Register("Occluder", BuildOccluder);
}

}  // namespace race
