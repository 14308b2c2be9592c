#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The lucky wheel popup: a title, the wheel with its eight slots and dividers under a pointer, and a close
// button. It has no spin control.
class LuckyWheelPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupLuckyWheelElement";
    static constexpr const char* kAtlas = "LuckyWheel";
    static constexpr float kSpinSeconds = 5.0f;
    static constexpr int32_t kMinTurns = 4;  // whole extra turns, 4 to 6
    static constexpr int32_t kTurnsEnd = 7;

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
