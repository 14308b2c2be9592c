#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace race {

struct BakedLevel;

// The keyed level templates "Levels/<id>", one per baked level in the levels folder.
class LevelTemplates {
public:
    static std::string Key(const std::string& id) { return "Levels/" + id; }
    // Registers a template for every level source whose baked file beside it reads; a missing or bad
    // baked file is logged by name and registers nothing. Answers the ids registered, in file order.
    static std::vector<std::string> Register(const std::filesystem::path& folder);
    // The baked file written beside a level source.
    static std::filesystem::path BakedPath(const std::filesystem::path& source);
};

}  // namespace race
