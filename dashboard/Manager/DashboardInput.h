#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"

namespace dashboard {

// One keyboard shortcut: the key runs the action while the bound object is active in the hierarchy.
struct DashboardInput {
    engine::Ref<engine::GameObject> bindObject;  // the item that owns the shortcut
    engine::KeyCode keyCode = engine::KeyCode::None;
    std::function<void()> action;  // may be empty

    // "{object}___{key}___{active}", for diagnostics.
    std::string ToString() const;
};

}  // namespace dashboard
