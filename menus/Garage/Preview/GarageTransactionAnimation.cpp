/*
 * Plays the garage's cinematics over a locked flow. A public entry method first changes the
 * preview model or prepares that change, stores what must run at the end and whether the garage
 * then closes, and hands over to BeginDoor or BeginInGarage. Those lock the flow, raise the input
 * shield and start a clip; the two colour paths pass no clip and drive a tween instead.
 * CloseAnimation is the common end: it runs the stored completion and undoes the lock and the
 * shield, so each start needs its matching CloseAnimation. Update only speeds a running cinematic
 * up.
 */
#include "menus/Garage/Preview/GarageTransactionAnimation.h"

#include <utility>

#include "core/GameUtilities/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace menus {

using engine::Vector2;
using Travion::GameCommand;

namespace {

constexpr int kInputShield = 0;               // loading overlay shown for the cinematic's length
constexpr float kDoorOpenAfter = 0.5f;        // seconds after the delay until the door opens
// Both door times count from the caller's delay: with a delay of 0.75 a clip reveal starts its
// door at 1.25 s and the colour reveal at 1.5 s.
constexpr float kColorDoorOpenAfter = 0.75f;  // the same for the colour reveal
constexpr float kColorBlendAfter = 1.25f;     // seconds after the delay until the paint blends
constexpr float kDoorSeconds = 0.333f;        // the door's slide
constexpr float kBlendSeconds = 2.0f;         // the paint blend
constexpr float kWipeSeconds = 0.5f;          // the view wiping back in
// Negative, so the mask reaches past the rect's right edge and only its left edge is seen to move.
constexpr float kWipeRightInset = -200.0f;    // the mask's right inset during the wipe
constexpr float kTapFadeSeconds = 0.25f;      // the tap-to-skip text fading in
// The open anchors are the closed ones raised by 1 in y, which moves the door up by exactly one
// parent height.
constexpr Vector2 kDoorClosedMin{0.0f, 0.0f};
constexpr Vector2 kDoorClosedMax{1.0f, 1.0f};
constexpr Vector2 kDoorOpenMin{0.0f, 1.0f};
constexpr Vector2 kDoorOpenMax{1.0f, 2.0f};

// Either part may be empty and is then skipped; the result itself is never empty. The order
// matters to callers: the preview's own finishing step goes first, so the caller's completion sees
// the final model.
GarageTransactionAnimation::Completion Combine(GarageTransactionAnimation::Completion first,
                                               GarageTransactionAnimation::Completion second) {
    return [first = std::move(first), second = std::move(second)] {
        if (first) first();
        if (second) second();
    };
}

}  // namespace

// The id tags the tap text's fade and the colour tweens, so that a skip can complete them and
// OnDestroy can kill them as a group.
GarageTransactionAnimation::GarageTransactionAnimation() : m_InstanceID(GetInstanceID()) {}

void GarageTransactionAnimation::OpenAnimation(state::VehicleBodyDataSO* body, bool isRefocus,
                                               Completion completion, float delay) {
    m_OnCompleted = std::move(completion);
    m_CloseGarageOnCompleted = !isRefocus;
    // The body is swapped outright, before the door is shown, and forced, so that the same
    // template is rebuilt too when only its level has changed.
    if (body && m_VehiclePreview)
        m_VehiclePreview->UpdateVehicle(body->BodyTemplate(body->BodyLevel()), body->BodyLevel(), true);
    BeginDoor(std::string(kClipNewBody), delay);
}

void GarageTransactionAnimation::OpenAnimation(state::VehicleWheelDataSO* wheel, bool isRefocus,
                                               Completion completion, float delay) {
    Completion apply;
    // This call only dresses the wheels for the clip. The function it returns puts the new mesh on
    // for good and waits in the completion until the clip is over.
    if (wheel && m_VehiclePreview) apply = m_VehiclePreview->UpdateWheelWithAnimation(wheel->wheelGraphic);
    m_OnCompleted = Combine(std::move(apply), std::move(completion));
    m_CloseGarageOnCompleted = !isRefocus;
    BeginDoor(std::string(kClipWheel), delay);
}

void GarageTransactionAnimation::OpenAnimation(state::VehicleLedDataSO* led, bool isRefocus,
                                               Completion completion, float delay) {
    // The returned function is called on the spot, so the kit is already on the car when the door
    // opens. BuyLed keeps the same function for the end instead.
    if (led && m_VehiclePreview)
        m_VehiclePreview->UpdateLedWithAnimation(led->ledTemplate, led->garageScale)();
    m_OnCompleted = std::move(completion);
    m_CloseGarageOnCompleted = !isRefocus;
    BeginDoor(std::string(kClipLed), delay);
}

