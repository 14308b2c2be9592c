#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Shader names and property ids. An id stands for a property name for the life of the process.
class Shader {
public:
    // The same id for the same name every time; distinct names get distinct ids.
    static int32_t PropertyToID(std::string_view name);
    // The name behind an id, or empty for an unknown id.
    static const std::string& PropertyName(int32_t id);
};

}  // namespace engine
