#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Seams/UiUpdateKey.h"

namespace state {

// Crediting cash on the reward path.
class IIncreaseCash {
public:
    virtual ~IIncreaseCash() = default;
    // The counter update keys of the credit, one place per counter; none when no counter asked.
    virtual std::optional<std::vector<core::UiUpdateKey>> IncreaseFinanceCash(int32_t amount,
                                                                              std::string_view placement,
                                                                              std::string_view group) = 0;
};

}  // namespace state
