#pragma once

#include "core/GameUtilities/ResidentDataAsset.h"

namespace engine {
class Object;
}

namespace core {

// A data asset that pools UI animations; it stays loaded once enabled, so its pool outlives the screens.
class UserInterfaceAnimationChannel : public ResidentDataAsset {
public:
    using ResidentDataAsset::ResidentDataAsset;
    // Forgets a pooled animation (one destroyed with its screen).
    virtual void Release(engine::Object* animation) = 0;
};

}  // namespace core
