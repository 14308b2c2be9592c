#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Seams/UiUpdateKey.h"
#include "engine/core/Event.h"
#include "state/Finance/FinanceData.h"
#include "state/Finance/IFinanceHandle.h"
#include "state/Finance/IIncreaseCash.h"
#include "state/PlayerData/PlayerElementDataSO.h"

namespace dashboard {
class Dashboard_InputSelection;
}  // namespace dashboard

namespace state {

class PlayerVehicle;

// The wallet: the only place the three currencies change. Every change carries a placement and a group
// for analytics. Plain credits and debits raise OnFinanceDataChange; credits on the reward path hand
// out counter update keys instead.
class FinanceDataSO : public PlayerElementDataSO<FinanceData>, public IIncreaseCash, public IFinanceHandle {
public:
    using PlayerElementDataSO::PlayerElementDataSO;

    void OnObjectEnabled() override;
    void OnDisable() override;
    void Initialization(engine::Object* parent) override;

    FinanceElementData* GetFinanceElement(FinanceType type) const override;
    // False, with nothing changed, for a negative amount or a missing element. A sum past the int range
    // is clamped to its maximum and logged.
    bool IncreaseFinance(FinanceType type, int32_t amount, std::string_view placement, std::string_view group);
    // The credit without the change event: each counter subscribed to GetUIUpdateKey is asked, from the
    // last subscriber to the first, and its answer (none for another currency) kept at its own place.
    // None when no counter is subscribed or the credit was refused.
    std::optional<std::vector<core::UiUpdateKey>> IncreaseFinanceWithUiUpdateKey(FinanceType type, int32_t amount,
                                                                                  std::string_view placement,
                                                                                  std::string_view group);
    std::optional<std::vector<core::UiUpdateKey>> IncreaseFinanceCash(int32_t amount, std::string_view placement,
                                                                      std::string_view group) override;
    bool DecreaseFinance(FinanceType type, int32_t amount, std::string_view placement,
                         std::string_view group) override;
    // Application-stop hook: re-masks every set amount under a new key.
    void OnGamePending();
    // Sets up the developer input: a currency and a typed integer, credited as placement and group "debug".
    void AddFinance(dashboard::Dashboard_InputSelection* input);

    // (currency, new amount), after plain credits and debits.
    engine::Event<FinanceType, int32_t> OnFinanceDataChange;
    // (currency, old amount, new amount, answer): a counter writes its update key into the answer.
    engine::Event<FinanceType, int32_t, int32_t, core::UiUpdateKey&> GetUIUpdateKey;

    // ------------------------------------------------------------------ set in the asset
    bool enable_ReEncode = true;  // re-mask the amounts when the application stops
    PlayerVehicle* playerVehicle = nullptr;  // whose cached offer cars a cash debit clears

private:
    void InitData();
    static std::shared_ptr<FinanceElementData> CheckFinanceElement(std::shared_ptr<FinanceElementData> element,
                                                                   FinanceType type);
    // Adds the amount (clamped); the old and new amounts, or none when refused.
    std::optional<std::pair<int32_t, int32_t>> Credit(FinanceType type, int32_t amount, std::string_view placement,
                                                      std::string_view group);
};

}  // namespace state
