/*
 * Maps the wallet's three elements to JSON through their accessors; an element may be null until
 * FinanceDataSO fills it in during initialization.
 */
#include "state/Finance/FinanceData.h"

namespace state {

const platform::JsonRecord<FinanceData>& FinanceData::JsonMembers() {
    static const auto members = platform::JsonRecord<FinanceData>()
                                    .Property("Cash", &FinanceData::Cash, &FinanceData::SetCash)
                                    .Property("Nitro", &FinanceData::Nitro, &FinanceData::SetNitro)
                                    .Property("Shield", &FinanceData::Shield, &FinanceData::SetShield);
    return members;
}

}  // namespace state
