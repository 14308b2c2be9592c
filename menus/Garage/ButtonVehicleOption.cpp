/*
 * Keeps one garage cell in step with its vehicle item and carries out its unlock tap.
 * Initialization supplies the click listener, the current-body getter and the wallet, and has to
 * come before SetData, which already asks for ownership. UpdatePrice then stores the player's
 * level, which SetSelected relies on for an item not yet owned. Ownership is asked of the item,
 * while IsUnlock and IsSelected read the state back from which child objects are active. An unlock
 * tap pays with cash or an advert here, or opens a popup for the gift, pass and VIP kinds.
 */
#include "menus/Garage/ButtonVehicleOption.h"

#include <string>
#include <utility>

#include "core/GameUtilities/ComponentUtilities.h"
#include "core/GameUtilities/GameConfig.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/ElementScripts/PopupBattlePassElement.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupPurchaseVipCarElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/ButtonVehicleOptionUIConfig.h"
#include "menus/Garage/IButtonVehicleClick.h"
#include "menus/Toast/SimpleNotification.h"
#include "state/Finance/IFinanceHandle.h"
#include "state/Garage/ICurrentVehicleAdsCount.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace menus {
namespace {

// Rarity() returns these in place of a real rarity. In ascending order owned items come first and
// empty cells last, as long as the items' own rarities lie between -1000 and 1000.
constexpr int32_t kOwnedRarity = -1000;
constexpr int32_t kEmptyRarity = 1000;
constexpr float kToastOffset = 5.0f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

// A star is lit from its own level upwards: at level 2 the second star is active and the third
// keeps the unlit colour.
engine::Color StarColor(int32_t level, int32_t needed, engine::Color unlit) {
    return level >= needed ? core::GameConfig::StarActiveColor : unlit;
}

// Watching 1 of 3 adverts gives "<sprite=0> 1/3"; the tag draws sprite 0 of the sprite asset that
// SetCostText assigns along with the text.
std::string AdsCountText(int32_t watched, int32_t cost) {
    return "<sprite=0> " + std::to_string(watched) + "/" + std::to_string(cost);
}

}  // namespace

// Where the "not enough money" toast appears. The conversion uses the enclosing canvas's event
// camera, or no camera when the cell is under no canvas.
engine::Vector2 ButtonVehicleOption::ViewportPoint() const {
    const auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToViewportPoint(canvas ? canvas->eventCamera() : nullptr,
                                                              transform()->position());
}

void ButtonVehicleOption::Initialization(IButtonVehicleClick* click, CurrentBody currentBody,
                                         state::IFinanceHandle* finance) {
    buttonVehicleClick = click;
    // Kept as a function and called on each ownership check, so a change of body is noticed
    // without initializing the cell again.
    currentBodyData = std::move(currentBody);
    financeHandle = finance;
}

// A cell without an item counts as not owned. Without a getter the item is asked with a null body.
bool ButtonVehicleOption::Owned() const {
    return vehicleData && vehicleData->IsUnlock(currentBodyData ? currentBodyData() : nullptr);
}

// Sets only the icon, the name and the unlock button; price, level lock and selection marks still
// show the previous item until UpdatePrice and SetSelected run.
void ButtonVehicleOption::SetData(state::BaseVehicleDataSO* item, std::string_view name, float iconSize,
                                  bool localize) {
    vehicleData = item;
    const bool owned = Owned();
    if (engine::Image* icon = iconImage.Get()) {
        icon->SetSprite(item ? item->graphic : nullptr);
        icon->SetColor(owned || !config ? engine::Color::white() : config->lockItem);
        // Has to follow SetSprite, because the size limit is applied to the picture now shown.
        core::ComponentUtilities::SetMaxSize(icon, iconSize);
    }
    SetShown(unlockButton, !owned);
    if (core::LocalizedTextComponent* label = nameOption.Get()) {
        if (localize) {
            label->SetTableEntryReference(std::string(name));
            label->RefreshString();
        } else {
            label->SetTableEntryReference("");
            label->SetText(name);
        }
    }
}

// An inactive cell counts as empty even if it still holds an item from earlier use.
int32_t ButtonVehicleOption::Rarity() const {
    if (!gameObject()->activeSelf() || !vehicleData) return kEmptyRarity;
    if (Owned()) return kOwnedRarity;
    return vehicleData->rarity;
}

