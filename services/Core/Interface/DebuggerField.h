#pragma once

#include <string>

namespace Morvik {

// A read-out row of a debug category.
struct DebuggerField {
    DebuggerField() = default;
    DebuggerField(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}

    std::string Name;   // the title
    std::string Value;  // the shown value
};

}  // namespace Morvik
