#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The flag picker: every flag in a recycling list of rows of four, each flag with its selection mark,
// and a close button.
class SelectFlagTemplate {
public:
    static constexpr const char* kKey = "Flow/SelectFlagElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
