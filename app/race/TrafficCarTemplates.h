#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace race {
class CollisionEventChannelSO;
class StreetRacingAIManager;
}

namespace app {

// The street traffic car and its bodies, as content/vehicles/TrafficCar.json describes them.
class TrafficCarTemplates {
public:
    static constexpr const char* kTrafficCar = "TrafficCar";  // name of the traffic car's root

    struct Body {
        std::string name;
        engine::Vector3 size;  // width, height, length in metres
        float mass = 1000.0f;  // kilograms
        engine::Color color = engine::Color::white();
    };
    struct Settings {
        int32_t smallCarSize = 0;              // the first bodies that are small cars
        float horizontalSpawnDistance = 0.0f;  // metres beside the centre line where crossing cars appear
        std::vector<Body> bodies;              // small ones first
    };

    static std::filesystem::path DefaultFile();
    // A file that cannot be read gives no bodies; a body without a size is logged and skipped.
    static Settings Read(const std::filesystem::path& file);
    // The traffic car: rigid body, drive with its bodies, four wheels, motion and traffic rules; its hits on
    // the player go out on the channel.
    static engine::Prefab TrafficCar(const Settings& settings, race::CollisionEventChannelSO* carCollisionChannel);
    // Gives the traffic manager its car and crossing distance.
    static void SetUp(race::StreetRacingAIManager& manager, const Settings& settings,
                      race::CollisionEventChannelSO* carCollisionChannel);
};

}  // namespace app
