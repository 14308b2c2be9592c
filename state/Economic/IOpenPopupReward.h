#pragma once

#include <span>
#include <string_view>

#include "state/Economic/EconomicContent.h"

namespace state {

// Credits rewards and shows them on the reward screen.
class IOpenPopupReward {
public:
    virtual ~IOpenPopupReward() = default;
    virtual void OpenPopupReward(std::string_view placement, std::string_view group,
                                 std::span<const EconomicContent> rewards) = 0;
};

}  // namespace state
