#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace core {

// Base of the self-contained tween components: Execute starts the animation now and returns its tween,
// so the caller can chain a completion callback or kill it.
class TweenAnimation : public engine::Component {
public:
    virtual engine::Tween Execute() = 0;
};

}  // namespace core
