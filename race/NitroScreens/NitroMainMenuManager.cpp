#include "race/NitroScreens/NitroMainMenuManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EventChannels/Channels.h"
#include "core/Extensions/ExtensionUtil.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Seams/NoInternetPopupHook.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "services/KestrunTracking/GameConfigOld.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace race {

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetAnchors(engine::RectTransform& rect, engine::Vector2 anchor) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

}  // namespace

std::string NitroMainMenuManager::RankText(int32_t rank) {
    using Kestrun::Tracking::GameConfigOld;
    const int32_t at = std::min(std::max(rank, 1), 8) - 1;
    return fmt::format("{}<size=70%>{}", rank, GameConfigOld::RankStringExtra[static_cast<size_t>(at)]);
}

void NitroMainMenuManager::OnEnable() {
    TravionUICanvasWithAnimation::OnEnable();
    if (m_NitroChallengeChange_Channel)
        m_NitroChallengeChange_Channel->OnEventRaised.Add(this, &NitroMainMenuManager::OnNitroChange);
    if (m_WarningChannel) m_WarningChannel->OnEventRaised.Add(this, &NitroMainMenuManager::OnWarningChange);
}

void NitroMainMenuManager::OnDisable() {
    TravionUICanvasWithAnimation::OnDisable();
    if (m_NitroChallengeChange_Channel)
        m_NitroChallengeChange_Channel->OnEventRaised.Remove(this, &NitroMainMenuManager::OnNitroChange);
    if (m_WarningChannel) m_WarningChannel->OnEventRaised.Remove(this, &NitroMainMenuManager::OnWarningChange);
}

void NitroMainMenuManager::OnDestroy() {
    engine::Tweens::Kill(this);
}

void NitroMainMenuManager::OnActiveWithData(const std::any& data) {
    m_Manager = Convert<GamePlayManager*>(data).value_or(nullptr);
    SetObjectActive(m_Shield, false);
    m_IsRacing = false;
    GamePlayManager* director = m_Manager.Get();
    m_PlayerCar = director ? director->playerCar.Get() : nullptr;
}

void NitroMainMenuManager::OnShow() {
    engine::CanvasGroup* panel = m_CurrentChallenge.Get();
    if (!panel) {
        OnShowCompleted();
        return;
    }
    panel->SetAlpha(0.0f);
    engine::Tweens::Float(0.0f, 1.0f, kFadeTime,
                          [group = engine::Ref<engine::CanvasGroup>(panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) {
                SetObjectActive(screen->m_Shield, true);
                screen->OnShowCompleted();
            }
        });
}

void NitroMainMenuManager::OnHide() {
    engine::CanvasGroup* panel = m_CurrentChallenge.Get();
    if (!panel) {
        OnHideCompleted();
        return;
    }
    engine::Tweens::Float(panel->alpha(), 0.0f, 0.1f,
                          [group = engine::Ref<engine::CanvasGroup>(panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) screen->OnHideCompleted();
        });
}

void NitroMainMenuManager::OnPlayGame() {
    GamePlayManager* director = m_Manager.Get();
    if (m_IsRacing || !director || !director->IsVehicleReady()) return;
    const state::GameRemoteDataSO* remote = _remoteData.Get();
    const bool needInternet = remote && remote->Data() ? remote->Data()->needInternetNitro != 0 : true;
    if (needInternet && !core::ExtensionUtil::IsConnectInternet()) {
        ShowPopupNoInternet(*this, _noInternetSprite.Get());
        return;
    }
    m_IsRacing = true;
    director->OnBeforeStartRace();
    const state::BoostNitroGamePlayData* tournament = Tournament();
    SetObjectActive(m_LapHandle, tournament && tournament->CurrentIndex() == 1);
    engine::CanvasGroup* panel = m_CurrentChallenge.Get();
    if (!panel) {
        OnPanelGone();
        return;
    }
    engine::Tweens::Float(panel->alpha(), 0.0f, kFadeTime,
                          [group = engine::Ref<engine::CanvasGroup>(panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) screen->OnPanelGone();
        });
}

