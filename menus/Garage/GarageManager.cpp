/*
 * Links the item catalogues, the player's garage choice, the list of cells and the 3D preview.
 * OnInitialization must come first: it stores the screen handle, reads the catalogues and sizes
 * the cell pool. After that a tab change refills the list, while a click or an unlock writes the
 * choice to playerVehicle, and the Set methods read it back from there into the preview. Unlocks
 * also go through the archive, whose answer decides whether the purchase animation plays and the
 * list is sorted again.
 */
#include "menus/Garage/GarageManager.h"

#include <span>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/Time.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/ButtonVehicleOption.h"
#include "menus/Garage/GarageListView.h"
#include "menus/Garage/GarageProperties.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/Tutorial/TutorialActiveData.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "services/KestrunTracking/GARAGE.h"
#include "services/KestrunTracking/GameConfigOld.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Garage/VehicleArchivedData.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace menus {
namespace {

using Kestrun::Tracking::GARAGE;
using ItemType = GARAGE::ITEM_TYPE;

// The same id must be used to raise and to lower the shield.
constexpr int kLoadingShield = 0;
constexpr float kNewBodyDelay = 0.25f;  // seconds before the door opens on a body bought here
constexpr int32_t kLevelUpDotMaxLevel = 2;
const engine::Vector2 kTutorialHandOffset{0, 70};
const engine::Vector3 kTutorialHandScale{1, -1, 1};
// Has to equal the pivot of the cell template, because the list's row positions are computed for
// it.
constexpr engine::Vector2 kCellPivot{0.5f, 0.75f};

// Opens the tutorial focus on a rect; the click runs onClick.
void OpenFocus(engine::RectTransform& target, std::function<void()> onClick) {
    TutorialActiveData data;
    data.target = &target;
    data.typeFocus = TutorialActiveData::TypeFocus::Rectangle;
    // The click area takes the target's size at this moment, so the target must already be laid
    // out.
    data.focusData = {.posClick = kTutorialHandOffset,
                      .handScale = kTutorialHandScale,
                      .clickSize = target.sizeDelta(),
                      .onClick = std::move(onClick)};
    Travion::GameCommand::Add<Travion::GameTutorialElement>().ActiveData(std::move(data)).Build();
}

}  // namespace

void GarageManager::OnInitialization(GarageViewHandle* handle) {
    uiHandle = handle;
    GarageListView* list = garageListView.Get();
    // The callback holds the playerVehicle pointer of this moment but asks it for the body on each
    // call, so cells follow a later change of body.
    if (list)
        list->Initialization(
            this, [vehicle = playerVehicle] { return vehicle ? vehicle->GetGarageBody() : nullptr; },
            financeHandle);
    // Without an economy asset, or without one of its databases, the matching catalogue keeps what
    // it had.
    const state::EconomicDataSO* economy = economicEventChannel ? economicEventChannel->Economic() : nullptr;
    if (economy) {
        if (economy->bodyData) bodyData = economy->bodyData->_database;
        if (economy->wheelData) wheelData = economy->wheelData->_database;
        if (economy->ledData) ledData = economy->ledData->database;
        if (economy->colorData) colorData = economy->colorData->_database;
    }
    // Counts the colours that the list shows for every body. Special ones are left out because
    // they are appended per body.
    int32_t plainColors = 0;
    for (const state::VehicleColorDataSO* color : colorData)
        if (color && !color->isSpecial) ++plainColors;
    // All tabs share the cells, so the pool is sized for the longest one; with 12 bodies, 20
    // wheels and fewer of the rest it gets 20. OFFSET_DEFAULT_COLOR adds room for the special
    // colours, since a fill drops whatever exceeds the pool.
    const size_t cells = std::max({bodyData.size(), wheelData.size(), ledData.size(),
                                   static_cast<size_t>(plainColors + OFFSET_DEFAULT_COLOR)});
    if (list) list->SetCount(static_cast<int32_t>(cells));
}

void GarageManager::OnShow(bool updateView) {
    gameObject()->SetActive(true);
    startTime = engine::Time::realtimeSinceStartup();
    GARAGE::_OPEN();
    // A full update is forced because the list may already be on this tab and would otherwise keep
    // its old cells. Without it only the preview, the stats and the upgrade button are refreshed.
    if (updateView) {
        UpdateView(true);
        return;
    }
    SetVehicleBody();
    SetWheel();
    SetColor();
    SetLed();
}

