#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/AudioSystem/AudioCue.h"
#include "core/AudioSystem/AudioOnClickButtonSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Garage/Upgrade/UpgradeOptionUIConfig.h"
#include "menus/Garage/Upgrade/UpgradeProgressGraphic.h"
#include "state/Vehicle/UpgradeType.h"

namespace state {
class FinanceDataSO;
class GameInfoDataSO;
class VehicleBodyDataSO;
}  // namespace state

namespace menus {

// Where a stat stands in the body's current tier.
struct UpgradeTierSteps {
    bool isMax = false;              // every step the tier allows is bought
    int32_t cost = 0;                // cash price of the next step, 0 when there is none
    int32_t stepUpgradeInLevel = 0;  // steps of the tier
    int32_t displayProgress = 0;     // steps bought within the tier
};

// One stat's row of the upgrade panel: its bar, steps, price and upgrade button.
class UpgradeOptionView : public engine::Component {
public:
    // Reads the record's steps of the stat into the row, then answers whether the tier is complete.
    bool CheckIsMax(const state::VehicleBodyDataSO& body, state::UpgradeType type);
    // The tier of the body's upgrade level against the row's bought steps.
    UpgradeTierSteps IsMax(const state::VehicleBodyDataSO& body, state::UpgradeType type) const;
    // Refreshes the row from the record; animated unless it is the first display since enabling.
    void UpdateView(const state::VehicleBodyDataSO& body, state::UpgradeType type);
    void HandleView(int32_t displayProgress, int32_t stepUpgradeInLevel);
    void HandleProgress(int32_t displayProgress, int32_t stepUpgradeInLevel);
    // Bound to the upgrade button: buys the next step.
    void OnClick_Upgrade();

    bool OptionIsMax() const { return m_IsMax; }
    // Setting true also raises OnOptionIsMax(false).
    void SetOptionIsMax(bool value);
    int32_t CurrentLevel() const { return m_CurrentLevel; }

    std::function<void(int32_t)> OnUpgrade;   // the new step count after a purchase
    std::function<void(bool)> OnOptionIsMax;  // the row reached its tier's maximum

    // ------------------------------------------------------------------ set in the template
    state::FinanceDataSO* m_FinanceData = nullptr;    // the wallet
    state::GameInfoDataSO* gameInfoData = nullptr;    // the home car-offer counter
    engine::Ref<engine::Image> m_Fill;                // the row's bar
    engine::Ref<engine::Text> m_LevelAmount;          // "bought/steps"
    engine::Ref<engine::Text> m_Price;                // the next step's price
    engine::Ref<engine::GameObject> m_ButtonUpgrade;  // shown while steps remain
    engine::Ref<engine::GameObject> m_IsFullObject;   // shown at the maximum
    engine::Ref<engine::GameObject> m_Fx;             // shown while the bar moves
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::Image> m_Icon;
    UpgradeOptionUIConfig* m_Config = nullptr;             // background and bar sprites
    std::array<engine::Sprite*, 2> m_IconSprite{};         // icon, normal and at the maximum
    engine::Ref<core::AudioCue> m_AudioUpgrade;            // a step bought
    core::AudioOnClickButtonSO* m_AudioClick = nullptr;    // not enough cash
    engine::Ref<UpgradeProgressGraphic> _progressGraphic;  // the panel's segment bar

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    int32_t m_CurrentLevel = 0;   // steps bought
    int32_t m_Cost = 0;           // price of the next step
    float m_NextStepFill = 0.0f;  // bar fill after the next step; 0 when nothing has been shown yet
    bool m_IsMax = false;         // the tier is complete
};

}  // namespace menus
