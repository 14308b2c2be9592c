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

// The steps every level object builder shares: reading a placed object's members, placing it under the
// level root, finding the road where it stands, and drawing it from boxes of flat colour.
class LevelObjectKit {
public:
    // The placed object's members, read with every wrong one logged under the level and the type.
    static std::optional<platform::SettingsFile> Settings(const engine::GameObject& root,
                                                          const LevelObject& object);
    // A member of three numbers; a wrong one is logged and false.
    static bool ReadVector(const platform::SettingsFile& settings, const platform::Json& object,
                           std::string_view member, engine::Vector3& v);
    // A member of three or four numbers (alpha 1); a wrong one is logged and false.
    static bool ReadColor(const platform::SettingsFile& settings, const platform::Json& object,
                          std::string_view member, engine::Color& c);
    // The object under the level root at its placed pose, named by its "name" member or its type.
    static engine::GameObject* Place(engine::GameObject& root, const LevelObject& object,
                                     const platform::SettingsFile& settings);
    // The level's road point nearest a position; none in a level without a track.
    static std::optional<RoadPoint> RoadPointAt(const engine::GameObject& root, engine::Vector3 position);
    static constexpr float kDefaultHalfWidth = 8.0f;  // half the road's width where no track is found

    // Half the road's width at a position, or the fallback where no track is found.
    static float HalfWidthAt(const engine::GameObject& root, engine::Vector3 position,
                             float fallback = kDefaultHalfWidth);
    // A flat-colour material shared by name.
    static engine::Material* Paint(const std::string& name, engine::Color color);
    // A box drawn in the parent's frame.
    static engine::GameObject* AddBlock(engine::GameObject& parent, const char* name, engine::Vector3 center,
                                        engine::Vector3 size, engine::Material* material);
};

}  // namespace race
