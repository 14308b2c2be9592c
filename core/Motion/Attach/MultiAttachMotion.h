#pragma once

#include <vector>
#include "core/Motion/Attach/BaseAttachMotion.h"
#include "engine/core/Transform.h"

namespace core {

// Flies the first activeCount members with a stagger of m_DelayTime progress between two members.
class MultiAttachMotion : public BaseAttachMotion {
public:
    void Update() override;

    std::vector<engine::Ref<engine::Transform>> member;  // the flying objects
    int activeCount = 0;                                 // how many of them fly
    float m_DelayTime = 0.0f;                            // progress between two members' starts
    engine::Event<> OnFlyTarget;                         // raised when the first member arrives

protected:
    void OnPlay() override;

private:
    int FlyingCount() const;

    bool m_HasAnimation = false;  // an attach animation was set at Play
    bool m_FlyTarget = false;     // OnFlyTarget has fired in this flight
};

}  // namespace core
