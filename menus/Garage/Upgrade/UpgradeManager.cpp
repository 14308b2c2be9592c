/*
 * Runs the upgrade panel around the garage body's upgrade record: OnShow picks between the three
 * stat rows and the car offer, and the rows hand purchases back through callbacks wired in Awake.
 * A purchase reaches OnUpdateStat, which writes the new step count into the record and then
 * redraws the row from it. That redraw reports a completed tier to OnOptionIsMax, and once all
 * three rows are complete, OnClick_LevelUp, CallUpgradeAnimation and ResetView follow one another
 * to raise the body level and show the next tier. The rewarded advert pays cash on a separate path
 * that does not touch the panel.
 */
#include "menus/Garage/Upgrade/UpgradeManager.h"

#include <fmt/format.h>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/ResettableState.h"
#include "engine/tween/Tweens.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/GarageProperties.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "services/KestrunTracking/GARAGE.h"
#include "state/Economic/RewardSendData.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GameInfo/UserSegmentationData.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Manager/GameManager.h"
#include "state/Manager/SaveDataType.h"
#include "state/Seams/UpgradeOpenCounterHook.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace menus {

using Kestrun::Tracking::UPGRADE;
using state::UpgradeType;

namespace {

struct OpenCounter {
    int32_t currentOpenViewWithMaxOption = 0;  // consecutive showings with every stat at its maximum
};

// Game state zeroes the count through this when the race body changes.
class OpenCounterReset : public state::IUpgradeOpenCounter {
public:
    void ResetCurrentOpenViewWithMaxOption() override { UpgradeManager::SetCurrentOpenViewWithMaxOption(0); }
};

// Tested against the level before it is raised: a body at 2 may still go to 3, and one at 3 stays
// there.
constexpr int32_t kLastLevelUp = 2;  // the highest body level that still levels up
constexpr int32_t kMaxBodyLevel = 3;
constexpr int32_t kDefaultRewardAdsUpgrade = 300;

// Used for both the label in OnShow and the payout, so the two follow the same rule. A missing
// asset, record or segment gives the default of 300.
int32_t RewardAdsUpgrade(const state::GameInfoDataSO* gameInfo) {
    const auto* record = gameInfo ? gameInfo->Data().get() : nullptr;
    const auto* segment = record ? record->UserSegmentData().get() : nullptr;
    return segment ? segment->RewardAdsUpgrade : kDefaultRewardAdsUpgrade;
}

}  // namespace

int32_t UpgradeManager::CurrentOpenViewWithMaxOption() {
    return engine::ResettableState<OpenCounter>().currentOpenViewWithMaxOption;
}

void UpgradeManager::SetCurrentOpenViewWithMaxOption(int32_t value) {
    engine::ResettableState<OpenCounter>().currentOpenViewWithMaxOption = value;
}

// The static object outlives the call, so the pointer handed to the hook stays valid; a second
// call installs the same object again.
void UpgradeManager::InstallOpenCounterHook() {
    static OpenCounterReset reset;
    state::UpgradeOpenCounterHook::Install(&reset);
}

// The rows know nothing of the panel and only call these two functions. The callbacks must be in
// place before the first UpdateView, or a row's report of its maximum would go unheard.
void UpgradeManager::Awake() {
    const auto wire = [this](const engine::Ref<UpgradeOptionView>& row,
                             void (UpgradeManager::*onUpgrade)(int32_t)) {
        if (!row) return;
        row->OnUpgrade = [self = engine::Ref<UpgradeManager>(this), onUpgrade](int32_t steps) {
            if (self) (self.Get()->*onUpgrade)(steps);
        };
        row->OnOptionIsMax = [self = engine::Ref<UpgradeManager>(this)](bool value) {
            if (self) self->OnOptionIsMax(value);
        };
    };
    wire(optionViewMaxSpeed, &UpgradeManager::OnUpdateMaxSpeed);
    wire(optionViewAcceleration, &UpgradeManager::OnUpdateAcceleration);
    wire(optionViewHandling, &UpgradeManager::OnUpdateHandling);
}

// Reports the origin stored by the latest OnShow, so the close event carries the same one as that
// showing.
void UpgradeManager::OnDisable() {
    UPGRADE::_CLOSE(m_CurrentForm);
}

