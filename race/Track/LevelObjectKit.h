#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "platform/json/SettingsFile.h"
#include "race/Track/RoadPoint.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace race {

struct LevelObject;

// What the builders of placed level objects share: reading a placed object's members, putting it under
// the level root, the road where it stands, and plain painted boxes to show it.
class LevelObjectKit {
public:
    // A placed object's members, read with every wrong one logged under the level and the type.
    static std::optional<platform::SettingsFile> Settings(const engine::GameObject& root, const LevelObject& object);
    // Three numbers of a member into v; a wrong member is logged and v kept.
    static bool ReadVector(const platform::SettingsFile& settings, const platform::Json& object,
                           std::string_view member, engine::Vector3& v);
    // The object under the level root at its placed pose, named by its "name" member or its type.
    static engine::GameObject* Place(engine::GameObject& root, const LevelObject& object,
                                     const platform::SettingsFile& settings);
    // The level's road point nearest a position; none in a level without a track.
    static std::optional<RoadPoint> RoadPointAt(const engine::GameObject& root, engine::Vector3 position);
    // Half the road's width at a position, or the fallback where no track is found.
    static float HalfWidthAt(const engine::GameObject& root, engine::Vector3 position, float fallback);
    // The shared material of that name, made in that colour the first time.
    static engine::Material* Paint(const std::string& name, engine::Color color);
    // A box drawn in the parent's frame.
    static engine::GameObject* AddBlock(engine::GameObject& parent, const char* name, engine::Vector3 center,
                                        engine::Vector3 size, engine::Material* material);
};

}  // namespace race