void GarageTransactionAnimation::OpenAnimation(state::VehicleColorDataSO* color, bool isRefocus,
                                               Completion completion, float delay) {
    VehiclePreview::ColorAnimation blend;
    if (m_VehiclePreview) blend = m_VehiclePreview->UpdateColorWithAnimation(color);
    m_OnCompleted = Combine(std::move(blend.restore), std::move(completion));
    m_CloseGarageOnCompleted = !isRefocus;
    // Without a clip BeginDoor returns before it builds a door sequence, so the door and the blend
    // are timed together here. With a delay of 0.75 the door moves from 1.5 s to about 1.83 s and
    // the paint blends from 2.0 s to 4.0 s.
    BeginDoor(std::nullopt, delay);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Insert(delay + kColorDoorOpenAfter, OpenDoor());
    if (blend.setter)
        sequence.Insert(delay + kColorBlendAfter,
                        engine::Tweens::Float(0.0f, 1.0f, kBlendSeconds, blend.setter));
    // The id is what lets a skip in Update find this sequence; its OnComplete then leads to
    // CloseAnimation just as a full run does.
    sequence.SetId(m_InstanceID);
    sequence.OnComplete([self = engine::Ref<GarageTransactionAnimation>(this)] {
        if (self) self->CloseAnimation();
    });
}

// Changes no model itself, so that is left to the caller. The delay is 0, so the door starts at
// 0.5 s and the clip runs from about 0.83 s.
void GarageTransactionAnimation::PlayUpgradeAnimation(Completion completion) {
    m_OnCompleted = std::move(completion);
    m_CloseGarageOnCompleted = false;
    BeginDoor(std::string(kClipUpgrade), 0.0f);
}

void GarageTransactionAnimation::BuyWheel(state::VehicleWheelDataSO* wheel) {
    // The preview's finishing step is the whole completion here; with no wheel or no preview it
    // stays empty and RunCompletion does nothing.
    m_OnCompleted = wheel && m_VehiclePreview
                        ? m_VehiclePreview->UpdateWheelWithAnimation(wheel->wheelGraphic)
                        : Completion{};
    m_CloseGarageOnCompleted = false;
    BeginInGarage(std::string(kClipWheel));
}

void GarageTransactionAnimation::BuyLed(state::VehicleLedDataSO* led) {
    // Nothing changes on the car yet: the kit is mounted when CloseAnimation runs this function.
    m_OnCompleted = led && m_VehiclePreview
                        ? m_VehiclePreview->UpdateLedWithAnimation(led->ledTemplate, led->garageScale)
                        : Completion{};
    m_CloseGarageOnCompleted = false;
    BeginInGarage(std::string(kClipLed));
}

void GarageTransactionAnimation::BuyColor(state::VehicleColorDataSO* color) {
    VehiclePreview::ColorAnimation blend;
    if (m_VehiclePreview) blend = m_VehiclePreview->UpdateColorWithAnimation(color);
    m_OnCompleted = std::move(blend.restore);
    m_CloseGarageOnCompleted = false;
    BeginInGarage(std::nullopt);
    auto close = [self = engine::Ref<GarageTransactionAnimation>(this)] {
        if (self) self->CloseAnimation();
    };
    // Without a setter there is no tween to end the cinematic, so it is closed at once; otherwise
    // the lock and shield just taken by BeginInGarage would stay.
    if (!blend.setter) {
        close();
        return;
    }
    engine::Tweens::Float(0.0f, 1.0f, kBlendSeconds, blend.setter).SetId(m_InstanceID).OnComplete(close);
}

// Taken once per cinematic. The flow lock is given back in CommonFinish or in the purchase branch
// of CloseAnimation, the overlay in that branch or in BackToUICamera. The text starts transparent
// because the first tap fades it in.
void GarageTransactionAnimation::LockAndShield() {
    GameCommand::LockFlow();
    if (m_TapToSkip) m_TapToSkip->SetColor(core::GameConfig::WhiteClear);
    GameCommand::LoadingOn(kInputShield);
}

