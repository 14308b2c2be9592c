#pragma once

#include <cstdint>

namespace state {

// What the garage screen opens with.
struct GarageActiveData {
    enum class ViewType : int32_t {
        Garage = 0,           // the garage panel, from the home screen
        Upgrade = 1,          // the upgrade panel, switched to inside the garage
        UpgradeGamePlay = 2,  // the upgrade panel as an end-of-race step
        Reward = 3,           // the reveal of a pending reward item
    };
    enum class TutorialType : int32_t {
        None = 0,
        Wheel = 1,
        Color = 2,
    };

    ViewType viewType = ViewType::Garage;
    TutorialType tutorialType = TutorialType::None;
};

}  // namespace state
