#pragma once

#include "engine/core/EnumNames.h"

namespace Travion {

// What a release does with an element.
enum class ElementReleaseMode {
    RELEASE_ON_CLOSE = 0,                   // unload the scene, or destroy the instance
    RELEASE_ON_CLOSE_INCLUDE_CALLBACK = 1,  // as above, then drop the class's event object
    NONE_RELEASE = 2,                       // only hide the instance, kept for the next add
};

inline constexpr engine::EnumNames<ElementReleaseMode, 3> kElementReleaseModeNames(
    {"RELEASE_ON_CLOSE", "RELEASE_ON_CLOSE_INCLUDE_CALLBACK", "NONE_RELEASE"});

}  // namespace Travion
