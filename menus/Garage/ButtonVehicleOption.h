#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/Vehicle/BaseVehicleDataSO.h"

namespace state {
class IFinanceHandle;
class VehicleBodyDataSO;
}  // namespace state

namespace menus {

class ButtonVehicleOptionUIConfig;
class IButtonVehicleClick;

// One cell of the garage lists: an item's icon and name, whether it is owned, selected or locked, and
// the way to obtain it (a cash price, a count of adverts, or a pointer to where it is won).
class ButtonVehicleOption : public engine::Component {
public:
    using CurrentBody = std::function<state::VehicleBodyDataSO*()>;

    static constexpr engine::Color NORMAL_COLOR{13.0f / 255.0f, 51.0f / 255.0f, 96.0f / 255.0f,
                                                1.0f};  // unlit star

    void Initialization(IButtonVehicleClick* click, CurrentBody currentBody, state::IFinanceHandle* finance);
    void SetData(state::BaseVehicleDataSO* item, std::string_view name, float iconSize, bool localize);
    // Owned items first (-1000), hidden or empty cells last (1000), the rest by the item's rarity.
    int32_t Rarity() const;
    void UpdatePrice(int32_t level);
    void SetUnlocked();
    void SetSelected(bool selected);
    void UpgradeStar();
    void UpdateCellByType(bool isList, float width, float height);
    // Shown and owned.
    bool IsUnlock() const;
    // Shown and selected.
    bool IsSelected() const;
    bool IsSelected(const state::BaseVehicleDataSO* item) const { return vehicleData == item; }
    state::BaseVehicleDataSO* Data() const { return vehicleData; }
    engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

    // Bound to the cell and to its unlock button.
    void OnButtonClick();
    void UnlockButtonClick();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::RectTransform> rectTransform;
    ButtonVehicleOptionUIConfig* config = nullptr;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> listBg;  // list layout's background
    engine::Ref<core::LocalizedTextComponent> nameOption;
    engine::Ref<engine::GameObject> locked;     // below the item's player level
    engine::Ref<engine::GameObject> unlocked;   // owned and selected
    engine::Ref<engine::GameObject> nonSelect;  // owned and not selected
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Image> unlockButtonImage;
    engine::Ref<engine::Text> costText;                    // price with inline sprites
    engine::Ref<core::LocalizedTextComponent> unlockText;  // where the item is won, or its level
    engine::Ref<engine::RectTransform> carStar;            // the body stars' row
    engine::Ref<engine::Image> carStar2;
    engine::Ref<engine::Image> carStar3;

private:
    bool Owned() const;
    // Where the cell stands on the screen, as a fraction of it.
    engine::Vector2 ViewportPoint() const;
    void ShowStars(engine::Color unlit);
    void ShowAdsCount(int32_t watched);
    void SetCostText(std::string_view text, engine::SpriteAsset* sprites, engine::Sprite* buttonSprite);
    void SetUnlockEntry(std::string_view entry);

    CurrentBody currentBodyData;                      // the body ownership is tested against, or none
    state::BaseVehicleDataSO* vehicleData = nullptr;  // the item
    int32_t currentLevel = 0;                         // player level at the last price update
    IButtonVehicleClick* buttonVehicleClick = nullptr;
    state::IFinanceHandle* financeHandle = nullptr;
};

}  // namespace menus
