#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers as a bit mask, plus the table of layer names.
struct LayerMask {
    static constexpr int32_t kLayerCount = 32;

    int32_t value = 0;  // bit n set = layer n included

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t mask) : value(mask) {}    // NOLINT: converts like the mask it holds
    constexpr operator int32_t() const { return value; }  // NOLINT

    // The layer with this name, or -1.
    static int32_t NameToLayer(std::string_view name);
    // The name of a layer, empty when unnamed or out of range.
    static std::string LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a game layer (3 and 6 to 31); the built-in layers keep their names. Answers whether it was set.
    static bool SetLayerName(int32_t layer, std::string name);
};

}  // namespace engine
