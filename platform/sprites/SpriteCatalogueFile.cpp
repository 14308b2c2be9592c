/*
 * Turns JSON catalogues into sprite atlases and makes them and PNG textures loadable by name. Load
 * reads the whole document into plain entries and creates engine objects after that, so a bad file
 * adds no sprites to the asset database. RegisterFolder sets up loaders that read their file when
 * they run, and a sprite refers to its texture by name, so an atlas loads without decoding its
 * image.
 */
#include "platform/sprites/SpriteCatalogueFile.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "platform/json/SettingsFile.h"

namespace platform {
namespace {

constexpr const char* kOwner = "Sprite catalogue";

struct SpriteEntry {
    std::string name;     // the sprite's name
    std::string texture;  // the texture it is cut from
    engine::Rect rect;    // texture pixels
};

// What is wrong with the document, for the log; none when it reads.
using Problem = std::optional<std::string>;

// Returns the end of a sentence that ReadEntries begins, as in "sprite 'star''s rect has a
// negative size". The rect is assigned after all checks, so a problem leaves it unchanged. A width
// or height of zero is accepted.
Problem ReadRect(const Json& value, engine::Rect& rect) {
    if (!value.is_array() || value.size() != 4) return "is not a list of four numbers";
    float parts[4];
    for (size_t i = 0; i < 4; ++i)
        if (!JsonText::ReadValue(value[i], parts[i])) return "is not a list of four numbers";
    if (parts[2] < 0.0f || parts[3] < 0.0f) return "has a negative size";
    rect = engine::Rect(parts[0], parts[1], parts[2], parts[3]);
    return std::nullopt;
}

// Stops at the first problem. The entries read before it stay in the list, and Load drops them
// with the file.
Problem ReadEntries(const Json& root, std::vector<SpriteEntry>& entries) {
    const Json* sprites = JsonText::Member(root, "sprites");
    if (!sprites || !sprites->is_object()) return "'sprites' is not an object";
    for (const auto& [name, item] : sprites->items()) {
        const std::string what = "sprite '" + name + "'";
        SpriteEntry entry{.name = name, .texture = {}, .rect = {}};
        if (!item.is_object()) return what + " is not an object";
        if (!JsonText::Read(item, "texture", entry.texture)) return what + " has no texture";
        const Json* rect = JsonText::Member(item, "rect");
        if (!rect) return what + " has no rect";
        if (Problem problem = ReadRect(*rect, entry.rect)) return what + "'s rect " + *problem;
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<engine::SpriteAtlas> SpriteCatalogueFile::Load(const std::filesystem::path& file) {
    const std::optional<SettingsFile> document = SettingsFile::Load(file, kOwner);
    if (!document) return nullptr;
    std::vector<SpriteEntry> entries;
    // The document itself loaded, but one bad sprite rejects all of it, with a single log line.
    if (const Problem problem = ReadEntries(document->Root(), entries)) {
        document->Skip("the whole file (" + *problem + ")");
        return nullptr;
    }
    auto atlas = std::make_unique<engine::SpriteAtlas>();
    atlas->SetName(file.stem().string());
    // The document has passed by now, so creating sprites can begin.
    for (SpriteEntry& entry : entries) {
        auto* sprite = engine::AssetDatabase::Create<engine::Sprite>(entry.name, entry.rect);
        sprite->SetTextureName(std::move(entry.texture));
        atlas->Add(sprite);
    }
    return atlas;
}

bool SpriteCatalogueFile::RegisterFolder(const std::filesystem::path& folder) {
    const auto files = SettingsFile::FilesIn(folder, kOwner);
    // No result means that the folder could not be listed; a folder without catalogues gives an
    // empty list and goes on to the textures.
    if (!files) return false;
    // The path is captured by copy because the loader can run long after this loop has ended.
    for (const auto& file : *files)
        engine::Resources::RegisterLoader(file.stem().string(), [file] { return Load(file); });
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path file = entry.path();
        // The comparison is case-sensitive, so "flags.PNG" gets no loader.
        if (file.extension() != ".png") continue;
        engine::Resources::RegisterLoader(
            file.stem().string(), [file]() -> std::unique_ptr<engine::DataAsset> {
                std::unique_ptr<engine::Texture2D> texture = engine::ImageConversion::LoadPng(file);
                // Decoding happens in the loader, so a bad image is reported when it is asked for
                // and not at registration.
                if (!texture)
                    engine::Debug::LogError(std::string(kOwner) + ": cannot decode " + file.string());
                return texture;
            });
    }
    return true;
}

}  // namespace platform
