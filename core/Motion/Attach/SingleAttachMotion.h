#pragma once

#include "core/Motion/Attach/BaseAttachMotion.h"
#include "engine/core/Transform.h"

namespace core {

// Flies one member.
class SingleAttachMotion : public BaseAttachMotion {
public:
    void Update() override;

    engine::Ref<engine::Transform> member;  // the flying object

protected:
    void OnPlay() override;

private:
    bool m_HasAnimation = false;  // an attach animation was set at Play
};

}  // namespace core
