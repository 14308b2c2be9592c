/*
 * Sets a background image to suit the current race mode each time the component is enabled. Awake
 * fetches the image; OnEnable then compares the mode with the one shown and does nothing when they
 * match. The Normal picture is set on the spot, while the others go through an asset load whose
 * callback checks the mode again before it touches the image.
 */
#include "race/GameMode/LoadingBackgroundByMode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "race/GameMode/GamePlayModeManagerSO.h"

namespace race {

void LoadingBackgroundByMode::Awake() {
    _backgroundImage = GetComponent<engine::Image>();
}

void LoadingBackgroundByMode::OnEnable() {
    const GamePlayMode mode = GamePlayModeManagerSO::currentMode();
    if (mode == _currentBackgroundMode) return;
    // Stored before the load starts, because the load's callback compares against it.
    _currentBackgroundMode = mode;
    switch (mode) {
        case GamePlayMode::NitroBoost:
            ShowLoaded(_backgroundNitro, mode);
            break;
        case GamePlayMode::StreetRacing:
            ShowLoaded(_backgroundStreetRacing, mode);
            break;
        case GamePlayMode::Normal:
            if (engine::Image* image = _backgroundImage.Get()) image->SetSprite(_defaultBackground.Get());
            if (engine::GameObject* logo = _logoText.Get()) logo->SetActive(false);
            break;
    }
}

// A picture loaded before is taken from its held load; one that arrives after the mode changed again is
// not shown.
void LoadingBackgroundByMode::ShowLoaded(engine::AssetReference& reference, GamePlayMode mode) {
    const auto load = reference.IsValid()
                          ? engine::AsyncOperationHandle<engine::Sprite*>(reference.OperationHandle().State())
                          : reference.LoadAssetAsync<engine::Sprite>();
    // The reference is a member of this component, so the callback may use it only while self is
    // still alive.
    load.Completed([self = engine::Ref<LoadingBackgroundByMode>(this), &reference, mode](const auto& handle) {
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
            if (self) reference.ReleaseAsset();
            return;
        }
        LoadingBackgroundByMode* background = self.Get();
        if (!background || background->_currentBackgroundMode != mode) return;
        if (engine::Image* image = background->_backgroundImage.Get()) image->SetSprite(handle.Result());
        if (engine::GameObject* logo = background->_logoText.Get()) logo->SetActive(true);
    });
}

}  // namespace race
