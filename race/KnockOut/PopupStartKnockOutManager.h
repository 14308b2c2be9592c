#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace state {
class FeatureDataSO;
class IPlayerInfo;
}  // namespace state

namespace race {

class WinStreakManager;

// The knock-out start popup: the two drivers, the countdown to the end of the event week and the streak bar.
class PopupStartKnockOutManager : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr int kSortingOffset = 2;
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.15f;

    // "<sprite=0>" then days, hours and minutes from two days on; else hours, minutes and seconds from an
    // hour on; else minutes and seconds.
    static std::string HandleText(double seconds);

    void OnActive() override;
    void OnReFocus() override;
    void OnKeyBack() override {}
    void UpdateUI();

    // ------------------------------------------------------------------ set in the template
    state::IPlayerInfo* playerInfo = nullptr;
    state::FeatureDataSO* featureData = nullptr;
    engine::Ref<engine::SpriteAtlas> flagAtlas;
    engine::Ref<engine::CanvasGroup> rootGroup;
    engine::Ref<engine::Text> timeCountdown;
    engine::Ref<engine::Image> playerFlag;
    engine::Ref<engine::Image> botFlag;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> botName;
    engine::Ref<WinStreakManager> winStreak;

protected:
    void SetUpCanvas() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Coroutine m_Countdown;  // the running countdown
};

}  // namespace race
