/*
 * Bakes a folder's level sources into files that lie beside them. Sources picks the files to bake,
 * and BakeAll takes each one through reading, TrackBaker::Bake and an atomic write. A failure at
 * one of these steps is reported and costs only that source its baked file.
 */
#include "race/Track/Baker/LevelBakery.h"

#include <algorithm>

#include "engine/core/TextFile.h"
#include "platform/files/TextFiles.h"
#include "race/Track/Baker/TrackBaker.h"
#include "race/Track/LevelTemplates.h"

namespace race {

std::vector<std::filesystem::path> LevelBakery::Sources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> sources;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        const std::string name = path.filename().string();
        // The extension of "a.baked.json" is also ".json", so the longer ending needs its own
        // test; without it, baked output would be taken as a source on the next run.
        if (path.extension() == ".json" && !name.ends_with(".baked.json") && name != kCollectionFile)
            sources.push_back(path);
    }
    // Directory order is unspecified, and sorting makes the order of baking and of the reported
    // errors repeatable.
    std::sort(sources.begin(), sources.end());
    return sources;
}

bool LevelBakery::BakeAll(const std::vector<std::filesystem::path>& sources, std::ostream& errors) {
    bool allBaked = true;
    for (const auto& source : sources) {
        const auto text = engine::ReadTextFile(source);
        if (!text) {
            errors << source.string() << ": the file cannot be read\n";
            allBaked = false;
            continue;
        }
        const BakeResult result = TrackBaker::Bake(*text);
        if (!result.level) {
            errors << source.string() << ": " << result.reason << "\n";
            allBaked = false;
            continue;
        }
        const std::filesystem::path baked = LevelTemplates::BakedPath(source);
        if (!platform::TextFiles::WriteAtomically(baked, result.level->Write())) {
            errors << baked.string() << ": the file cannot be written\n";
            allBaked = false;
        }
    }
    return allBaked;
}

}  // namespace race