void GarageManager::OnHide() {
    gameObject()->SetActive(false);
}

void GarageManager::OnClosed() {
    // The time spent open is measured from the last OnShow, so that has to run before this.
    GARAGE::_CLOSE(engine::Time::realtimeSinceStartup() - startTime);
    Travion::GameCommand::Add<Travion::MainMenuElement>()
        .ActiveData(uiHandle ? uiHandle->Manager() : nullptr)
        .Build();
}

void GarageManager::OnKeyBack() {
    // The shield goes up before the advert is requested and comes down only after the garage is
    // released, so it covers the whole change.
    Travion::GameCommand::LoadingOn(kLoadingShield);
    // Captures nothing of this object, so it can still run when the advert ends after the garage
    // has gone.
    auto close = [] {
        Travion::GameCommand::Release<Travion::GarageElement>().Build();
        Travion::GameCommand::LoadingOff(kLoadingShield);
    };
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) {
        ads->ShowInterstitialAds(close, "exit_garage", false);
    } else {
        close();
    }
}

void GarageManager::OnClick_SelectTab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(backgroundTabButtons.size())) return;
    // Every tab is recoloured, not just the old and the new one, so no previous index is needed.
    // The icons are read with the same index and need as many entries as the backgrounds.
    for (int32_t i = 0; i < static_cast<int32_t>(backgroundTabButtons.size()); ++i) {
        const bool selected = i == index;
        if (engine::Image* image = backgroundTabButtons[static_cast<size_t>(i)].Get())
            image->SetColor(selected ? activeColor : inactiveColor);
        if (engine::Image* icon = iconTabButtons[static_cast<size_t>(i)].Get())
            icon->SetColor(selected ? engine::Color::white() : activeColor);
        // Tracking's tab values start one higher than the button index: button 0 is reported as 1.
        if (selected) GARAGE::_CHANGE_TAB(static_cast<GARAGE::TAB_NAME>(i + 1));
    }
    // The index is cast directly, so the buttons must stand in the order of GarageTabView.
    currentTabView = static_cast<GarageTabView>(index);
    // Not forced: pressing the current tab again keeps its cells but still refreshes prices and
    // selection and scrolls to the chosen item.
    UpdateView(false);
}

int32_t GarageManager::PlayerLevel() const {
    // Without game data the player counts as level 1.
    return gamePlayData ? gamePlayData->CurrentLevel() : 1;
}

void GarageManager::UpdateView(bool forceUpdate) {
    GarageListView* list = garageListView.Get();
    if (list && playerVehicle) {
        const state::BaseVehicleDataSO* selected = nullptr;
        switch (currentTabView) {
            case GarageTabView::BODY:
                list->UpdateBodyData(bodyData, forceUpdate);
                selected = playerVehicle->GetGarageBody();
                break;
            case GarageTabView::WHEEL:
                list->UpdateWheelData(wheelData, forceUpdate);
                selected = playerVehicle->GetGarageWheel();
                break;
            case GarageTabView::COLOR: {
                const state::VehicleBodyDataSO* body = playerVehicle->GetGarageBody();
                // The colour list depends on the body. A body changed on another tab shows its own
                // special colours because entering this tab fills the list again.
                list->UpdateColorData(colorData, body ? body->specialColor1 : nullptr,
                                      body ? body->specialColor2 : nullptr, forceUpdate);
                selected = playerVehicle->GetGarageColor();
                break;
            }
            case GarageTabView::LED:
                list->UpdateLedData(ledData, forceUpdate);
                selected = playerVehicle->GetGarageLed();
                break;
        }
        // Runs after the fill, when the cells hold the new items and stand in their final order.
        list->UpdateSelect(selected, PlayerLevel());
    }
    // The preview is refreshed even when there is no list to fill.
    SetVehicleBody();
    SetWheel();
    SetColor();
    SetLed();
}

