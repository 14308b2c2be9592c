#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace core {

// A counter that reward flies can aim at; the one of a kind enabled last wins.
class RewardLocation : public engine::Component {
public:
    enum class LocationType { Cash = 0, Nitro = 1, Shield = 2 };

    // The location of the type enabled last, or none.
    static RewardLocation* GetLocation(LocationType type);
    // A fly arrived: the graphic shakes and the effect is spawned.
    void OnAnimationComplete();

    LocationType m_Type = LocationType::Cash;  // which counter this is
    engine::Ref<engine::Transform> m_Graphic;  // shakes on arrival
    engine::Prefab m_Effect;                   // spawned on arrival, optional

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Enabled locations by type, in enabling order.
    static std::map<LocationType, std::vector<RewardLocation*>>& Location();
};

}  // namespace core