// Reads the answer from the unlock button: SetData, UpdatePrice and SetUnlocked keep its object
// active exactly while the item is not owned. An unset button counts as unlocked.
bool ButtonVehicleOption::IsUnlock() const {
    const engine::Button* button = unlockButton.Get();
    return gameObject()->activeSelf() && !(button && button->gameObject()->activeSelf());
}

// Reads the answer from the non-select mark, which SetSelected turns on only for an owned item
// that is not the chosen one.
bool ButtonVehicleOption::IsSelected() const {
    const engine::GameObject* other = nonSelect.Get();
    return gameObject()->activeSelf() && !(other && other->activeSelf());
}

// The cost text and the unlock hint exclude each other: this shows the first and hides the second,
// and SetUnlockEntry does the reverse.
void ButtonVehicleOption::SetCostText(std::string_view text, engine::SpriteAsset* sprites,
                                      engine::Sprite* buttonSprite) {
    if (engine::Text* cost = costText.Get()) {
        cost->SetText(text);
        cost->SetSpriteAsset(sprites);
        cost->gameObject()->SetActive(true);
    }
    if (engine::Image* image = unlockButtonImage.Get()) image->SetSprite(buttonSprite);
    SetShown(unlockText, false);
}

void ButtonVehicleOption::SetUnlockEntry(std::string_view entry) {
    if (core::LocalizedTextComponent* text = unlockText.Get()) {
        text->SetTableEntryReference(std::string(entry));
        text->RefreshString();
        text->gameObject()->SetActive(true);
    }
    SetShown(costText, false);
}

// Needs vehicleData to be set, as both callers make sure, because it reads the advert cost from
// it.
void ButtonVehicleOption::ShowAdsCount(int32_t watched) {
    SetCostText(AdsCountText(watched, vehicleData->unlockCost), config ? config->spriteAssetAds : nullptr,
                config ? config->buttonSpriteAds : nullptr);
}

// Ownership is settled first, then the level, then the way of unlocking, so an item below its
// level shows no price. Call it again when the player's level changes.
void ButtonVehicleOption::UpdatePrice(int32_t level) {
    if (Owned()) {
        SetUnlocked();
        return;
    }
    // Puts every part into the locked state first, so a reused cell keeps no marks of an owned
    // item. A cell without an item stops in this state.
    if (engine::Image* icon = iconImage.Get(); icon && config) icon->SetColor(config->lockItem);
    SetShown(unlockButton, true);
    SetShown(unlocked, false);
    SetShown(nonSelect, false);
    SetShown(carStar, false);
    currentLevel = level;
    if (!vehicleData) return;
    // With levelUnlock 5, level 4 ends in this branch and level 5 goes on to the price.
    if (level < vehicleData->levelUnlock) {
        if (core::LocalizedTextComponent* text = unlockText.Get()) {
            text->SetTableEntryReference("level_unlock_at");
            text->SetVariable("level", int64_t{vehicleData->levelUnlock});
            text->RefreshString();
            // The hint is only prepared here and the lock mark is shown instead; SetSelected swaps
            // the two when the cell is chosen.
            text->gameObject()->SetActive(false);
        }
        SetShown(costText, false);
        SetShown(locked, true);
        return;
    }
    SetShown(locked, false);
    using Type = state::VehicleUnlockType;
    switch (vehicleData->unlockType) {
        case Type::CASH:
            SetCostText(std::to_string(vehicleData->unlockCost) + " <sprite=0>",
                        config ? config->spriteAssetCash : nullptr,
                        config ? config->buttonSpriteCash : nullptr);
            break;
        case Type::ADS:
            // Without a config or a counter the progress starts at 0.
            ShowAdsCount(config && config->currentAdsCount
                             ? config->currentAdsCount->GetCurrentVehicleAdsCount(vehicleData->id)
                             : 0);
            break;
        case Type::D3_GIFT:
        case Type::D7_GIFT:
            SetUnlockEntry("daily_reward");
            break;
        case Type::SS_PASS_1:
        case Type::SS_PASS_2:
            SetUnlockEntry("battle_pass");
            break;
        case Type::VIP:
            SetUnlockEntry("purchase");
            break;
        case Type::NONE:
            break;
    }
}

// Only vehicle bodies have star levels; for other items the cast fails and the star row is hidden.
// The first star is not coloured here, since only levels 2 and 3 change anything.
void ButtonVehicleOption::ShowStars(engine::Color unlit) {
    const auto* body = dynamic_cast<const state::VehicleBodyDataSO*>(vehicleData);
    SetShown(carStar, body != nullptr);
    if (!body) return;
    const int32_t level = body->BodyLevel();
    if (engine::Image* star = carStar2.Get()) star->SetColor(StarColor(level, 2, unlit));
    if (engine::Image* star = carStar3.Get()) star->SetColor(StarColor(level, 3, unlit));
}