void GarageManager::OnClick(state::BaseVehicleDataSO* item, ButtonVehicleOption* cell) {
    // The highlight moves before the checks, so it changes even when the cell has no item.
    if (GarageListView* list = garageListView.Get()) list->ChangeSelected(cell);
    if (!item || !playerVehicle) return;
    // The static casts rely on the list having been filled for currentTabView, so that a clicked
    // cell holds an item of that tab's type.
    switch (currentTabView) {
        case GarageTabView::WHEEL:
            GARAGE::_SELECT_ITEM(ItemType::_rim, item->id);
            playerVehicle->SetGarageWheel(static_cast<state::VehicleWheelDataSO*>(item));
            SetWheel();
            break;
        case GarageTabView::COLOR:
            GARAGE::_SELECT_ITEM(ItemType::_color, item->id);
            playerVehicle->SetGarageColor(static_cast<state::VehicleColorDataSO*>(item));
            SetColor();
            break;
        case GarageTabView::LED:
            GARAGE::_SELECT_ITEM(ItemType::_led, item->id);
            playerVehicle->SetGarageLed(static_cast<state::VehicleLedDataSO*>(item));
            SetLed();
            break;
        case GarageTabView::BODY:
            GARAGE::_SELECT_ITEM(ItemType::_car, item->id);
            playerVehicle->SetGarageBody(static_cast<state::VehicleBodyDataSO*>(item), false);
            SetColor();
            // Besides the model, this refreshes the stats, the upgrade button and the level-up
            // dot, which all depend on the body.
            SetVehicleBody();
            break;
    }
}

void GarageManager::OnUnlock(state::BaseVehicleDataSO* item, state::VehicleUnlockType unlockType) {
    state::VehicleArchivedData* archive = gamePlayData ? gamePlayData->Vehicle() : nullptr;
    if (!item || !archive || !playerVehicle) return;
    GarageTransactionAnimation* animation = garageTransactionAnimation.Get();
    GarageListView* list = garageListView.Get();
    // The item's own type picks the branch here, not the open tab, so an item that matches none of
    // the four types does nothing.
    if (auto* body = dynamic_cast<state::VehicleBodyDataSO*>(item)) {
        OnBodyUnlock(body, unlockType);
    } else if (auto* wheel = dynamic_cast<state::VehicleWheelDataSO*>(item)) {
        GARAGE::_UNLOCK_ITEM(ItemType::_rim, wheel->id,
                             Kestrun::Tracking::GameConfigOld::ToTrackingUnlockType(unlockType));
        playerVehicle->SetGarageWheel(wheel);
        // The archive's answer gates the rest: on false there is no animation and the list keeps
        // its order, though the wheel has already been put on.
        if (!archive->UnlockWheel(wheel->id)) return;
        if (animation) animation->BuyWheel(wheel);
        // A newly owned item ranks among the owned ones, so the list is sorted and placed again.
        if (list) list->UpdateRect();
    } else if (auto* color = dynamic_cast<state::VehicleColorDataSO*>(item)) {
        GARAGE::_UNLOCK_ITEM(ItemType::_color, color->id,
                             Kestrun::Tracking::GameConfigOld::ToTrackingUnlockType(unlockType));
        // Colours are owned per body, so the current body goes along. Unlike a wheel or an LED,
        // the colour is put on only after the archive has accepted it.
        if (!archive->UnlockColor(color->id, playerVehicle->GetGarageBody(), true)) return;
        if (animation) animation->BuyColor(color);
        playerVehicle->SetGarageColor(color);
        if (list) list->UpdateRect();
    } else if (auto* led = dynamic_cast<state::VehicleLedDataSO*>(item)) {
        GARAGE::_UNLOCK_ITEM(ItemType::_led, led->id,
                             Kestrun::Tracking::GameConfigOld::ToTrackingUnlockType(unlockType));
        playerVehicle->SetGarageLed(led);
        if (!archive->UnlockLed(led->id)) return;
        if (animation) animation->BuyLed(led);
        if (list) list->UpdateRect();
    }
}

