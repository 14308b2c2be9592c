/*
 * Binds the wallet to the player record and carries out its credits and debits. Initialization has
 * to run first, since changes are refused while the elements are missing. Both credit paths share
 * Credit, which stores and reports the sum; IncreaseFinance then raises the change event, while
 * the reward path collects update keys from the counters. Debits check the balance, store, report
 * and raise that same event. Amounts are re-masked at initialization and, if enabled, when the
 * application stops.
 */
#include "state/Finance/FinanceDataSO.h"

#include <limits>

#include <fmt/format.h>

#include "dashboard/Elements/Dashboard_InputSelection.h"
#include "engine/log/Debug.h"
#include "platform/text/NumberParse.h"
#include "services/KestrunTracking/BOOSTER.h"
#include "services/KestrunTracking/CASH.h"
#include "services/KestrunTracking/USER.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Manager/GameManager.h"

namespace state {
namespace {

constexpr FinanceType kCurrencies[] = {FinanceType::Cash, FinanceType::Nitro, FinanceType::Shield};

// Anything but Nitro gives "shield", so callers have to branch off Cash beforehand.
std::string_view BoosterName(FinanceType type) {
    return type == FinanceType::Nitro ? "nitro" : "shield";
}

}  // namespace

void FinanceDataSO::OnObjectEnabled() {
    PlayerElementDataSO::OnObjectEnabled();
    GameManager::RegisterApplicationStop(GameManager::Hook::Bind(this, &FinanceDataSO::OnGamePending));
}

void FinanceDataSO::OnDisable() {
    // The same object and method pair as in OnObjectEnabled identifies the hook to remove.
    GameManager::UnregisterApplicationStop(GameManager::Hook::Bind(this, &FinanceDataSO::OnGamePending));
}

void FinanceDataSO::Initialization(engine::Object* parent) {
    PlayerData* record = BindableRecord(parent);
    if (!record) return;
    data = record->FinanceData();
    if (!data) {
        data = std::make_shared<FinanceData>();
        // The record and this object share one wallet, so later changes made through data also
        // show in the record.
        record->SetFinanceData(data);
    }
    InitData();
    IsInitialized = true;
}

void FinanceDataSO::InitData() {
    data->SetCash(CheckFinanceElement(data->Cash(), FinanceType::Cash));
    data->SetNitro(CheckFinanceElement(data->Nitro(), FinanceType::Nitro));
    data->SetShield(CheckFinanceElement(data->Shield(), FinanceType::Shield));
}

// Returns a usable element: a null one is created, an initialized one keeps its amount under a
// renewed mask, and one with the flag unset starts at 0 whatever it held. The type is then set
// from the wallet slot, overriding a saved type that differs.
std::shared_ptr<FinanceElementData> FinanceDataSO::CheckFinanceElement(std::shared_ptr<FinanceElementData> element,
                                                                       FinanceType type) {
    if (!element) element = std::make_shared<FinanceElementData>();
    if (element->IsInitialized()) {
        SafeInt value = element->Value();
        element->SetValue(value.ReEncode());
    } else {
        element->SetIsInitialized(true);
        element->SetValue(SafeInt(0));
    }
    element->SetType(type);
    return element;
}

FinanceElementData* FinanceDataSO::GetFinanceElement(FinanceType type) const {
    if (!data) return nullptr;
    switch (type) {
        case FinanceType::Cash:
            return data->Cash().get();
        case FinanceType::Nitro:
            return data->Nitro().get();
        case FinanceType::Shield:
            return data->Shield().get();
    }
    return nullptr;
}

std::optional<std::pair<int32_t, int32_t>> FinanceDataSO::Credit(FinanceType type, int32_t amount,
                                                                 std::string_view placement,
                                                                 std::string_view group) {
    FinanceElementData* element = GetFinanceElement(type);
    if (amount < 0 || !element) return std::nullopt;
    const int32_t oldValue = element->Value();
    // Added in 64 bits because the int32 sum could overflow: 2147483600 + 100 gives 2147483700,
    // which is then cut to 2147483647.
    int64_t sum = int64_t{oldValue} + amount;
    if (sum > std::numeric_limits<int32_t>::max()) {
        engine::Debug::LogWarning(fmt::format("Credit of {} to {} clamped at {}", amount,
                                              kFinanceTypeNames.NameOf(type), std::numeric_limits<int32_t>::max()));
        sum = std::numeric_limits<int32_t>::max();
    }
    const auto newValue = static_cast<int32_t>(sum);
    element->SetValue(SafeInt(newValue));
    if (type == FinanceType::Cash) {
        Kestrun::Tracking::USER::PUSH::_HARD_CURRENCY_CURRENT(newValue);
        Kestrun::Tracking::CASH::_IN(amount, placement, group);
    } else {
        Kestrun::Tracking::BOOSTER::_IN(amount, BoosterName(type), placement);
    }
    return std::make_pair(oldValue, newValue);
}

bool FinanceDataSO::IncreaseFinance(FinanceType type, int32_t amount, std::string_view placement,
                                    std::string_view group) {
    const auto credited = Credit(type, amount, placement, group);
    if (!credited) return false;
    OnFinanceDataChange.Raise(type, credited->second);
    return true;
}

std::optional<std::vector<core::UiUpdateKey>> FinanceDataSO::IncreaseFinanceWithUiUpdateKey(
    FinanceType type, int32_t amount, std::string_view placement, std::string_view group) {
    const auto credited = Credit(type, amount, placement, group);
    // None does not prove a refusal: when no counter is subscribed, the credit has already been
    // stored and reported.
    if (!credited || GetUIUpdateKey.Empty()) return std::nullopt;
    const auto counters = GetUIUpdateKey.Listeners();
    std::vector<core::UiUpdateKey> keys(counters.size());
    // The index is tested before it is lowered, so three counters are visited as 2, 1, 0 and the
    // unsigned i needs no check for a negative value. Writing to keys[i] keeps the answers in
    // subscription order despite the reversed calls.
    for (size_t i = counters.size(); i-- > 0;) counters[i](type, credited->first, credited->second, keys[i]);
    return keys;
}

std::optional<std::vector<core::UiUpdateKey>> FinanceDataSO::IncreaseFinanceCash(int32_t amount,
                                                                                 std::string_view placement,
                                                                                 std::string_view group) {
    return IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, amount, placement, group);
}

