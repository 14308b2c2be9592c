/*
 * Fills named placeholders in one pass from left to right; inserted values are not scanned again,
 * so braces inside them stay literal.
 */
#include "engine/localization/LocalizedVariables.h"

namespace engine {

std::string FormatLocalized(std::string_view text, const LocalizedVariables& variables) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        // Stops at either brace: in "{a{b}" it finds the second "{", so "{a" is copied and "{b}"
        // is looked up.
        const size_t close = text.find_first_of("{}", open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        if (text[close] == '{') {  // "{" without its "}": literal up to the next one
            out.append(text.substr(open, close - open));
            pos = close;
            continue;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        auto it = variables.find(name);
        if (it != variables.end()) {
            out.append(it->second);
        } else {
            out.append(text.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    // Copies what follows the last placeholder, including a "{" that never closes.
    out.append(text.substr(pos));
    return out;
}

}  // namespace engine
