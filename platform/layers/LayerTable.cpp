/*
 * Feeds a JSON document into the engine's layer names and collision matrix. Load and Apply differ
 * only in where the text comes from; both end in ApplyTable. Layers are named before the pairs are
 * looked up, so a pair can use a name that the same document defines. A bad entry costs only
 * itself: the result is false only when the document as a whole cannot be used.
 */
#include "platform/layers/LayerTable.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "platform/json/SettingsFile.h"

namespace platform {
namespace {

constexpr const char* kOwner = "Layer table";

// A value that is not a string gives -1, so the caller's single test for negatives covers it as
// well.
int32_t LayerNamed(const Json& name) {
    return name.is_string() ? engine::LayerMask::NameToLayer(name.get<std::string>()) : -1;
}

void ApplyTable(const SettingsFile& table) {
    if (const Json* layers = table.Object(table.Root(), "layers")) {
        for (const auto& [name, layer] : layers->items()) {
            if (!layer.is_number_integer()) {
                table.Skip("layer '" + name + "' has no number");
                continue;
            }
            engine::LayerMask::SetLayerName(layer.get<int32_t>(), name);
        }
    }
    if (const Json* pairs = table.Array(table.Root(), "ignore")) {
        for (const Json& pair : *pairs) {
            // The size is checked before indexing: ["Shield"] or a bare 3 leaves both layers at -1
            // and is skipped below.
            const bool isPair = pair.is_array() && pair.size() == 2;
            const int32_t a = isPair ? LayerNamed(pair[0]) : -1;
            const int32_t b = isPair ? LayerNamed(pair[1]) : -1;
            if (a < 0 || b < 0) {
                table.Skip("the ignored pair " + pair.dump() + " names no two layers");
                continue;
            }
            engine::Physics::IgnoreLayerCollision(a, b, true);
        }
    }
}

}  // namespace

bool LayerTable::Load(const std::filesystem::path& file) {
    const std::optional<SettingsFile> table = SettingsFile::Load(file, kOwner);
    if (table) ApplyTable(*table);
    return table.has_value();
}

bool LayerTable::Apply(std::string_view json, std::string source) {
    const std::optional<SettingsFile> table = SettingsFile::Parse(json, std::move(source), kOwner);
    if (table) ApplyTable(*table);
    return table.has_value();
}

}  // namespace platform
