/*
 * Maps layer names to numbers and masks through one table shared by the whole process. Lookups
 * scan the 32 slots in order, so the lowest layer wins when two share a name.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// Built on the first call, so other static initialisers can already use it. Slots not set here
// stay empty.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// Also true for negative numbers, so callers check the range first.
bool IsBuiltin(int32_t layer) {
    return layer <= 2 || layer == 4 || layer == 5;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can be shifted in; "Default" and "Water" give 1 | 16 = 17.
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int32_t layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int32_t>(mask);
}

bool LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount || IsBuiltin(layer)) {
        Debug::LogError("LayerMask: only layers 3 and 6 to 31 can be named.");
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}

}  // namespace engine
