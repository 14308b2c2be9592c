/*
 * Turns baked level files into templates that build a whole level on demand. Register reads the
 * baked file beside each source and adds a template to the addressables catalog, but creates no
 * scene objects itself. When a template is run, BuildLevel fills the given root: the root
 * component, track, checkpoints, markers, sky and lighting, road surface, and finally the placed
 * objects. The baked data is shared and constant, so each instance copies what it needs, while
 * road meshes and materials are shared through the asset database.
 */
#include "race/Track/LevelTemplates.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "race/Dressing/DressingTypes.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/Baker/LevelBakery.h"
#include "race/Track/CheckPointManager.h"
#include "race/Track/LevelAssets.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelRoadMapNitro.h"
#include "race/Track/RoadSurfaceMesh.h"
#include "race/Track/TwoWayMapSplineManager.h"
#include "race/ObstacleLinks/ObstacleLinkTypes.h"
#include "race/StreetMap/LevelRoadMapStreetRacing.h"
#include "race/StreetMap/StreetLevelParts.h"
#include "race/StreetMap/StreetObstacleTypes.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/Obstacles/ObstacleTypes.h"
#include "race/Triggers/TrackTriggerTypes.h"

namespace race {
namespace {

using engine::GameObject;

constexpr const char* kBakedSuffix = ".baked.json";

engine::Transform* Marker(const char* name, const LevelPose& pose, GameObject& root) {
    GameObject* marker = GameObject::Create(name, root.transform());
    marker->transform()->SetPositionAndRotation(pose.position, pose.rotation);
    return marker->transform();
}

engine::Mesh* RoadMesh(const BakedLevel& level) {
    const std::string name = "Road_" + level.id;
    // Cached by level id, so creating the level again reuses the mesh built the first time.
    if (auto* known = engine::AssetDatabase::Find<engine::Mesh>(name)) return known;
    RoadSurfaceMesh surface;
    surface.Add(level.roadPoints, level.roadLaterals);
    // The oncoming lane uses the same cross-sections as the main road; a level without one passes
    // an empty list here.
    surface.Add(level.oppositeRoadPoints, level.roadLaterals);
    auto* mesh = engine::AssetDatabase::Create<engine::Mesh>(name);
    mesh->SetVertices(std::move(surface.vertices));
    mesh->SetTriangles(std::move(surface.triangles));
    // Normals and bounds are computed from the geometry, so both steps must follow the vertices
    // and triangles.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

engine::Material* RoadMaterial() {
    if (auto* known = engine::AssetDatabase::Find<engine::Material>("Road")) return known;
    auto* material = engine::AssetDatabase::Create<engine::Material>("Road", "Standard");
    material->SetColor(engine::Color(0.28f, 0.29f, 0.31f, 1.0f));
    return material;
}

void BuildRoad(const BakedLevel& level, GameObject& root) {
    GameObject* road = GameObject::Create("Road", root.transform());
    const int32_t layer = engine::LayerMask::NameToLayer("Road");
    if (layer < 0)
        engine::Debug::LogError("Level " + level.id + ": no \"Road\" layer; the road stays on layer 0.");
    // A missing layer gives a negative number; max turns -1 into 0, so the road is still built
    // after the error.
    road->SetLayer(std::max(layer, 0));
    engine::Mesh* mesh = RoadMesh(level);
    road->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    road->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(RoadMaterial());
    // The collider takes the drawn mesh's own vertices and triangles, so cars drive on the surface
    // that is seen.
    road->AddComponent<engine::MeshCollider>()->SetMesh(mesh->vertices(), mesh->triangles());
}

MapSplineManager* BuildTrack(const BakedLevel& level, GameObject& root) {
    GameObject* track = GameObject::Create("Track", root.transform());
    MapSplineManager* manager = nullptr;
    // The street root is tested first, so a street level gets its own manager even when its
    // oncoming lane is empty. For other levels the data decides: an empty oncoming lane gives the
    // plain manager, a filled one the two-way manager.
    if (level.root == StreetLevelParts::kRoot) {
        auto* street = StreetLevelParts::AddTrack(*track, level);
        street->oppositeRoadPoints = level.oppositeRoadPoints;
        manager = street;
    } else if (level.oppositeRoadPoints.empty()) {
        manager = track->AddComponent<MapSplineManager>();
    } else {
        auto* twoWay = track->AddComponent<TwoWayMapSplineManager>();
        twoWay->oppositeRoadPoints = level.oppositeRoadPoints;
        manager = twoWay;
    }
    // Common to the three kinds of manager, so it is set once through the base pointer.
    manager->roadPoints = level.roadPoints;
    manager->roadLaterals = level.roadLaterals;
    GameObject* line = GameObject::Create("CenterLine", track->transform());
    line->AddComponent<engine::Spline>()->SetPoints(level.centerLine, level.closed);
    return manager;
}

void BuildLevel(const BakedLevel& level, const std::filesystem::path& folder, GameObject& root) {
    LevelRoadMap* map = nullptr;
    if (level.root == "LevelRoadMapNitro") {
        auto* nitro = root.AddComponent<LevelRoadMapNitro>();
        nitro->nitroIndex = level.nitroIndex;
        nitro->isLoop = level.isLoop;
        map = nitro;
    } else if (level.root == StreetLevelParts::kRoot) {
        map = StreetLevelParts::AddRoot(root, level);
    } else {
        map = root.AddComponent<LevelRoadMap>();
    }
    map->splineManager = BuildTrack(level, root);
    GameObject* checks = GameObject::Create("CheckPoints", root.transform());
    checks->AddComponent<CheckPointManager>()->checkPoints = level.checkPoints;
    map->startPoint = Marker("StartPoint", level.start, root);
    map->finishPoint = Marker("FinishPoint", level.finish, root);
    if (!level.skybox.empty()) map->skybox = LevelAssets::Skybox(folder, level.skybox);
    map->no_skybox = level.no_skybox;
    // Lighting gives null when its file cannot be read; LevelRoadMap then leaves lighting and sky
    // alone but still sets the far clip plane.
    if (!level.lighting.empty()) map->m_LevelMapLighting = LevelAssets::Lighting(folder, level.lighting);
    map->m_CameraFarClipping = level.farClip;
    BuildRoad(level, root);
    // Placed objects come last, when the track and road already stand under the root, so a builder
    // can look up the road it belongs to. An unknown type costs only that object.
    for (const LevelObject& object : level.objects)
        if (!LevelObjectBuilders::Build(root, object))
            engine::Debug::LogWarning("Level " + level.id + ": unknown object type \"" + object.type +
                                      "\" skipped.");
}

}  // namespace

std::filesystem::path LevelTemplates::BakedPath(const std::filesystem::path& source) {
    std::filesystem::path baked = source;
    // Only the last extension is replaced: "coast.json" becomes "coast.baked.json" in the same
    // folder.
    baked.replace_extension(kBakedSuffix);
    return baked;
}

std::vector<LevelEntry> LevelTemplates::Register(const std::filesystem::path& folder) {
    TrackTriggerTypes::Register(folder);
    DressingTypes::Register();
    ObstacleTypes::Register();
    ObstacleLinkTypes::Register();
    StreetObstacleTypes::Register();
    std::vector<LevelEntry> levels;
    for (const auto& source : LevelBakery::Sources(folder)) {
        const std::filesystem::path bakedFile = BakedPath(source);
        const auto text = engine::ReadTextFile(bakedFile);
        // Reported as it stands when there is no text to read; otherwise Read receives the string
        // to explain a refusal.
        std::string reason = "the file is missing";
        std::optional<BakedLevel> level = text ? BakedLevel::Read(*text, reason) : std::nullopt;
        if (!level) {
            engine::Debug::LogError("Level file " + bakedFile.filename().string() +
                                    " not registered: " + reason);
            // One bad file is left out of the catalog and the returned list, and the remaining
            // levels still register.
            continue;
        }
        auto shared = std::make_shared<const BakedLevel>(std::move(*level));
        // The template outlives this call, so it captures the folder by value and holds the baked
        // level through a shared pointer. Copying the function then copies the pointer, not the
        // road data.
        engine::Addressables::Catalog().AddTemplate(
            Key(shared->id), engine::Prefab{shared->id, [shared, folder](GameObject& root) {
                                                BuildLevel(*shared, folder, root);
                                            }});
        levels.push_back({shared->id, shared->collection});
    }
    return levels;
}

}  // namespace race
