#pragma once

#include "platform/json/JsonRecord.h"
#include "state/Finance/FinanceType.h"
#include "state/SafeValue/SafeInt.h"

namespace state {

// One currency of the wallet.
class FinanceElementData {
public:
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }
    FinanceType Type() const { return type; }
    void SetType(FinanceType value) { type = value; }
    const SafeInt& Value() const { return value; }
    void SetValue(SafeInt newValue) { value = newValue; }

    static const platform::JsonRecord<FinanceElementData>& JsonMembers();

private:
    bool isInitialized = false;         // set when the wallet has checked the element
    FinanceType type = FinanceType::Cash;  // the currency
    SafeInt value;                      // the amount, masked
};

}  // namespace state