// Gives the cell the look of an owned and chosen item, the same marks as SetSelected(true). It
// changes visuals only and does not record ownership.
void ButtonVehicleOption::SetUnlocked() {
    SetShown(unlockButton, false);
    if (engine::Image* icon = iconImage.Get()) icon->SetColor(engine::Color::white());
    SetShown(unlocked, true);
    SetShown(nonSelect, false);
    ShowStars(core::GameConfig::StarNormalColor);
}

void ButtonVehicleOption::SetSelected(bool selected) {
    if (engine::Image* image = background.Get(); image && config)
        image->SetSprite(selected ? config->backgroundSpriteCurrent : config->backgroundSpriteNormal);
    if (engine::Image* image = listBg.Get(); image && config)
        image->SetColor(selected ? config->listColorAtive : config->listColorInative);
    if (core::LocalizedTextComponent* label = nameOption.Get(); label && label->Target())
        label->SetColor(selected || !config ? engine::Color::white() : config->nameColorInactive);
    if (engine::Text* cost = costText.Get()) {
        // The special cost colour is for the advert price of the chosen cell; other costs are
        // drawn white.
        const bool ads = vehicleData && vehicleData->unlockType == state::VehicleUnlockType::ADS;
        cost->SetColor(selected && ads && config ? config->costColor : engine::Color::white());
    }
    const bool owned = Owned();
    // Asked again here instead of being remembered, so an unlock made since the last refresh shows
    // up at once.
    if (owned) {
        ShowStars(NORMAL_COLOR);
    } else {
        SetShown(carStar, false);
    }
    if (!owned) {
        SetShown(unlocked, false);
        SetShown(nonSelect, false);
        // Uses the level stored by UpdatePrice. At level 3 with levelUnlock 5, a chosen cell shows
        // the level hint and an unchosen one the lock mark, and the button is off in both cases.
        // Once the level is reached, the button works only while the cell is chosen.
        const bool belowLevel = vehicleData && currentLevel < vehicleData->levelUnlock;
        const bool enabled = belowLevel ? false : selected;
        // Disables the components and leaves the button's object active, because IsUnlock takes an
        // inactive object to mean unlocked.
        if (engine::Button* button = unlockButton.Get()) button->SetEnabled(enabled);
        if (engine::Image* image = unlockButtonImage.Get()) image->SetEnabled(enabled);
        if (belowLevel) {
            SetShown(unlockText, selected);
            SetShown(locked, !selected);
        }
        return;
    }
    SetShown(unlocked, selected);
    SetShown(nonSelect, !selected);
}

// Recolours the stars after a level change without touching the row's visibility or the selection
// marks.
void ButtonVehicleOption::UpgradeStar() {
    const auto* body = dynamic_cast<const state::VehicleBodyDataSO*>(vehicleData);
    if (!body) return;
    const int32_t level = body->BodyLevel();
    if (engine::Image* star = carStar2.Get()) star->SetColor(StarColor(level, 2, NORMAL_COLOR));
    if (engine::Image* star = carStar3.Get()) star->SetColor(StarColor(level, 3, NORMAL_COLOR));
}

