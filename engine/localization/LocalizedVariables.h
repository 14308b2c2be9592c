#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named values put into a localised text in place of "{name}".
using LocalizedVariables = std::map<std::string, std::string, std::less<>>;

// Replaces every "{name}" with its variable; a name without a variable stays as written.
std::string FormatLocalized(std::string_view text, const LocalizedVariables& variables);

}  // namespace engine
