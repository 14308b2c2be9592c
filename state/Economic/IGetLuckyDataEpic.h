#pragma once

#include <optional>
#include <string_view>

#include "state/Economic/LuckySpinItem.h"

namespace state {

// The lucky wheel's epic prize.
class IGetLuckyDataEpic {
public:
    virtual ~IGetLuckyDataEpic() = default;
    // A special colour still locked and other than the current prize's, or none.
    virtual std::optional<LuckySpinItem> GetEpicItem(std::string_view currentId) = 0;
};

}  // namespace state