// Equips the body first, then asks the archive. The new model is not pushed through SetVehicleBody
// here; on success the opening animation receives the body instead, after a short delay.
void GarageManager::OnBodyUnlock(state::VehicleBodyDataSO* body, state::VehicleUnlockType unlockType) {
    state::VehicleArchivedData* archive = gamePlayData ? gamePlayData->Vehicle() : nullptr;
    if (!body || !archive || !playerVehicle) return;
    GARAGE::_UNLOCK_ITEM(ItemType::_car, body->id,
                         Kestrun::Tracking::GameConfigOld::ToTrackingUnlockType(unlockType));
    playerVehicle->SetGarageBody(body, true);
    SetColor();
    // Ownership is not tested, unlike in SetVehicleBody, because the archive records the body only
    // in the next step.
    ShowUpgradeButton(body->BodyLevel() < kUpgradeButtonMaxLevel);
    if (!archive->UnlockBody(body->id)) return;
    // Reached only when the archive accepts the unlock, so a refused one leaves the difficulty as
    // it was.
    if (race::LevelDifficultySO* difficulty = uiHandle ? uiHandle->LevelDifficulty() : nullptr)
        difficulty->ByCar();
    if (GarageTransactionAnimation* animation = garageTransactionAnimation.Get())
        animation->OpenAnimation(body, true, nullptr, kNewBodyDelay);
    if (GarageListView* list = garageListView.Get()) list->UpdateRect();
}

void GarageManager::ShowUpgradeButton(bool shown) {
    if (engine::GameObject* button = uiHandle ? uiHandle->UpgradeButton() : nullptr) button->SetActive(shown);
}

// Tells whether a stat has reached the highest step that the body's present level allows. A
// missing body counts as maxed, and so does a stat without cost entries for any level from 0 up.
bool GarageManager::IsMax(const state::VehicleBodyDataSO* body, int32_t currentLevel,
                          state::UpgradeType type) {
    if (!body) return true;
    const int32_t level = body->BodyLevel();
    int32_t available = 0;
    for (const int32_t entry : body->GetUpgradeCost(type)) {
        // The last two digits of an entry are the body level it needs. At body level 2, entries
        // 50001, 80002 and 120003 need levels 1, 2 and 3, so two steps are available and a stat at
        // 2 is maxed. The loop stops at the first entry out of reach, so entries must be ordered
        // by level.
        if (entry % 100 > level) break;
        ++available;
    }
    return currentLevel >= available;
}

void GarageManager::SetVehicleBody() {
    state::VehicleBodyDataSO* body = playerVehicle ? playerVehicle->GetGarageBody() : nullptr;
    // Without a body nothing is touched, so the panel, the button and the dot keep their last
    // state.
    if (!body) return;
    const int32_t level = body->BodyLevel();
    ShowUpgradeButton(body->IsUnlock(nullptr) && level < kUpgradeButtonMaxLevel);
    const state::VehicleProperty stats = state::VehicleArchivedData::UserUpdateVehicleProperty(body);
    if (GarageProperties* panel = properties.Get()) {
        // A body without an upgrade record is shown with zeros in place of its upgrade values.
        if (stats.upgradeData) {
            panel->SetUp(body, stats.speed, stats.acceleration, stats.handling);
        } else {
            panel->SetUp(body, 0, 0, 0);
        }
    }
    if (VehiclePreview* preview = uiHandle ? uiHandle->GaragePreview() : nullptr)
        preview->UpdateVehicle(body->BodyTemplate(level), level, false);
    const std::shared_ptr<state::UpgradeData>& record = stats.upgradeData;
    // The record is tested first because the later terms dereference it. A level 2 body with all
    // three stats maxed gets the dot; one stat short, or level 3, does not.
    const bool levelUp = record && level <= kLevelUpDotMaxLevel &&
                         IsMax(body, record->maxSpeedLevel, state::UpgradeType::Speed) &&
                         IsMax(body, record->accelerationLevel, state::UpgradeType::Acceleration) &&
                         IsMax(body, record->handlingLevel, state::UpgradeType::Handling);
    if (levelUp) {
        core::DotNotificationManager::Show(core::DotNotificationType::LevelUp, 0, false);
    } else {
        // Hidden explicitly, so that a dot raised for the previous body does not stay on for this
        // one.
        core::DotNotificationManager::Hide(core::DotNotificationType::LevelUp);
    }
}

