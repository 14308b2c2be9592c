#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/SpriteAtlas.h"

namespace platform {

// Sprite catalogue files: one JSON object naming each sprite with the texture it is cut from and its
// rect in texture pixels (x, y, width, height):
//   { "sprites": { "<sprite name>": { "texture": "<texture name>", "rect": [0, 0, 64, 48] } } }
// A file reads whole or not at all: one with a part of another shape is logged once and gives none.
class SpriteCatalogueFile {
public:
    // An atlas of the file's sprites in file order; its sprites are added to the asset database.
    static std::unique_ptr<engine::SpriteAtlas> Load(const std::filesystem::path& file);
    // Registers a Resources loader for every *.json catalogue of the folder under the file's stem, so
    // Resources::Load<SpriteAtlas>("Flags") reads "Flags.json" on first use, and a loader for every *.png
    // texture under its stem (Resources::Load<Texture2D>("flags") decodes "flags.png"; one that does not
    // decode is logged and gives none). False when the folder cannot be read.
    static bool RegisterFolder(const std::filesystem::path& folder);
};

}  // namespace platform
