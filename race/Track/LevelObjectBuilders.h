#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace race {

struct LevelObject;

// Builders of the objects a level places along its road, by type name; the race modules that own
// those objects register theirs at start-up.
class LevelObjectBuilders {
public:
    using Builder = std::function<void(engine::GameObject& levelRoot, const LevelObject& object)>;

    static void Register(std::string type, Builder builder);
    // Builds the object under the level root; false when no builder knows its type.
    static bool Build(engine::GameObject& levelRoot, const LevelObject& object);
};

}  // namespace race
