#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"
#include "race/GameMode/GamePlayLogicData.h"
#include "race/GameMode/GamePlayMode.h"

namespace race {

// The race modes: the current mode (one value for the process, Normal at every launch), one entry per
// mode, and the logic of the current mode, made from its template while the mode is in use.
class GamePlayModeManagerSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // Finds the default entry: the last one marked default, else the first.
    void OnEnable() override;

    static GamePlayMode currentMode();

    // Answers the current mode's logic, making it when needed, and releases the other modes' logics.
    // A mode whose logic fails to load falls back to the default mode (which becomes the current one).
    void LoadLogic(OnLogicLoadCompleted onCompleted);
    void LoadDefaultLogic(OnLogicLoadCompleted onCompleted);
    void ChangeToMode(GamePlayMode mode);
    void ChangeToDefaultMode();
    bool IsMode(GamePlayMode mode) const { return currentMode() == mode; }
    bool IsDefaultMode() const;
    // The logic of the last entry that has one, or none.
    BaseGamePlayLogic* GetCurrentLogic() const;
    void PlayDefaultBackgroundMusic();
    // Plays the current mode's music and ends the others' that still play.
    void NextBackgroundMusic();

    std::vector<GamePlayLogicData> inGameMode;  // one entry per mode
    int32_t defaultIndex = 0;                   // the default entry, found when enabled

private:
    bool HasDefaultEntry() const;
    // The default entry's mode; Normal without entries.
    GamePlayMode DefaultMode() const;
    // The entry's instance, still alive.
    static BaseGamePlayLogic* Instance(const GamePlayLogicData& entry);
    void Generate(size_t index, OnLogicLoadCompleted onCompleted);
    void OnGenerated(size_t index, const engine::AsyncOperationHandle<engine::GameObject*>& handle);
    void Release(GamePlayLogicData& entry);
};

}  // namespace race