bool FinanceDataSO::DecreaseFinance(FinanceType type, int32_t amount, std::string_view placement,
                                    std::string_view group) {
    FinanceElementData* element = GetFinanceElement(type);
    if (!element) return false;
    const int32_t balance = element->Value();
    // Spending the whole balance is allowed and leaves 0. Past this check the amount lies between
    // 0 and the balance, so the subtraction can neither go negative nor overflow.
    if (balance < amount || amount < 0) return false;
    const int32_t newValue = balance - amount;
    element->SetValue(SafeInt(newValue));
    if (type == FinanceType::Cash) {
        if (playerVehicle) {
            playerVehicle->ResetCacheOffer1Body();
            playerVehicle->ResetCacheOffer2Body();
        }
        Kestrun::Tracking::USER::PUSH::_HARD_CURRENCY_CURRENT(newValue);
        Kestrun::Tracking::CASH::_OUT(amount, placement, group);
    } else {
        Kestrun::Tracking::BOOSTER::_OUT(amount, BoosterName(type), placement);
    }
    // Raised after the new amount is stored, so a listener that reads the wallet finds the value
    // it was given.
    OnFinanceDataChange.Raise(type, newValue);
    return true;
}

void FinanceDataSO::OnGamePending() {
    if (!IsInitialized || !enable_ReEncode) return;
    for (FinanceType type : kCurrencies) {
        FinanceElementData* element = GetFinanceElement(type);
        // Elements without a set amount are skipped, as they have nothing to re-mask.
        if (!element || !element->IsInitialized() || !element->Value().IsInitialized()) continue;
        SafeInt value = element->Value();
        element->SetValue(value.ReEncode());
    }
}

void FinanceDataSO::AddFinance(dashboard::Dashboard_InputSelection* input) {
    if (!input) return;
    // The choices have to match kFinanceTypeNames, which turns the chosen text back into a
    // currency.
    input->SetSelection({"Cash", "Nitro", "Shield"});
    input->SetButtonName("Add");
    input->SetAction(
        [self = engine::Ref<FinanceDataSO>(this)](const std::string& choice, const std::string& text) {
            FinanceDataSO* asset = self.Get();
            const std::optional<int32_t> amount = platform::NumberParse::Int32(text);
            const std::optional<FinanceType> type = kFinanceTypeNames.Parse(choice);
            // Checked when the action runs, not when it is set up: a vanished asset or unreadable
            // text credits nothing, and IncreaseFinance refuses a negative number.
            if (asset && amount && type) asset->IncreaseFinance(*type, *amount, "debug", "debug");
        });
}

}  // namespace state
