#pragma once

#include "engine/core/Component.h"

namespace menus {

// Parts of the home screen refreshed together; a sub-view whose type shares a bit with the skip mask
// is left alone.
enum class HomeUpdate : int { Main = 1, BattlePass = 2 };

// A sub-view of the home screen that refreshes when the screen is shown or regains focus.
class HomeSubUI : public engine::Component {
public:
    HomeUpdate UpdateType = HomeUpdate::Main;

    virtual void PreUpdate() = 0;
};

}  // namespace menus
