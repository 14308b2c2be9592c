/*
 * Loads, shares and releases the logic objects of the race modes and tracks which mode is current.
 * ChangeToMode only records the choice; the next LoadLogic acts on it by releasing other modes'
 * instances and answering with the current one, at once or after an asynchronous instantiation.
 * Requests wait in the entry until OnGenerated answers them in order. A mode that fails to load
 * gives way to the default, whose instance Release leaves alone.
 */
#include "race/GameMode/GamePlayModeManagerSO.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"
#include "race/GameMode/BaseGamePlayLogic.h"

namespace race {
namespace {

struct CurrentGameMode {
    GamePlayMode mode = GamePlayMode::Normal;  // not saved: every launch starts in Normal
};

GamePlayMode& Current() {
    return engine::ResettableState<CurrentGameMode>().mode;
}

std::string_view NameOf(GamePlayMode mode) {
    return kGamePlayModeNames.NameOf(mode);
}

}  // namespace

GamePlayMode GamePlayModeManagerSO::currentMode() {
    return Current();
}

void GamePlayModeManagerSO::OnEnable() {
    defaultIndex = 0;
    // With several default entries the highest index wins: of defaults at 1 and 3, 3 is taken.
    // With none, 0 stays, and HasDefaultEntry covers the empty list.
    for (size_t i = inGameMode.size(); i-- > 0;) {
        if (inGameMode[i].isDefault) {
            defaultIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

bool GamePlayModeManagerSO::HasDefaultEntry() const {
    return defaultIndex >= 0 && static_cast<size_t>(defaultIndex) < inGameMode.size();
}

GamePlayMode GamePlayModeManagerSO::DefaultMode() const {
    return HasDefaultEntry() ? inGameMode[static_cast<size_t>(defaultIndex)].mode : GamePlayMode::Normal;
}

BaseGamePlayLogic* GamePlayModeManagerSO::Instance(const GamePlayLogicData& entry) {
    return entry.isCreated ? entry.instance.Get() : nullptr;
}

void GamePlayModeManagerSO::LoadLogic(OnLogicLoadCompleted onCompleted) {
    bool matched = false;
    for (size_t i = inGameMode.size(); i-- > 0;) {
        GamePlayLogicData& entry = inGameMode[i];
        if (entry.mode != Current()) {
            Release(entry);
            continue;
        }
        matched = true;
        if (BaseGamePlayLogic* logic = Instance(entry)) {
            // The exchange empties the callback, so it is answered once even when two entries
            // serve the current mode.
            if (onCompleted) std::exchange(onCompleted, nullptr)(logic, false);
        } else {
            Generate(i, std::exchange(onCompleted, nullptr));
        }
    }
    // No entry serves the current mode: the default logic is loaded, while the current mode stays
    // as set.
    if (!matched) LoadDefaultLogic(std::move(onCompleted));
}

void GamePlayModeManagerSO::LoadDefaultLogic(OnLogicLoadCompleted onCompleted) {
    if (!HasDefaultEntry()) {
        engine::Debug::LogError("The game mode registry has no modes: no logic to load.", this);
        if (onCompleted) onCompleted(nullptr, false);
        return;
    }
    if (BaseGamePlayLogic* logic = Instance(inGameMode[static_cast<size_t>(defaultIndex)])) {
        if (onCompleted) onCompleted(logic, false);
        return;
    }
    Generate(static_cast<size_t>(defaultIndex), std::move(onCompleted));
}

void GamePlayModeManagerSO::Generate(size_t index, OnLogicLoadCompleted onCompleted) {
    GamePlayLogicData& entry = inGameMode[index];
    // A non-empty waiting list marks an instantiation in flight, which is why empty callbacks are
    // queued too. Two calls in a row thus start one instantiation and leave two answers due.
    const bool inFlight = !entry.waiting.empty();
    entry.waiting.push_back(std::move(onCompleted));
    if (inFlight) return;
    // The registry may be gone by completion, so the callback holds a reference it can check, and
    // an index rather than the entry's address.
    entry.reference.InstantiateAsync().Completed(
        [self = engine::Ref<GamePlayModeManagerSO>(this), index](const auto& handle) {
            if (GamePlayModeManagerSO* registry = self.Get()) registry->OnGenerated(index, handle);
        });
}

void GamePlayModeManagerSO::OnGenerated(size_t index,
                                        const engine::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (index >= inGameMode.size()) return;
    GamePlayLogicData& entry = inGameMode[index];
    // Emptied before any answer goes out, so a callback that asks again does not join the finished
    // load.
    std::vector<OnLogicLoadCompleted> waiting = std::exchange(entry.waiting, {});
    engine::GameObject* root =
        handle.Status() == engine::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
    BaseGamePlayLogic* logic = root ? root->GetComponent<BaseGamePlayLogic>() : nullptr;
    if (logic) {
        entry.instance = logic;
        entry.isCreated = true;
        bool isCreate = true;
        for (OnLogicLoadCompleted& callback : waiting) {
            // Only the first non-empty callback is told that this load created the logic: three
            // callers get true, false, false.
            if (callback) callback(logic, std::exchange(isCreate, false));
        }
        return;
    }
    // Read before the handle is released below.
    const std::string reason = root ? "its template has no mode logic" : handle.OperationException();
    if (root) {
        engine::AssetReference::ReleaseInstance(root);
    } else {
        engine::Addressables::Release(handle);
    }
    if (!entry.isDefault) {
        engine::Debug::LogError(fmt::format("Could not load the {} logic ({}); loading the default mode.",
                                            NameOf(entry.mode), reason),
                                this);
        // The mode changes first, so that callers see the default as current when they are
        // answered.
        ChangeToDefaultMode();
        for (OnLogicLoadCompleted& callback : waiting) LoadDefaultLogic(std::move(callback));
        return;
    }
    engine::Debug::LogError(
        fmt::format("Could not load the default {} logic ({}): no mode logic.", NameOf(entry.mode), reason),
        this);
    // Nothing is left to fall back on, so the callers get a null logic instead of another attempt.
    for (OnLogicLoadCompleted& callback : waiting) {
        if (callback) callback(nullptr, false);
    }
}

void GamePlayModeManagerSO::Release(GamePlayLogicData& entry) {
    if (!entry.isCreated || entry.isDefault) return;
    engine::Debug::Log(fmt::format("<color=green>{0}:</color> {1}", "Game Mode",
                                   fmt::format("Release Instance {0}", NameOf(entry.mode))),
                       this);
    // The object may already be destroyed; the entry is cleared either way.
    if (BaseGamePlayLogic* logic = entry.instance.Get())
        engine::AssetReference::ReleaseInstance(logic->gameObject());
    entry.isCreated = false;
    entry.instance = nullptr;
}

void GamePlayModeManagerSO::ChangeToMode(GamePlayMode mode) {
    Current() = mode;
}

void GamePlayModeManagerSO::ChangeToDefaultMode() {
    Current() = DefaultMode();
}

bool GamePlayModeManagerSO::IsDefaultMode() const {
    return DefaultMode() == Current();
}

BaseGamePlayLogic* GamePlayModeManagerSO::GetCurrentLogic() const {
    // Modes are not compared: any created instance counts, and with instances at 0 and 2 the one
    // at 2 is returned.
    for (size_t i = inGameMode.size(); i-- > 0;) {
        if (BaseGamePlayLogic* logic = Instance(inGameMode[i])) return logic;
    }
    return nullptr;
}

void GamePlayModeManagerSO::PlayDefaultBackgroundMusic() {
    if (HasDefaultEntry()) inGameMode[static_cast<size_t>(defaultIndex)].backgroundMusic.PlayAudioCue();
}

void GamePlayModeManagerSO::NextBackgroundMusic() {
    // Goes through the whole list, so that another mode's playing track ends wherever its entry
    // stands.
    for (size_t i = inGameMode.size(); i-- > 0;) {
        core::AudioCueProperties& music = inGameMode[i].backgroundMusic;
        if (inGameMode[i].mode == Current()) {
            music.PlayAudioCue();
        } else if (music.IsPlaying()) {
            music.FinishAudioCue();
        }
    }
}

}  // namespace race
