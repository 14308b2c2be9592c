/*
 * Extends the player's car rig with a wallet, a difficulty asset and a mode registry, and hands
 * them to the nitro and shield modules. Tests set a balance, play some seconds and then read back
 * the balance and whether the race was marked as boosted.
 */
#pragma once

#include "engine/core/AssetDatabase.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/support/PlayerCarRig.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/PlayerData/PlayerDataSO.h"

// The player's car with both boost modules bound to a loaded wallet, the difficulty asset and the mode
// registry.
class BoostModulesRig : public PlayerCarRig {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the car parts that are wired below.
        PlayerCarRig::SetUp();
        wallet = engine::AssetDatabase::Create<state::FinanceDataSO>("FinanceDataSO");
        auto* save = engine::AssetDatabase::Create<state::PlayerDataSO>("PlayerDataSO");
        save->m_Path = "player_data";
        // The wallet is attached before LoadData, so that loading has it to work on.
        save->m_FinanceData = wallet;
        save->LoadData();
        difficulty = engine::AssetDatabase::Create<race::LevelDifficultySO>("LevelDifficulty");
        modes = engine::AssetDatabase::Create<race::GamePlayModeManagerSO>("GamePlayModes");
        // All three share one wallet, so what either module spends shows in Balance.
        nitro->m_FinanceData = shield->m_FinanceData = player->m_FinanceData = wallet;
        nitro->m_LevelDifficulty = shield->m_LevelDifficulty = difficulty;
        shield->gameMode = modes;
        // The level record is static and outlives a test; without this reset an earlier boost
        // could make Boosted() true.
        Kestrun::Tracking::GAME_PLAY::LevelRecord().isUserBooster = false;
    }

    void SetBalance(state::FinanceType type, int32_t amount) const {
        wallet->GetFinanceElement(type)->SetValue(state::SafeInt(amount));
    }
    int32_t Balance(state::FinanceType type) const { return wallet->GetFinanceElement(type)->Value().Value(); }
    // The race was marked as boosted, for the analytics and the difficulty.
    bool Boosted() const {
        // Both marks must be set; one alone does not count.
        return Kestrun::Tracking::GAME_PLAY::LevelRecord().isUserBooster && difficulty->m_UseBooster;
    }
    // Assumes 50 frames per second and rounds to the nearest frame: 0.25 s gives 12.5, which
    // becomes 13.
    static void Play(float seconds) { Frames(static_cast<int>(seconds * 50.0f + 0.5f)); }

    state::FinanceDataSO* wallet = nullptr;
    race::LevelDifficultySO* difficulty = nullptr;
    race::GamePlayModeManagerSO* modes = nullptr;
};
