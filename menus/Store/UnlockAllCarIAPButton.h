#pragma once

#include "core/Layout/VerticalSortContent.h"
#include "engine/core/DateTime.h"
#include "menus/Store/IAPButton.h"

namespace state {
class GameInfoDataSO;
}

namespace menus {

// The unlock-all-VIP-cars product: hidden once the pack is bought, otherwise counting down to the next
// UTC midnight and hiding itself there. After its grant it hides, hides the banner and shows the new cars
// in the garage.
class UnlockAllCarIAPButton final : public IAPButton {
public:
    static constexpr float kTickSeconds = 1.0f;
    static constexpr const char* kSeparator = ":";

    // Seconds from the UTC time to the next UTC midnight.
    static double SecondsToNextUtcMidnight(const engine::DateTime& utc);

    void OnObjectEnabled() override;
    void OnClick_IAP() override;
    // With a reward car the garage has not shown yet: the garage on screen takes over from the VIP-car
    // popup, otherwise the garage opens on it.
    void OnRefocus();

    void OnDisable() override;

    state::GameInfoDataSO* m_GameInfoData = nullptr;       // whether the pack was bought
    engine::Ref<core::VerticalSortContent> m_SortContent;  // the rows around it, or none
    engine::Ref<engine::Text> m_TimeEndText;               // the countdown

private:
    bool IsBought() const;
    // Hides the button and stacks the rows again.
    void Hide();
    void SortRows();
};

}  // namespace menus
