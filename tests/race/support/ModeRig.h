/*
 * Supplies a mode registry and stand-alone logic templates that are tied together only by their
 * keys. MakeRegistry stores the keys without touching the catalog, so a test may register
 * CountedLogic through RegisterLogicTemplates or put other templates under the same keys.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "race/GameMode/BaseGamePlayLogic.h"
#include "race/GameMode/GamePlayModeManagerSO.h"

// A mode logic that only counts how many were made.
class CountedLogic : public race::BaseGamePlayLogic {
public:
    static inline int made = 0;  // instances created since the count was reset

    // Counts an instance when it wakes, so registering a template adds nothing.
    void Awake() override { ++made; }
    void Initialization(race::GamePlayManager*, race::CarActorManager*) override {}
    void CreateLevel(int, engine::Camera*, bool) override {}
    race::GameProgressData* StartRace() override { return nullptr; }
    void OnKestrunCompleted() override {}
    void HandleRankView() override {}
    void HandleGarageView() override {}
    std::string GetLogCompleted() override { return {}; }
    std::string GetLogDieFallOut() override { return {}; }
    std::string GetLogAdsDie() override { return {}; }
    // Reports no computer drivers and leaves the caller's list as it was.
    bool GetAI(std::vector<race::AIIntelligenceSO*>&) override { return false; }
};

// Keys of the three logic templates; each template's root is named after its key.
inline constexpr const char* kNormalLogic = "NormalLogic";
inline constexpr const char* kNitroLogic = "NitroLogic";
inline constexpr const char* kStreetLogic = "StreetLogic";

inline void RegisterLogicTemplates() {
    for (const char* key : {kNormalLogic, kNitroLogic, kStreetLogic}) {
        engine::Addressables::Catalog().AddTemplate(
            key, engine::Prefab{key, [](engine::GameObject& go) { go.AddComponent<CountedLogic>(); }});
    }
    // The counter is static and outlives a test, so registration also starts it again from zero.
    CountedLogic::made = 0;
}

// A registry of the three modes, entries in mode order, the default one flagged.
inline race::GamePlayModeManagerSO* MakeRegistry(
    race::GamePlayMode defaultMode = race::GamePlayMode::Normal) {
    auto registry = std::make_unique<race::GamePlayModeManagerSO>("GamePlayModeManager");
    const std::pair<race::GamePlayMode, const char*> modes[] = {
        {race::GamePlayMode::Normal, kNormalLogic},
        {race::GamePlayMode::NitroBoost, kNitroLogic},
        {race::GamePlayMode::StreetRacing, kStreetLogic}};
    for (const auto& [mode, key] : modes) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // entries.
        race::GamePlayLogicData& entry = registry->inGameMode.emplace_back();
        entry.mode = mode;
        entry.reference = engine::AssetReference(key);
        // With NitroBoost as the default the flags are false, true, false.
        entry.isDefault = mode == defaultMode;
    }
    // Taken before the move, since registry is null afterwards and the asset database holds the
    // object.
    race::GamePlayModeManagerSO* raw = registry.get();
    engine::AssetDatabase::Add(std::move(registry));
    // OnEnable has not been called by this function; a caller that needs it does so itself.
    return raw;
}
