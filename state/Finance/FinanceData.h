#pragma once

#include <memory>

#include "platform/json/JsonRecord.h"
#include "state/Finance/FinanceElementData.h"

namespace state {

// The wallet part of the player save: one element per currency, absent until the wallet creates it.
class FinanceData {
public:
    using Element = std::shared_ptr<FinanceElementData>;

    const Element& Cash() const { return cash; }
    void SetCash(Element value) { cash = std::move(value); }
    const Element& Nitro() const { return nitro; }
    void SetNitro(Element value) { nitro = std::move(value); }
    const Element& Shield() const { return shield; }
    void SetShield(Element value) { shield = std::move(value); }

    static const platform::JsonRecord<FinanceData>& JsonMembers();

private:
    Element cash;    // FinanceType::Cash
    Element nitro;   // FinanceType::Nitro
    Element shield;  // FinanceType::Shield
};

}  // namespace state
