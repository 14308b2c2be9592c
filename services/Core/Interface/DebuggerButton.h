#pragma once

#include <functional>
#include <string>

namespace Morvik {

// An action button of a debug category; a button without an action does nothing.
struct DebuggerButton {
    DebuggerButton() = default;
    DebuggerButton(std::string name, std::function<void()> action)
        : Name(std::move(name)), Action(std::move(action)) {}

    std::string Name;              // the label
    std::function<void()> Action;  // run on click, may be empty
};

}  // namespace Morvik
