#pragma once

#include <cstdint>
#include <string>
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

    static constexpr size_t kMaxNumberLength = 11;  // "-2147483648"
    // Characters being written, empty between calls; it grows only for a longer prefix and postfix than
    // before, so repeated writes allocate nothing.
    static inline std::string s_Array;
};

}  // namespace core