// Null when the handle, the vehicle or the body is missing; callers test for it and leave the
// body's data alone.
state::VehicleBodyDataSO* UpgradeManager::GarageBody() const {
    state::PlayerVehicle* vehicle = m_Handle ? m_Handle->PlayerVehicle() : nullptr;
    return vehicle ? vehicle->GetGarageBody() : nullptr;
}

// The order matters: the panel is activated before the rows are refreshed, the rows are asked
// about their maximum before the offer is tried, and the open count is updated last because it
// reads what the refresh left in the rows.
void UpgradeManager::OnShow(bool isWinGame) {
    m_CurrentForm = isWinGame ? FROM::_level_end : FROM::_garage;
    if (!m_Tracking) {
        m_Tracking = true;
        UPGRADE::_OPEN(m_CurrentForm);
    }
    gameObject()->SetActive(true);
    if (m_TapToContinue) m_TapToContinue->ShowEnableClick();
    if (m_TapToContinueText) {
        m_TapToContinueText->SetTableEntryReference(isWinGame ? kTapToContinue : kTapToPlay);
        m_TapToContinueText->RefreshString();
    }
    state::PlayerVehicle* vehicle = m_Handle ? m_Handle->PlayerVehicle() : nullptr;
    state::VehicleBodyDataSO* body = GarageBody();
    // Without a vehicle or body the panel stays open with its continue text, but stats, rows and
    // offer keep what they showed before.
    if (!vehicle || !body) return;
    const state::VehicleProperty stats = vehicle->GetCurrentGarageVehicleProperty();
    upgradeData = stats.upgradeData;
    if (properties) properties->SetUp(body, stats.speed, stats.acceleration, stats.handling);
    if (freeCashAmount) freeCashAmount->SetText(fmt::format("+{}", RewardAdsUpgrade(m_GameInfoData)));
    // The handle needs no test from here on: a non-null vehicle can only have come from it.
    if (engine::GameObject* button = m_Handle->UpgradeButton()) button->SetActive(false);
    if (VehiclePreview* preview = m_Handle->GaragePreview(); preview && isWinGame) {
        preview->UpdateVehicle(body->BodyTemplate(body->BodyLevel()), body->BodyLevel(), false);
        if (const state::VehicleWheelDataSO* wheel = vehicle->GetGarageWheel())
            preview->UpdateWheel(wheel->wheelGraphic, false);
        if (const state::VehicleLedDataSO* led = vehicle->GetGarageLed())
            preview->UpdateLed(led->ledTemplate, led->garageScale, false);
        preview->UpdateColor(vehicle->GetGarageColor());
    }
    if (_offerInUpgradeView) _offerInUpgradeView->CloseBackToPlayerButton();

    // CheckIsMax stands on the left of && so that it runs for every row, even after one has
    // answered false; it also loads the row's step count. A missing row counts as not complete.
    bool allMax = true;
    for (const auto& [row, type] : {std::pair{optionViewMaxSpeed, UpgradeType::Speed},
                                    std::pair{optionViewAcceleration, UpgradeType::Acceleration},
                                    std::pair{optionViewHandling, UpgradeType::Handling}})
        allMax = (row && row->CheckIsMax(*body, type)) && allMax;
    // ShowOffer is only tried with all three rows complete, and it can still fail when a slot
    // stays empty; the rows are then shown as usual. When it succeeds, the return skips the row
    // refresh, the level-up check and the open count.
    if (allMax && _offerInUpgradeView && _offerInUpgradeView->ShowOffer()) {
        if (_commonUpgradeView) _commonUpgradeView->SetActive(false);
        return;
    }
    if (_commonUpgradeView) _commonUpgradeView->SetActive(true);
    if (_offerInUpgradeView) _offerInUpgradeView->HideOffer();
    RefreshRows();
    if (_progressGraphic) _progressGraphic->UpdateStar(body->BodyLevel());
    // RefreshRows has just set each row's maximum flag. Two such showings in a row bring the count
    // to 2; a third with one step left to buy puts it back to 0.
    SetCurrentOpenViewWithMaxOption(AllRowsAtMax() ? CurrentOpenViewWithMaxOption() + 1 : 0);
}

