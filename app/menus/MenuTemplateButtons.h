#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace core {
class UIButton;
}

namespace app::menus {

// Buttons of the popup templates: a flat button with a localised label, bound to an action.
class MenuTemplateButtons {
public:
    // An empty entry leaves the button without a label.
    static core::UIButton* Add(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 size, const std::string& entry, std::function<void()> action);

    // An action that calls the member while its object lives.
    template <class T, class M, class... P, class... A>
    static std::function<void()> Call(T& target, void (M::*member)(P...), A... args) {
        const engine::Ref<T> self(&target);
        return [self, member, args...] {
            if (T* live = self.Get()) (live->*member)(args...);
        };
    }
};

}  // namespace app::menus
