#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Material;
}

namespace race {

class LevelMapLightingSO;

// The shared data of levels, read from the levels folder on first use and then kept: lighting sets
// (lighting/<name>.json) and sky materials (skyboxes/<name>.json).
class LevelAssets {
public:
    // None, with an error naming the file, when it cannot be read; wrong members are logged and skipped.
    static LevelMapLightingSO* Lighting(const std::filesystem::path& folder, const std::string& name);
    static engine::Material* Skybox(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace race