// Each row at its maximum raises OnOptionIsMax from inside UpdateView. The flag turns those calls
// into a note, so three complete rows lead to one level-up instead of three.
void UpgradeManager::RefreshRows() {
    state::VehicleBodyDataSO* body = GarageBody();
    if (!body) return;
    m_RefreshingRows = true;
    m_MaxDuringRefresh = false;
    for (const auto& [row, type] : {std::pair{optionViewMaxSpeed, UpgradeType::Speed},
                                    std::pair{optionViewAcceleration, UpgradeType::Acceleration},
                                    std::pair{optionViewHandling, UpgradeType::Handling}})
        if (row) row->UpdateView(*body, type);
    m_RefreshingRows = false;
    if (m_MaxDuringRefresh) OnOptionIsMax(false);
}

// Reads the flags from the rows' latest UpdateView, not the record. A missing row makes the answer
// false, so no level-up can start without all three.
bool UpgradeManager::AllRowsAtMax() const {
    return optionViewMaxSpeed && optionViewMaxSpeed->OptionIsMax() && optionViewAcceleration &&
           optionViewAcceleration->OptionIsMax() && optionViewHandling && optionViewHandling->OptionIsMax();
}

void UpgradeManager::OnKeyBack() {
    Travion::GameCommand::Release<Travion::GarageElement>().Build();
}

void UpgradeManager::OnOptionIsMax(bool) {
    // During a refresh the other rows may still show the previous body or tier: check once all have
    // refreshed.
    if (m_RefreshingRows) {
        m_MaxDuringRefresh = true;
        return;
    }
    // After a single purchase this runs straight from the row's UpdateView, and the other two rows
    // still hold valid flags from their last refresh. At level 3 nothing starts, however many rows
    // are complete.
    const state::VehicleBodyDataSO* body = GarageBody();
    if (AllRowsAtMax() && body && body->BodyLevel() <= kLastLevelUp) OnClick_LevelUp();
}

// The flow is locked before the one-second wait, not after it, so the delay is covered as well.
// The link ties the sequence to this component.
void UpgradeManager::OnClick_LevelUp() {
    Travion::GameCommand::LockFlow();
    engine::Tweens::NewSequence()
        .AppendInterval(kLevelUpDelay)
        .SetLink(this)
        .OnComplete([self = engine::Ref<UpgradeManager>(this)] {
            if (self) self->CallUpgradeAnimation();
        });
}

// The record is raised before the cinematic starts because UpdateCarLevel and ResetView read the
// body's level during and after it. The limit is tested again here, so a direct call cannot push
// the level past 3: 2 becomes 3, and 3 stays 3.
void UpgradeManager::CallUpgradeAnimation() {
    state::VehicleBodyDataSO* body = GarageBody();
    if (body && body->upgradeData && body->upgradeData->bodyLevel <= kLastLevelUp)
        ++body->upgradeData->bodyLevel;
    Kestrun::Tracking::GARAGE::_CLICK_LEVEL_UP(true);
    if (m_Animation) {
        m_Animation->PlayUpgradeAnimation([self = engine::Ref<UpgradeManager>(this)] {
            if (self) self->ResetView();
        });
    }
    if (race::LevelDifficultySO* difficulty = m_Handle ? m_Handle->LevelDifficulty() : nullptr)
        difficulty->LevelUpCar();
}

// Runs when the cinematic ends. The refresh measures the rows against the body's present tier;
// should all three already be complete there, the check at the end of RefreshRows starts another
// level-up.
void UpgradeManager::ResetView() {
    const state::VehicleBodyDataSO* body = GarageBody();
    if (!body) return;
    const int32_t level = body->BodyLevel();
    if (engine::GameObject* button = m_Handle ? m_Handle->UpgradeButton() : nullptr)
        button->SetActive(level < kMaxBodyLevel);
    RefreshRows();
    if (_progressGraphic) _progressGraphic->UpdateStar(level);
    StartCoroutine(IEShowTitleStar(level));
}

// The level is passed by value, so the title shows the level that was reached when the wait began,
// even if the body changes within the half second.
engine::Routine UpgradeManager::IEShowTitleStar(int32_t level) {
    co_await engine::WaitForSeconds(kStarDelay);
    if (m_Handle) m_Handle->UpdateTitleStarWithAnimation(level);
}

