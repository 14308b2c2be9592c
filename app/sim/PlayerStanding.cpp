/*
 * Takes a snapshot of the saved player's level, wallet and garage and prints it as one line of
 * text. Read looks up the finance and game play assets afresh and copies plain values out, so a
 * standing does not follow later changes. What cannot be found keeps its default and is no error.
 */
#include "app/sim/PlayerStanding.h"

#include <fmt/format.h>

#include "engine/core/AssetDatabase.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Finance/FinanceElementData.h"
#include "state/Finance/FinanceType.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/VehicleArchivedData.h"

namespace app::sim {

PlayerStanding PlayerStanding::Read() {
    PlayerStanding standing;
    if (const auto* wallet = engine::AssetDatabase::FindFirst<state::FinanceDataSO>()) {
        // A currency without an element gets no entry at all, while one with a zero balance is
        // listed as 0.
        for (const state::FinanceType type :
             {state::FinanceType::Cash, state::FinanceType::Nitro, state::FinanceType::Shield})
            if (const state::FinanceElementData* element = wallet->GetFinanceElement(type))
                standing.wallet[std::string(state::kFinanceTypeNames.NameOf(type))] =
                    element->Value().Value();
    }
    const auto* gamePlay = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
    if (!gamePlay) return standing;
    standing.level = gamePlay->CurrentLevel();
    if (const state::VehicleArchivedData* garage = gamePlay->Vehicle()) {
        standing.car = garage->currentBody();
        standing.cars = garage->unlockedBody() ? garage->unlockedBody()->size() : 0;
        standing.upgrades = garage->upgradeDatas() ? garage->upgradeDatas()->size() : 0;
    }
    return standing;
}

std::string PlayerStanding::Text() const {
    std::string text = fmt::format("level={}", level);
    // The map runs in key order, so equal wallets print the same text.
    for (const auto& [currency, balance] : wallet) text += fmt::format(" {}={}", currency, balance);
    return text + fmt::format(" car={} cars={} upgrades={}", car.empty() ? "none" : car, cars, upgrades);
}

}  // namespace app::sim
