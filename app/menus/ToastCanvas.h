#pragma once

namespace engine {
class GameObject;
}

namespace app::menus {

// The toast's canvas in the manager scene, drawn above every screen.
class ToastCanvas {
public:
    static constexpr int kSortingOrder = 900;

    static engine::GameObject* Create();
};

}  // namespace app::menus
