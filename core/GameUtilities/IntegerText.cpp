/*
 * Builds prefix, number and postfix back to front in one shared buffer, reverses it once and
 * passes the characters to the text.
 */
#include "core/GameUtilities/IntegerText.h"

#include <algorithm>
#include <span>

#include "engine/ui/Text.h"

namespace core {

void IntegerText::SetText(engine::Text* text, int32_t number) {
    SetText(text, number, {}, {});
}

void IntegerText::SetText(engine::Text* text, int32_t number, std::string_view prefix, std::string_view postfix) {
    s_Array.reserve(prefix.size() + kMaxNumberLength + postfix.size());
    AddStringToArray(postfix);
    SetInteger(number);
    AddStringToArray(prefix);
    ReverseArray();
    Flush(text);
}

void IntegerText::SetInteger(int32_t number) {
    if (number == 0) {
        s_Array.push_back('0');
        return;
    }
    // Widened so the smallest value has an absolute value.
    int64_t value = number;
    const bool negative = value < 0;
    if (negative) value = -value;
    // Digits come out lowest first, which is why the parts are added in reverse: -42 with prefix
    // "x" and postfix "s" builds "s24-x", turned into "x-42s".
    for (; value > 0; value /= 10) s_Array.push_back(static_cast<char>('0' + value % 10));
    if (negative) s_Array.push_back('-');
}

void IntegerText::AddStringToArray(std::string_view text) {
    s_Array.append(text.rbegin(), text.rend());
}

void IntegerText::ReverseArray() {
    std::reverse(s_Array.begin(), s_Array.end());
}

void IntegerText::Flush(engine::Text* text) {
    if (text) text->SetText(std::span<const char>(s_Array), 0, static_cast<int>(s_Array.size()));
    // Cleared for a null text too, or the next number would be appended to this one; the capacity
    // stays for reuse.
    s_Array.clear();
}

}  // namespace core
