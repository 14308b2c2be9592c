#pragma once

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
class SpriteAsset;
}  // namespace engine

namespace state {
class ICurrentVehicleAdsCount;
}

namespace menus {

// The look shared by every garage item cell.
class ButtonVehicleOptionUIConfig : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    engine::Sprite* backgroundSpriteCurrent = nullptr;          // background of the selected cell
    engine::Sprite* backgroundSpriteNormal = nullptr;           // background of the others
    engine::Color nameColorInactive = engine::Color::white();   // name of an unselected cell
    engine::Sprite* buttonSpriteCash = nullptr;                 // unlock button of a cash item
    engine::Sprite* buttonSpriteAds = nullptr;                  // unlock button of an advert item
    engine::SpriteAsset* spriteAssetCash = nullptr;             // cost text's inline sprites: 0 = cash
    engine::SpriteAsset* spriteAssetAds = nullptr;              // cost text's inline sprites: 0 = advert
    engine::Color costColor = engine::Color::white();           // cost of a selected advert item
    engine::Color listColorInative = engine::Color::white();    // list background, unselected
    engine::Color listColorAtive = engine::Color::white();      // list background, selected
    engine::Color lockItem = engine::Color::white();            // icon tint of an item not owned
    state::ICurrentVehicleAdsCount* currentAdsCount = nullptr;  // adverts watched per item
};

}  // namespace menus