void GarageTransactionAnimation::BeginDoor(std::optional<std::string> clip, float delay) {
    LockAndShield();
    // The door is put back to closed before the object is activated, otherwise it would appear
    // where the last cinematic left it, open.
    if (engine::RectTransform* door = m_Door.Get()) {
        door->SetAnchorMin(kDoorClosedMin);
        door->SetAnchorMax(kDoorClosedMax);
    }
    m_FadeText = false;
    m_CanSkip = false;
    gameObject()->SetActive(true);
    m_ActiveOfferEffectOnCompleted = false;
    m_CurrentAnimationClipName.reset();
    if (clip) {
        // Only an effect that was showing is hidden and noted, so BackToUICamera does not switch
        // on one that was off before.
        if (engine::GameObject* effect = m_OfferCarEffect.Get(); effect && effect->activeSelf()) {
            effect->SetActive(false);
            m_ActiveOfferEffectOnCompleted = true;
        }
        // Speed 0 holds the clip on its first frame behind the closed door; the sequence below
        // releases it once the door is up.
        StartClip(*clip, 0.0f);
    }
    // The preview goes back to its starting camera pose first; then the texture camera and the
    // garage UI make way for the cinematic camera.
    if (m_GaragePreview) m_GaragePreview->StopRotate();
    if (m_TextureCamera) m_TextureCamera->SetEnabled(false);
    if (m_AnimationCamera) m_AnimationCamera->SetActive(true);
    if (rootCanvas) rootCanvas->SetEnabled(false);
    if (!clip) return;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Insert(delay + kDoorOpenAfter, OpenDoor());
    // Speed 1 is the clip's natural pace, not the normalised speed used elsewhere. The sequence
    // carries no id, so the Ref test covers a component destroyed in the meantime.
    sequence.OnComplete([self = engine::Ref<GarageTransactionAnimation>(this)] {
        if (engine::AnimationState* state = self ? self->CurrentClip() : nullptr) state->speed = 1.0f;
    });
}

void GarageTransactionAnimation::BeginInGarage(std::optional<std::string> clip) {
    if (m_SkipAnimation) m_SkipAnimation->SetActive(true);
    LockAndShield();
    m_CurrentAnimationClipName.reset();
    m_FadeText = false;
    m_CanSkip = false;
    if (m_GaragePreview) m_GaragePreview->StopRotate();
    // Makes CloseAnimation take its short branch: no door, camera or canvas was changed here, so
    // none has to be put back.
    m_IsPlayUnlockCash = true;
    if (!clip) return;
    engine::AnimationState* state = m_GarageAnimation ? m_GarageAnimation->GetState(*clip) : nullptr;
    const float length = state && state->clip ? state->clip->length() : 0.0f;
    // Dividing by the length cancels the multiplication in SetClipNormalizedSpeed, so the clip
    // keeps its own pace: speed 1 on a 2 s clip gives 0.5, and 0.5 times 2 is 1 again.
    StartClip(*clip, state && length > 0.0f ? state->speed / length : 1.0f);
}

engine::Tween GarageTransactionAnimation::OpenDoor() {
    engine::RectTransform* door = m_Door.Get();
    // Without a door an interval of equal length stands in, so the steps that follow in the
    // sequence keep their times.
    if (!door) return engine::Tweens::NewSequence().AppendInterval(kDoorSeconds);
    return engine::TweenAnchors(door, kDoorOpenMin, kDoorOpenMax, kDoorSeconds, engine::Ease::OutQuad);
}

void GarageTransactionAnimation::StartClip(const std::string& clip, float normalizedSpeed) {
    m_CurrentAnimationClipName = clip;
    engine::Animation* animation = m_GarageAnimation.Get();
    engine::AnimationState* state = animation ? animation->GetState(clip) : nullptr;
    const float length = state && state->clip ? state->clip->length() : 0.0f;
    // Read before the speed is overwritten below, because RestoreClipSpeed needs the value the
    // clip had at rest. A missing clip or one of zero length falls back to 1 rather than dividing
    // by zero.
    m_TempSpeedAnimation = state && length > 0.0f ? state->speed / length : 1.0f;
    if (!animation || !animation->Play(clip)) return;
    SetClipNormalizedSpeed(normalizedSpeed);
}

engine::AnimationState* GarageTransactionAnimation::CurrentClip() const {
    engine::Animation* animation = m_GarageAnimation.Get();
    return animation && m_CurrentAnimationClipName ? animation->GetState(*m_CurrentAnimationClipName)
                                                   : nullptr;
}

void GarageTransactionAnimation::SetClipNormalizedSpeed(float normalizedSpeed) {
    engine::AnimationState* state = CurrentClip();
    if (!state || !state->clip) return;
    // A normalised speed of 1 plays the whole clip in one second whatever its length: a 3 s clip
    // gets speed 3. Zero freezes it.
    state->speed = normalizedSpeed * state->clip->length();
}

void GarageTransactionAnimation::RestoreClipSpeed() {
    if (m_CurrentAnimationClipName) SetClipNormalizedSpeed(m_TempSpeedAnimation);
}