void GarageManager::SetWheel() {
    VehiclePreview* preview = uiHandle ? uiHandle->GaragePreview() : nullptr;
    const state::VehicleWheelDataSO* wheel = playerVehicle ? playerVehicle->GetGarageWheel() : nullptr;
    // Without a wheel the preview keeps the one it shows, as SetLed does for LEDs.
    if (preview && wheel) preview->UpdateWheel(wheel->wheelGraphic, false);
}

void GarageManager::SetColor() {
    VehiclePreview* preview = uiHandle ? uiHandle->GaragePreview() : nullptr;
    // The colour is handed over as it is, even when null, while wheels and LEDs are read here and
    // so must exist.
    if (preview && playerVehicle) preview->UpdateColor(playerVehicle->GetGarageColor());
}

void GarageManager::SetLed() {
    VehiclePreview* preview = uiHandle ? uiHandle->GaragePreview() : nullptr;
    const state::VehicleLedDataSO* led = playerVehicle ? playerVehicle->GetGarageLed() : nullptr;
    if (preview && led) preview->UpdateLed(led->ledTemplate, led->garageScale, false);
}

void GarageManager::RefreshTab(GarageTabView tab, const state::BaseVehicleDataSO* item, bool updateView) {
    GarageListView* list = garageListView.Get();
    // When another tab is open its cells hold other items, so nothing is done; entering this
    // item's tab later fills the list anyway.
    if (!updateView || !list || list->CurrentTabView() != tab) return;
    // Sorting and placing come first, so that UpdateSelect scrolls to the item's new position.
    list->UpdateRect();
    list->UpdateSelect(item, PlayerLevel());
}

// Equips the body and redraws what depends on it. It does not write to the archive, so recording
// the ownership is left to the caller.
void GarageManager::UnlockBodyOnRefocus(state::VehicleBodyDataSO* body, bool updateView) {
    if (!body || !playerVehicle) return;
    playerVehicle->SetGarageBody(body, false);
    SetColor();
    RefreshTab(GarageTabView::BODY, body, updateView);
    SetVehicleBody();
    // Must follow SetVehicleBody, which sets the same button but also demands ownership; here the
    // level alone decides.
    ShowUpgradeButton(body->BodyLevel() < kUpgradeButtonMaxLevel);
    if (race::LevelDifficultySO* difficulty = uiHandle ? uiHandle->LevelDifficulty() : nullptr)
        difficulty->ByCar();
}

void GarageManager::UnlockWheelOnRefocus(state::VehicleWheelDataSO* wheel, bool updateView) {
    if (!playerVehicle) return;
    playerVehicle->SetGarageWheel(wheel);
    RefreshTab(GarageTabView::WHEEL, wheel, updateView);
    SetWheel();
}

void GarageManager::UnlockColorOnRefocus(state::VehicleColorDataSO* color, bool updateView) {
    if (!playerVehicle) return;
    playerVehicle->SetGarageColor(color);
    RefreshTab(GarageTabView::COLOR, color, updateView);
    SetColor();
}

void GarageManager::UnlockLedOnRefocus(state::VehicleLedDataSO* led, bool updateView) {
    if (!playerVehicle) return;
    playerVehicle->SetGarageLed(led);
    RefreshTab(GarageTabView::LED, led, updateView);
    SetLed();
}

void GarageManager::ResetWheelAndColorOnNoneUnlock() {
    if (!playerVehicle) return;
    // The reset reports which parts it replaced, so only those are sent to the preview again.
    const state::PlayerVehicle::ResetChanges changes = playerVehicle->ResetWheelAndColorOnNoneUnlock();
    if (changes.wheel) SetWheel();
    if (changes.color) SetColor();
    if (changes.led) SetLed();
}

void GarageManager::UpgradeStar() {
    if (GarageListView* list = garageListView.Get(); list && playerVehicle)
        list->UpdateStar(playerVehicle->GetGarageBody());
}

void GarageManager::PreviewOffer() {
    SetVehicleBody();
    SetColor();
    if (VehiclePreview* preview = uiHandle ? uiHandle->GaragePreview() : nullptr) preview->ResetCamera();
}

void GarageManager::DisableUpgradeButton() {
    ShowUpgradeButton(false);
}

