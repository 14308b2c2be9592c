#pragma once

#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"

namespace dashboard {

// A menu that exists from the start: its tab, its group layout and where that layout goes.
struct StaticContent {
    std::string name;
    engine::Prefab menuTemplate;                   // builds a tab
    engine::Prefab layoutTemplate;                 // builds a group layout
    engine::Ref<engine::Transform> containerLayout;  // parent of the layout
    engine::KeyCode keyCode = engine::KeyCode::None;  // the tab's shortcut
};

// A template of one element kind.
struct ElementTemplate {
    std::type_index kind;  // the element class the template carries
    engine::Prefab prefab;

    template <class T>
    static ElementTemplate Of(engine::Prefab prefab) {
        return {std::type_index(typeid(T)), std::move(prefab)};
    }
};

}  // namespace dashboard