void UpgradeManager::UpdateCarLevel() {
    const state::VehicleBodyDataSO* body = GarageBody();
    VehiclePreview* preview = m_Handle ? m_Handle->GaragePreview() : nullptr;
    if (body && preview) preview->UpdateLevel(body->BodyLevel());
}

// A row's callback carries a step count but no stat, so each row is bound to its own method, which
// adds the type.
void UpgradeManager::OnUpdateMaxSpeed(int32_t steps) {
    OnUpdateStat(UpgradeType::Speed, steps);
}

void UpgradeManager::OnUpdateAcceleration(int32_t steps) {
    OnUpdateStat(UpgradeType::Acceleration, steps);
}

void UpgradeManager::OnUpdateHandling(int32_t steps) {
    OnUpdateStat(UpgradeType::Handling, steps);
}

// The steps argument is the new total, not an increase: a row going from 4 to 5 passes 5, and 5 is
// stored. The default branches stand for speed, which is also the tracking type set at the start.
void UpgradeManager::OnUpdateStat(UpgradeType type, int32_t steps) {
    state::VehicleBodyDataSO* body = GarageBody();
    if (!body || !body->upgradeData) return;
    state::UpgradeData& record = *body->upgradeData;
    engine::Ref<UpgradeOptionView> row;
    UPGRADE::UPGRADE_TYPE tracked = UPGRADE::UPGRADE_TYPE::_max_speed;
    switch (type) {
        case UpgradeType::Acceleration:
            record.accelerationLevel = steps;
            row = optionViewAcceleration;
            tracked = UPGRADE::UPGRADE_TYPE::_acceleration;
            break;
        case UpgradeType::Handling:
            record.handlingLevel = steps;
            row = optionViewHandling;
            tracked = UPGRADE::UPGRADE_TYPE::_handling;
            break;
        default:
            record.maxSpeedLevel = steps;
            row = optionViewMaxSpeed;
            break;
    }
    // Must follow the write above, since UpdateView takes the step count from the record. If this
    // was the last step missing in the tier, the call also sets off the level-up.
    if (row) row->UpdateView(*body, type);
    if (properties) {
        properties->ShowEffectUpgradeProperties(type);
        switch (type) {
            case UpgradeType::Acceleration:
                properties->UpdateAcceleration(body, body->Acceleration());
                break;
            case UpgradeType::Handling:
                properties->UpdateHandling(body, body->Handling());
                break;
            default:
                properties->UpdateMaxSpeed(body, body->Speed());
                break;
        }
    }
    if (VehiclePreview* preview = m_Handle ? m_Handle->GaragePreview() : nullptr) {
        if (engine::ParticleSystem* particle = preview->particleUpgrade.Get()) {
            // Stopping first makes the effect start over when steps are bought in quick
            // succession.
            particle->Stop();
            particle->Play();
        }
    }
    UPGRADE::_UP(tracked, record.id, m_CurrentForm);
    if (race::LevelDifficultySO* difficulty = m_Handle ? m_Handle->LevelDifficulty() : nullptr)
        difficulty->UpgradeCar();
}

// The callback holds the finance and game info pointers but not the panel, so closing the panel
// during the advert does not lose the reward. Without an installed advert hook the tap does
// nothing.
void UpgradeManager::OnClick_WatchRewardedAds() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    ads->ShowRewardAds(
        [finance = m_FinanceData, gameInfo = m_GameInfoData] {
            const int32_t amount = RewardAdsUpgrade(gameInfo);
            state::RewardSendData data;
            data.rewardType = state::RewardType::AdsReward;
            data.rewards = {{core::ItemType::Cash, amount}};
            // The cash is booked here, before the reward screen is opened; the key that comes back
            // travels with the reward data. Without finance data the key is empty.
            data.keyUpdate = {finance ? finance->IncreaseFinanceWithUiUpdateKey(state::FinanceType::Cash,
                                                                                amount, "upgrade_ads", "ads")
                                      : std::nullopt};
            Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(std::move(data)).Build();
            // Raised after the cash has been booked, so that the save covers it.
            state::GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(state::SaveDataType::ALL));
        },
        "upgrade_bonus_cash");
}

}  // namespace menus
