#pragma once

#include <string_view>

#include "engine/core/Hook.h"

namespace state {

// The shared toast as game state needs it; the menus install it when the toast exists.
class ISimpleNotification {
public:
    virtual ~ISimpleNotification() = default;
    // Shows the text at the toast's default point, risen `offset` canvas units above it.
    virtual void Show(std::string_view message, float offset) = 0;
};

using SimpleNotificationHook = engine::Hook<ISimpleNotification>;

}  // namespace state