void GarageManager::OnClick_Preview() {
    if (core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get())
        ads->ShowRewardAds([] {}, "reward_preview");
}

void GarageManager::ShowTutorialWheel() {
    ShowTutorial(GarageTabView::WHEEL);
}

void GarageManager::ShowTutorialColor() {
    ShowTutorial(GarageTabView::COLOR);
}

// First of two tutorial steps: the focus on a tab button. Its click opens the tab and then moves
// the focus to a cell inside it.
void GarageManager::ShowTutorial(GarageTabView tab) {
    engine::Image* button = backgroundTabButtons[static_cast<size_t>(tab)].Get();
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // The focus belongs to a separate element, so the callback checks that the garage still exists
    // before using it.
    const engine::Ref<GarageManager> self(this);
    OpenFocus(*rect, [self, tab] {
        // The first focus is released before the second is opened, as both use the same tutorial
        // element.
        Travion::GameCommand::Release<Travion::GameTutorialElement>().Build();
        if (GarageManager* garage = self.Get()) {
            // The tab is selected first because the next step looks for its cell among the items
            // just filled in.
            garage->OnClick_SelectTab(static_cast<int32_t>(tab));
            garage->ShowCellTutorial(tab);
        }
    });
}

void GarageManager::ShowCellTutorial(GarageTabView tab) {
    GarageListView* list = garageListView.Get();
    // The target is an owned item that is not selected yet. When there is none the tutorial ends
    // here without a second focus.
    ButtonVehicleOption* cell = list ? list->GetButtonTutorialTarget() : nullptr;
    engine::RectTransform* rect = cell ? cell->RectTransform() : nullptr;
    if (!rect) return;
    const engine::Vector2 position = rect->anchoredPosition();
    // Centres the pivot for the focus without moving the cell. Going from 0.75 to 0.5 lowers the
    // pivot by a quarter of the height, so at height 320 a y of -110 becomes -190. The old
    // position is kept for the click to restore.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({position.x, position.y - rect->sizeDelta().y / 4.0f});
    const engine::Ref<GarageManager> self(this);
    const engine::Ref<ButtonVehicleOption> target(cell);
    OpenFocus(*rect, [self, target, tab, position] {
        GarageManager* garage = self.Get();
        ButtonVehicleOption* chosen = target.Get();
        if (garage && chosen) garage->OnCellTutorialClick(tab, chosen, position);
    });
}

void GarageManager::OnCellTutorialClick(GarageTabView tab, ButtonVehicleOption* cell,
                                        engine::Vector2 position) {
    if (engine::RectTransform* rect = cell->RectTransform()) {
        // The template's pivot and the saved position return together, because restoring only one
        // would shift the cell by a quarter of its height.
        rect->SetPivot(kCellPivot);
        rect->SetAnchoredPosition(position);
    }
    const engine::Ref<GarageManager> self(this);
    const engine::Ref<ButtonVehicleOption> target(cell);
    Travion::GameCommand::Release<Travion::GameTutorialElement>()
        .OnCompleted([self, target, tab](bool) {
            GarageManager* garage = self.Get();
            ButtonVehicleOption* chosen = target.Get();
            if (!garage || !chosen) return;
            chosen->OnButtonClick();
            GarageTransactionAnimation* animation = garage->garageTransactionAnimation.Get();
            state::BaseVehicleDataSO* item = chosen->Data();
            // Any tab other than WHEEL is handled as colours, which fits the two callers of
            // ShowTutorial.
            if (tab == GarageTabView::WHEEL) {
                auto* wheel = dynamic_cast<state::VehicleWheelDataSO*>(item);
                // The target is already owned, so this plays the purchase animation without asking
                // the archive for an unlock.
                if (animation && wheel) animation->BuyWheel(wheel);
                if (garage->playerVehicle) garage->playerVehicle->SetGarageWheel(wheel);
            } else {
                auto* color = dynamic_cast<state::VehicleColorDataSO*>(item);
                if (animation && color) animation->BuyColor(color);
                if (garage->playerVehicle) garage->playerVehicle->SetGarageColor(color);
            }
            if (GarageListView* list = garage->garageListView.Get()) list->UpdateRect();
        })
        .Build();
}

}  // namespace menus
