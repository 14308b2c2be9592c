#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class Text;
}

namespace core {

// Writes integers into texts through one shared buffer, without building strings (per-frame read-outs).
// Main thread only.
class IntegerText {
public:
    static void SetText(engine::Text* text, int32_t number);
    static void SetText(engine::Text* text, int32_t number, std::string_view prefix, std::string_view postfix);

private:
    static void SetInteger(int32_t number);
    static void AddStringToArray(std::string_view text);
    static void ReverseArray();
    static void Flush(engine::Text* text);

    static constexpr size_t kCapacity = 12;
    static inline std::array<char, kCapacity> s_Array{};   // digits being written
    static inline size_t s_CharIndex = 0;                  // characters written so far
};

}  // namespace core
