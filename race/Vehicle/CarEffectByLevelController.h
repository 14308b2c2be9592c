#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace race {

// An effect object shown or hidden at one body level.
struct CarEffectData {
    int32_t level = 1;                         // body level
    engine::Ref<engine::Transform> transform;  // the effect object
    bool active = false;                       // shown at that level
    engine::Vector3 position;                  // local position when shown
};

// Shows a body's level-bound effects.
class CarEffectByLevelController : public engine::Component {
public:
    // Applies the entries of a level, the last first; an entry without a transform is skipped with a warning.
    void OnCarLevelChange(int32_t level);
    // The same, skipping entries without a transform quietly.
    void OnCarLevelChangeIsNull(int32_t level);

    std::vector<CarEffectData> data;  // the entries

private:
    void Apply(int32_t level, bool warnMissing);
};

}  // namespace race
