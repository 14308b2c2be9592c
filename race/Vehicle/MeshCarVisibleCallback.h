#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace race {

class VehicleBody;

// On a body's level-of-detail mesh: tells the body when that mesh comes into or goes out of view.
class MeshCarVisibleCallback : public engine::Component {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    int32_t m_LevelDetail = 0;               // 0 to 2
    engine::Ref<VehicleBody> m_VehicleBody;  // the body it belongs to
};

}  // namespace race
