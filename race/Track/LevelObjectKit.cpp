/*
 * Gives object builders their common steps: settings are parsed first, Place creates the object
 * from them, and Paint and AddBlock give it coloured boxes. Materials and the box mesh are looked
 * up by name in the asset database before they are created, so objects in different levels share
 * them.
 */
#include "race/Track/LevelObjectKit.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/TrackJson.h"

namespace race {

using engine::AssetDatabase;
using engine::GameObject;

// Writes the settings back to text and parses them again, which gives them the SettingsFile
// readers and a label for its log lines, such as "Coast Ramp" for type Ramp under a root named
// Coast.
std::optional<platform::SettingsFile> LevelObjectKit::Settings(const GameObject& root,
                                                               const LevelObject& object) {
    return platform::SettingsFile::Parse(platform::JsonText::Write(object.settings),
                                         root.name() + " " + object.type, "Level object");
}

bool LevelObjectKit::ReadVector(const platform::SettingsFile& settings, const platform::Json& object,
                                std::string_view member, engine::Vector3& v) {
    const platform::Json* value = settings.Array(object, member);
    // Null means no usable array under that name, and v stays as the caller set it; the message
    // below is for an array that does not hold a vector.
    if (!value) return false;
    if (TrackJson::Read(*value, v)) return true;
    settings.Skip("'" + std::string(member) + "' is not three numbers");
    return false;
}

bool LevelObjectKit::ReadColor(const platform::SettingsFile& settings, const platform::Json& object,
                               std::string_view member, engine::Color& c) {
    const platform::Json* value = settings.Array(object, member);
    if (!value) return false;
    if (TrackJson::Read(*value, c)) return true;
    settings.Skip("'" + std::string(member) + "' is not a colour");
    return false;
}

GameObject* LevelObjectKit::Place(GameObject& root, const LevelObject& object,
                                  const platform::SettingsFile& settings) {
    std::string name = object.type;
    settings.Read("name", name);
    GameObject* placed = GameObject::Create(name, root.transform());
    placed->transform()->SetLocalPosition(object.pose.position);
    placed->transform()->SetLocalRotation(object.pose.rotation);
    return placed;
}

engine::Material* LevelObjectKit::Paint(const std::string& name, engine::Color color) {
    // A known material keeps its first colour and the one passed now is ignored, so different
    // colours need different names.
    if (auto* known = AssetDatabase::Find<engine::Material>(name)) return known;
    auto* material = AssetDatabase::Create<engine::Material>(name, "Standard");
    material->SetColor(color);
    return material;
}

GameObject* LevelObjectKit::AddBlock(GameObject& parent, const char* name, engine::Vector3 center,
                                     engine::Vector3 size, engine::Material* material) {
    engine::Mesh* box = AssetDatabase::Find<engine::Mesh>("TrackTriggerBlock");
    if (!box) box = engine::Mesh::CreateBox("TrackTriggerBlock");
    GameObject* block = GameObject::Create(name, parent.transform());
    block->transform()->SetLocalPosition(center);
    // The size goes into the transform's scale, so one shared mesh serves blocks of different
    // sizes; anything parented to the block is scaled as well.
    block->transform()->SetLocalScale(size);
    block->AddComponent<engine::MeshFilter>()->SetSharedMesh(box);
    block->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return block;
}

}  // namespace race
