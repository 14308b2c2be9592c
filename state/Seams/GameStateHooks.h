#pragma once

#include "engine/core/Hook.h"

namespace state {

// The race director, while one exists: rebuilds the current level.
class IGamePlayManager {
public:
    virtual ~IGamePlayManager() = default;
    virtual void ResetLevel() = 0;
};
using GamePlayManagerHook = engine::Hook<IGamePlayManager>;

// The AI difficulty asset: restarts its AI set at the first one.
class ILevelDifficulty {
public:
    virtual ~ILevelDifficulty() = default;
    virtual void ResetNormalIndex() = 0;
};
using LevelDifficultyHook = engine::Hook<ILevelDifficulty>;

// The race participants of the scene.
class IRaceActors {
public:
    virtual ~IRaceActors() = default;
    // Every participant completes its race.
    virtual void RaceCompleteAll() = 0;
};
using RaceActorsHook = engine::Hook<IRaceActors>;

// The in-race HUD's two static visibility flags.
class IGamePlayView {
public:
    virtual ~IGamePlayView() = default;
    // Flips the show-all flag and applies it to the HUD when one exists.
    virtual void ToggleAllUI() = 0;
    // Flips the nitro-and-shield flag and applies it the same way.
    virtual void ToggleNitroShieldUI() = 0;
};
using GamePlayViewHook = engine::Hook<IGamePlayView>;

// The home screen, while it exists.
class IMainMenuManager {
public:
    virtual ~IMainMenuManager() = default;
    virtual void OnReFocus() = 0;
    // Shows or hides the views gated by the player's level.
    virtual void SetActiveView(bool active) = 0;
};
using MainMenuManagerHook = engine::Hook<IMainMenuManager>;

// The upgrade panel's count of openings with every stat at its maximum.
class IUpgradeOpenCounter {
public:
    virtual ~IUpgradeOpenCounter() = default;
    virtual void ResetCurrentOpenViewWithMaxOption() = 0;
};
using UpgradeOpenCounterHook = engine::Hook<IUpgradeOpenCounter>;

}  // namespace state