// Switches the cell between the list layout and the grid layout. It sets positions and sizes only,
// so item, price and selection stay as they are.
void ButtonVehicleOption::UpdateCellByType(bool isList, float width, float height) {
    if (core::LocalizedTextComponent* label = nameOption.Get()) {
        if (engine::Text* text = label->Target())
            text->SetAlignment(isList ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
        if (auto* rect = label->GetComponent<engine::RectTransform>()) {
            // Equal minimum and maximum anchors pin the label to one point: the parent's top left
            // corner in a list, its top centre in a grid. Offset {175, -40} therefore means 175 to
            // the right of that corner and 40 below it.
            const engine::Vector2 anchor = isList ? engine::Vector2{0, 1} : engine::Vector2{0.5f, 1};
            rect->SetAnchorMin(anchor);
            rect->SetAnchorMax(anchor);
            rect->SetAnchoredPosition(isList ? engine::Vector2{175, -40} : engine::Vector2{0, -40});
        }
    }
    if (engine::RectTransform* stars = carStar.Get()) {
        // The stars hang from the top left corner in a list and sit at the bottom left corner in a
        // grid.
        const engine::Vector2 anchor = isList ? engine::Vector2{0, 1} : engine::Vector2{0, 0};
        stars->SetAnchorMin(anchor);
        stars->SetAnchorMax(anchor);
        stars->SetAnchoredPosition(isList ? engine::Vector2{55, -130} : engine::Vector2{10, 0});
    }
    if (engine::Image* icon = iconImage.Get()) {
        if (auto* rect = icon->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(isList ? engine::Vector2{50, 17.5f} : engine::Vector2{0, 10});
        // Scales the transform, so the size limit SetData put on the icon still holds and is
        // multiplied: a limit of 100 shows as at most 220 in a list.
        const float scale = isList ? 2.2f : 1.0f;
        icon->transform()->SetLocalScale({scale, scale, scale});
    }
    SetShown(listBg, isList);
    if (engine::RectTransform* rect = rectTransform.Get()) rect->SetSizeDelta({width, height});
}

void ButtonVehicleOption::OnButtonClick() {
    // Passes the cell along with the item, so the listener can act on the very cell that was
    // tapped.
    if (buttonVehicleClick) buttonVehicleClick->OnClick(vehicleData, this);
}

// Cash is settled at once, an advert in a later callback, and the remaining kinds only open a
// popup and leave the cell unchanged.
void ButtonVehicleOption::UnlockButtonClick() {
    if (!vehicleData) return;
    using Type = state::VehicleUnlockType;
    switch (vehicleData->unlockType) {
        case Type::CASH: {
            const state::FinanceElementData* cash =
                financeHandle ? financeHandle->GetFinanceElement(state::FinanceType::Cash) : nullptr;
            // A missing wallet or cash entry is treated like too little money. Having exactly the
            // cost is enough: 500 pays for a cost of 500.
            if (!cash || cash->Value().Value() < vehicleData->unlockCost) {
                SimpleNotification::ShowLocalize("not_enough_money", ViewportPoint(), kToastOffset);
                return;
            }
            // The wallet can still refuse. The cell turns unlocked and the listener hears of it
            // only after the payment has gone through.
            if (!financeHandle->DecreaseFinance(state::FinanceType::Cash, vehicleData->unlockCost,
                                                "unlock_garage", "feature"))
                return;
            SetUnlocked();
            if (buttonVehicleClick) buttonVehicleClick->OnUnlock(vehicleData, Type::CASH);
            break;
        }
        case Type::ADS: {
            core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
            if (!ads) return;
            // The callback runs when the advert is over, and the cell may be destroyed by then, so
            // it captures a Ref and tests it instead of using this.
            const engine::Ref<ButtonVehicleOption> self(this);
            ads->ShowRewardAds(
                [self] {
                    ButtonVehicleOption* cell = self.Get();
                    if (!cell || !cell->vehicleData) return;
                    state::BaseVehicleDataSO* item = cell->vehicleData;
                    state::ICurrentVehicleAdsCount* counter =
                        cell->config ? cell->config->currentAdsCount : nullptr;
                    if (!counter) return;
                    // True means this advert completed the unlock. Otherwise the cell stays locked
                    // and shows the new count, such as 2/3.
                    if (counter->UnlockVehicleByAds(item->id, item->unlockCost)) {
                        cell->SetUnlocked();
                        if (cell->buttonVehicleClick) cell->buttonVehicleClick->OnUnlock(item, Type::ADS);
                    } else {
                        cell->ShowAdsCount(counter->GetCurrentVehicleAdsCount(item->id));
                    }
                },
                "buy_vehicle");
            break;
        }
        case Type::D3_GIFT:
        case Type::D7_GIFT:
            // Without a currency bar in the payload the popup leaves canvas sorting alone, and
            // isClick makes it report the home screen as its origin instead of an automatic show.
            Travion::GameCommand::Add<Travion::PopupDailyBonusElement>()
                .ActiveData(Travion::PopupDailyBonusElement::ActiveData{.financeCanvas = {}, .isClick = true})
                .Build();
            break;
        case Type::SS_PASS_1:
        case Type::SS_PASS_2:
            Travion::GameCommand::Add<Travion::PopupBattlePassElement>().Build();
            break;
        case Type::VIP:
            Travion::GameCommand::Add<Travion::PopupPurchaseVipCarElement>().Build();
            break;
        case Type::NONE:
            break;
    }
}

}  // namespace menus
