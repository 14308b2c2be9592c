#pragma once

#include <string>

namespace engine {

// A language the string tables are written in.
struct Locale {
    std::string code;  // identifier code: "en", "es", "pt-BR"
    std::string name;  // display name: "English"
    std::string groupSeparator = ",";  // between thousands in grouped numbers
};

}  // namespace engine
