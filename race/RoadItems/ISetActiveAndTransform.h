#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace race {

// A pooled road pickup that the road item window places and shows.
class ISetActiveAndTransform {
public:
    virtual ~ISetActiveAndTransform() = default;
    virtual void SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) = 0;
    virtual void SetSceneObjectActive(bool active) = 0;
};

// Pooled pickups of one kind, oldest first.
using RoadItemPool = std::deque<engine::Ref<ISetActiveAndTransform>>;

}  // namespace race
