/*
 * Reads layer names and ignored pairs from JSON and applies them to the layer name table and the
 * collision matrix. Apply first parses and collects both lists, refusing malformed entries, and
 * only then starts to name layers and ignore pairs. Load just supplies the text from a file, with
 * its path as the source in error messages.
 */
#include "engine/physics/LayerTable.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

bool Refuse(std::string_view source, std::string_view reason) {
    Debug::LogError("Layer table " + std::string(source) + ": " + std::string(reason));
    return false;
}

}  // namespace

bool LayerTable::Apply(std::string_view json, std::string_view source) {
    // With exceptions switched off, bad JSON yields a discarded value, which the object check
    // below turns away.
    const nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
    if (!table.is_object() || !table.contains("layers") || !table["layers"].is_object())
        return Refuse(source, "no \"layers\" object.");
    std::vector<std::pair<int32_t, std::string>> names;
    for (const auto& [name, layer] : table["layers"].items()) {
        if (!layer.is_number_integer()) return Refuse(source, "layer \"" + name + "\" has no number.");
        names.emplace_back(layer.get<int32_t>(), name);
    }
    // Looks in this table's own names first, because they are not registered yet: with "Road": 9,
    // "Road" resolves to 9 here. Other names, such as the built-in "Water", come from LayerMask.
    const auto find = [&](const nlohmann::json& name) -> int32_t {
        if (!name.is_string()) return -1;
        for (const auto& [layer, known] : names)
            if (known == name.get<std::string>()) return layer;
        return LayerMask::NameToLayer(name.get<std::string>());
    };
    std::vector<std::pair<int32_t, int32_t>> ignored;
    for (const auto& pair : table.value("ignore", nlohmann::json::array())) {
        // An entry that is not an array of two gets -1 and is refused like an unknown name.
        const int32_t a = pair.is_array() && pair.size() == 2 ? find(pair[0]) : -1;
        const int32_t b = pair.is_array() && pair.size() == 2 ? find(pair[1]) : -1;
        if (a < 0 || b < 0) return Refuse(source, "an ignored pair names an unknown layer: " + pair.dump());
        ignored.emplace_back(a, b);
    }
    for (auto& [layer, name] : names)
        if (!LayerMask::SetLayerName(layer, name))
            return Refuse(source, "layer \"" + name + "\" cannot be named.");
    for (const auto& [a, b] : ignored) Physics::IgnoreLayerCollision(a, b, true);
    return true;
}

bool LayerTable::Load(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    if (!text) return Refuse(file.string(), "the file cannot be read.");
    return Apply(*text, file.string());
}

}  // namespace engine