void GarageTransactionAnimation::Update() {
    if (!engine::Input::pointer().pressed) return;
    // The first tap only starts the fade. m_CanSkip is set when the fade ends, so taps within that
    // quarter second do nothing and a quick double tap cannot skip by accident.
    if (!m_FadeText) {
        m_FadeText = true;
        if (!m_TapToSkip) return;
        engine::TweenFade(m_TapToSkip.Get(), 1.0f, kTapFadeSeconds)
            .SetId(m_InstanceID)
            .OnComplete([self = engine::Ref<GarageTransactionAnimation>(this)] {
                if (self) self->m_CanSkip = true;
            });
        return;
    }
    if (!m_CanSkip) return;
    // A clip is not cut off but hurried to the pace of one second per full length, so its
    // remaining events are still reached. The colour blend has no clip and its tweens are
    // completed by id instead.
    if (m_CurrentAnimationClipName)
        SetClipNormalizedSpeed(1.0f);
    else
        engine::Tweens::Complete(m_InstanceID, true);
}

// Ends in one of three ways: a purchase only lifts the lock and shield, a reveal that closes the
// garage releases the garage element, and the rest wipe the garage view back in.
void GarageTransactionAnimation::CloseAnimation() {
    if (m_IsPlayUnlockCash) {
        m_IsPlayUnlockCash = false;
        if (m_SkipAnimation) m_SkipAnimation->SetActive(false);
        RestoreClipSpeed();
        if (m_GaragePreview) m_GaragePreview->ResumeRotate();
        RunCompletion();
        GameCommand::UnlockFlow();
        GameCommand::LoadingOff(kInputShield);
        return;
    }
    if (m_CloseGarageOnCompleted) {
        // CommonFinish unlocks the flow before the release is requested; the other way round the
        // request would meet a flow that is still locked.
        CommonFinish();
        BackToUICamera();
        GameCommand::Release<Travion::GarageElement>().Build();
        return;
    }
    engine::RectMask2D* mask = m_Rect.Get();
    if (!mask) {
        CommonFinish();
        BackToUICamera();
        return;
    }
    mask->SetEnabled(true);
    const auto* rect = dynamic_cast<const engine::RectTransform*>(mask->transform());
    const float width = rect ? rect->rect().width : 0.0f;
    // The left inset starts at the full width, so the view is clipped away before CommonFinish
    // enables the canvas again; set later, the whole garage could flash up before the wipe. The
    // tween then brings the inset from the width down to 0.
    mask->SetPadding({width, 0.0f, kWipeRightInset, 0.0f});
    CommonFinish();
    engine::Tweens::Float(width, 0.0f, kWipeSeconds,
                          [mask = engine::Ref<engine::RectMask2D>(mask)](float left) {
                              if (!mask) return;
                              engine::Vector4 padding = mask->padding();
                              padding.x = left;
                              mask->SetPadding(padding);
                          })
        .SetLink(this)
        .OnComplete([self = engine::Ref<GarageTransactionAnimation>(this)] {
            // The cinematic camera and the input shield stay until the wipe is over, so the
            // uncovered part of the screen still has a picture and taps stay blocked.
            if (self) self->BackToUICamera();
        });
}

void GarageTransactionAnimation::CommonFinish() {
    if (m_GaragePreview) m_GaragePreview->ResumeRotate();
    if (m_TextureCamera) m_TextureCamera->SetEnabled(true);
    if (rootCanvas) rootCanvas->SetEnabled(true);
    // The completion runs while the flow is still locked, so the model has its final look before
    // other flow steps can go on. Deactivating the object afterwards also stops Update from
    // reading taps.
    RunCompletion();
    GameCommand::UnlockFlow();
    gameObject()->SetActive(false);
    RestoreClipSpeed();
}

// Kept apart from CommonFinish because the wipe needs the time between the two. The offer effect
// returns only if BeginDoor hid it.
void GarageTransactionAnimation::BackToUICamera() {
    if (m_AnimationCamera) m_AnimationCamera->SetActive(false);
    if (m_Rect) m_Rect->SetEnabled(false);
    GameCommand::LoadingOff(kInputShield);
    if (m_ActiveOfferEffectOnCompleted && m_OfferCarEffect) m_OfferCarEffect->SetActive(true);
}

void GarageTransactionAnimation::RunCompletion() {
    // The member is emptied before the call, so the completion cannot run twice, and one that
    // starts another cinematic can store a new completion without losing it.
    Completion completion = std::exchange(m_OnCompleted, nullptr);
    if (completion) completion();
}

void GarageTransactionAnimation::OnDestroy() {
    // Tweens with this id would otherwise go on after the component is gone.
    engine::Tweens::Kill(m_InstanceID);
}

}  // namespace menus
