#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace race {

// A registered level: its id and the level list it belongs to.
struct LevelEntry {
    std::string id;          // key "Levels/<id>"
    std::string collection;  // "normal", "knockOut", "nitro" or "street"
};

// The keyed level templates "Levels/<id>", one per baked level in the levels folder.
class LevelTemplates {
public:
    static std::string Key(const std::string& id) { return "Levels/" + id; }
    // Registers the object types of the track triggers, scene dressing, obstacles, trigger links and street
    // obstacles, then a template for every level source whose baked file beside it reads; a missing or bad
    // baked file is logged by name and registers nothing. Answers the levels registered, in file order.
    static std::vector<LevelEntry> Register(const std::filesystem::path& folder);
    // The baked file written beside a level source.
    static std::filesystem::path BakedPath(const std::filesystem::path& source);
};

}  // namespace race
