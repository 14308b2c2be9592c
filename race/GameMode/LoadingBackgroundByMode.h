#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "race/GameMode/GamePlayMode.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace race {

// The loading screen's background picture for the current race mode: the default picture without the logo
// in Normal, a loaded picture with the logo in the other modes. Each mode's picture is loaded once.
class LoadingBackgroundByMode : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::Sprite> _defaultBackground;  // the Normal mode's picture
    engine::Ref<engine::GameObject> _logoText;       // shown over the other modes' pictures
    engine::AssetReference _backgroundNitro;         // sprite of the NitroBoost mode
    engine::AssetReference _backgroundStreetRacing;  // sprite of the StreetRacing mode

private:
    void ShowLoaded(engine::AssetReference& reference, GamePlayMode mode);

    engine::Ref<engine::Image> _backgroundImage;                 // the image on this object
    GamePlayMode _currentBackgroundMode = GamePlayMode::Normal;  // the mode shown
};

}  // namespace race