void NitroMainMenuManager::OnPanelGone() {
    if (engine::CanvasGroup* panel = m_CurrentChallenge.Get()) panel->gameObject()->SetActive(false);
    if (engine::RectTransform* marker = m_Warning.Get()) SetAnchors(*marker, {kWarningHiddenX, kWarningHiddenY});
    SetObjectActive(m_UIGamePlay, true);
    const auto start = [self = engine::Ref<NitroMainMenuManager>(this)] {
        NitroMainMenuManager* screen = self.Get();
        if (!screen) return;
        SetObjectActive(screen->m_Shield, false);
        if (engine::Image* fill = screen->m_ImageProgress.Get()) fill->SetFillAmount(0.0f);
        screen->SetRank(8);
        if (GamePlayManager* director = screen->m_Manager.Get()) director->StartRace();
    };
    if (core::SmoothFeedbacks* play = m_PlayAnimation.Get()) {
        play->Execute(start);
    } else {
        start();
    }
}

void NitroMainMenuManager::OnClick_Replay() {
    PlayerCarController* player = m_PlayerCar.Get();
    if (!player || !player->isAlive || !player->canControl) return;
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    Kestrun::Tracking::GAME_PLAY::_DIE_RESTART(gamePlay ? gamePlay->CurrentLevel() : state::GamePlayData().Level(),
                                              m_CurrentProgress);
    player->Die(false);
}

void NitroMainMenuManager::SetRank(int32_t rank) {
    if (rank == m_CurrentRank) return;
    m_CurrentRank = rank;
    if (engine::Text* text = m_TextRank.Get()) text->SetText(RankText(rank));
}

void NitroMainMenuManager::OnNitroChange(float value) {
    engine::Image* gauge = m_NitroProgress.Get();
    if (!gauge) return;
    const float from = gauge->fillAmount();
    if (value == from) return;
    engine::Tweens::Kill(this);
    if (value < from) {
        ShowProgressEffect(false);
        SetObjectActive(m_FullEffect, false);
        gauge->SetFillAmount(value);
        return;
    }
    ShowProgressEffect(true);
    engine::Tweens::Float(from, value, kGaugeTweenTime,
                          [self = engine::Ref<NitroMainMenuManager>(this)](float fill) {
                              if (NitroMainMenuManager* screen = self.Get()) screen->SetGauge(fill);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) screen->ShowProgressEffect(false);
        });
}

void NitroMainMenuManager::SetGauge(float fill) {
    if (engine::Image* gauge = m_NitroProgress.Get()) gauge->SetFillAmount(fill);
    if (engine::RectTransform* tip = m_ProgressEffect.Get()) {
        engine::Vector2 position = tip->anchoredPosition();
        position.y = fill * kGaugeHeight;
        tip->SetAnchoredPosition(position);
    }
    if (fill >= 1.0f) SetObjectActive(m_FullEffect, true);
}

void NitroMainMenuManager::ShowProgressEffect(bool shown) {
    if (engine::RectTransform* tip = m_ProgressEffect.Get()) tip->gameObject()->SetActive(shown);
}

void NitroMainMenuManager::OnWarningChange(float value) {
    engine::RectTransform* marker = m_Warning.Get();
    if (!marker) return;
    const float x = marker->anchorMin().x;
    const float target = value >= 0.0f && value <= 1.0f ? x + (value - x) * kWarningEasing : value;
    SetAnchors(*marker, {target, kWarningHeight});
}

state::BoostNitroGamePlayData* NitroMainMenuManager::Tournament() const {
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    const state::GamePlayData* data = gamePlay ? gamePlay->Data().get() : nullptr;
    return data ? data->BoostNitroGamePlayData().get() : nullptr;
}

}  // namespace race
