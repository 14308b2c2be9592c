/*
 * Maps one currency element to JSON. The saved IsInitialized flag matters on loading: with it set
 * the wallet keeps the stored amount, without it the amount restarts at 0.
 */
#include "state/Finance/FinanceElementData.h"

namespace state {

const platform::JsonRecord<FinanceElementData>& FinanceElementData::JsonMembers() {
    static const auto members =
        platform::JsonRecord<FinanceElementData>()
            .Property("IsInitialized", &FinanceElementData::IsInitialized, &FinanceElementData::SetIsInitialized)
            .Property("Type", &FinanceElementData::Type, &FinanceElementData::SetType)
            .Property("Value", &FinanceElementData::Value, &FinanceElementData::SetValue);
    return members;
}

}  // namespace state
