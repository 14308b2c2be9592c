#pragma once

#include <cstdint>
#include <string_view>

#include "state/Finance/FinanceElementData.h"
#include "state/Finance/FinanceType.h"

namespace state {

// Spending from the wallet and reading its elements.
class IFinanceHandle {
public:
    virtual ~IFinanceHandle() = default;
    // False, with nothing changed, for a negative amount, a balance below it or a missing element.
    virtual bool DecreaseFinance(FinanceType type, int32_t amount, std::string_view placement,
                                 std::string_view group) = 0;
    // The element of the currency; none before the wallet is loaded or for another value.
    virtual FinanceElementData* GetFinanceElement(FinanceType type) const = 0;
};

}  // namespace state
