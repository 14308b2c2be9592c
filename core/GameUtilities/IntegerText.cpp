#include "core/GameUtilities/IntegerText.h"

#include <algorithm>
#include <span>

#include "engine/ui/Text.h"

namespace core {

void IntegerText::SetText(engine::Text* text, int32_t number) {
    SetInteger(number);
    ReverseArray();
    Flush(text);
}

void IntegerText::SetText(engine::Text* text, int32_t number, std::string_view prefix, std::string_view postfix) {
    AddStringToArray(postfix);
    SetInteger(number);
    AddStringToArray(prefix);
    ReverseArray();
    Flush(text);
}

void IntegerText::SetInteger(int32_t number) {
    if (number == 0) {
        if (s_CharIndex < kCapacity) s_Array[s_CharIndex++] = '0';
        return;
    }
    // Widened so the smallest value has an absolute value.
    int64_t value = number;
    const bool negative = value < 0;
    if (negative) value = -value;
    while (value > 0 && s_CharIndex < kCapacity) {
        s_Array[s_CharIndex++] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    if (negative && s_CharIndex < kCapacity) s_Array[s_CharIndex++] = '-';
}

void IntegerText::AddStringToArray(std::string_view text) {
    for (auto it = text.rbegin(); it != text.rend() && s_CharIndex < kCapacity; ++it) s_Array[s_CharIndex++] = *it;
}

void IntegerText::ReverseArray() { std::reverse(s_Array.begin(), s_Array.begin() + static_cast<long>(s_CharIndex)); }

void IntegerText::Flush(engine::Text* text) {
    if (text) text->SetText(std::span<const char>(s_Array.data(), s_CharIndex), 0, static_cast<int>(s_CharIndex));
    s_CharIndex = 0;
}

}  // namespace core
