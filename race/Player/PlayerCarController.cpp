/*
 * Runs the player's car from touch input to respawn. Each physics step turns the touch into
 * throttle and sideways movement, updates the catch-up factor and then moves the car. Each frame
 * eases the time scale toward 0 while no finger is down and back to 1 after a press. Obstacles and
 * falls end in a death, after which OnRespawn chooses between an interstitial ad and a direct
 * respawn, and PlayerRespawn revives the car. The flags isAlive and canControl gate steering,
 * deaths and slow motion alike.
 */
#include "race/Player/PlayerCarController.h"

#include <algorithm>
#include <string>

#include "ads/InAppAdvertising/IAAController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "race/Actors/CarActorManager.h"
#include "race/GameMode/BaseGamePlayLogic.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/Finance/FinanceElementData.h"
#include "state/RemoteConfig/RemoteData.h"

namespace race {

using engine::Mathf;
using engine::Time;

void PlayerCarController::Initialize(CarActorManager* manager) {
    carActorManager = manager;
    // The callback captures this, so the movement must not call it once the controller is gone.
    if (PlayerMovement* movement = playerMovement.Get())
        movement->Initialization([this] { FallOutOfRoad(); });
    isPlayer = true;
    if (PlayerMovement* movement = playerMovement.Get())
        movement->SetControlledCamera(cameraFollowTarget.Get(), this);
}

void PlayerCarController::StartRace() {
    if (PlayerMovement* movement = playerMovement.Get()) {
        // Rotations and their speeds are cleared before camera control is switched on, so no
        // leftover turn carries into the race.
        movement->cameraOffsetRotation = movement->cameraTargetRotation = engine::Quaternion::identity();
        movement->cameraOffsetRotationSpeed = movement->cameraTargetRotationSpeed = 0.0f;
        movement->isCameraControl = true;
    }
    OnStartRace();
}

void PlayerCarController::OnHitObstacle(engine::Object* obstacle) {
    // Checked before tracking, so a hit while dead or without control is neither logged nor turned
    // into another death.
    if (!isAlive || !canControl) return;
    Kestrun::Tracking::GAME_PLAY::_DIE_HIT_OBSTACLE(CurrentLevel(),
                                                    obstacle ? obstacle->name() : std::string());
    Die(true);
}

void PlayerCarController::OnDie() {
    if (PlayerMovement* movement = playerMovement.Get()) movement->OnVehicleDie();
    Respawn(kRespawnDelay);
}

void PlayerCarController::RaceComplete() {
    // The car may finish while time is slowed, so normal speed is restored before the completion
    // steps run.
    ResetTimeScale();
    if (PlayerMovement* movement = playerMovement.Get()) movement->isCameraControl = false;
    CarActor::RaceComplete();
    if (race::NitroModule* nitro = m_Nitro.Get()) nitro->OnRaceComplete();
}

void PlayerCarController::OnRespawn() {
    race::ShieldModule* shield = m_Shield.Get();
    // A true answer from the shield skips the ad check, but the death still counts toward the next
    // ad.
    if (!(shield && shield->OnShieldHitObstacle())) {
        const state::GameRemoteDataSO* remoteData = m_GameRemoteData.Get();
        const state::RemoteData remote =
            remoteData && remoteData->Data() ? *remoteData->Data() : state::RemoteData{};
        // From a count of 0 and with count_adsDie at 3, three respawns pass directly and raise the
        // count to 3; the fourth shows the ad, provided the level has reached lv_adsDie.
        if (CurrentLevel() >= remote.lv_adsDie && countAdsDie >= remote.count_adsDie) {
            // Holds a Ref because the ad may end after the controller is destroyed; the callback
            // then does nothing. The count restarts when the callback runs, not when the ad is
            // requested.
            auto respawn = [self = engine::Ref<PlayerCarController>(this)] {
                PlayerCarController* player = self.Get();
                if (!player) return;
                player->countAdsDie = 0;
                player->PlayerRespawn();
            };
            Kestrun::IAAController* ads = Kestrun::IAAController::Instance();
            // Without an ad controller nobody would run the callback and the car would stay dead,
            // so it runs here.
            if (!ads) {
                respawn();
                return;
            }
            BaseGamePlayLogic* logic = Logic();
            ads->ShowInterstitialAds(respawn, logic ? logic->GetLogAdsDie() : std::string(), false);
            return;
        }
    }
    ++countAdsDie;
    PlayerRespawn();
}

void PlayerCarController::ResetState() {
    CarActor::ResetState();
    isTouchDrag = false;
}

void PlayerCarController::UsingNitro() {
    if (race::NitroModule* nitro = m_Nitro.Get()) nitro->UsingNitro();
}

bool PlayerCarController::IsUsingNitro() const {
    const race::NitroModule* nitro = m_Nitro.Get();
    return nitro && nitro->IsUsingNitro;
}

bool PlayerCarController::IsNitroEffect() const {
    const race::NitroModule* nitro = m_Nitro.Get();
    return nitro && nitro->IsNitroEffect;
}

void PlayerCarController::UsingShield(bool hasDelay) {
    race::ShieldModule* shield = m_Shield.Get();
    if (!shield) return;
    const state::FinanceDataSO* wallet = m_FinanceData.Get();
    const state::FinanceElementData* element =
        wallet ? wallet->GetFinanceElement(state::FinanceType::Shield) : nullptr;
    const int32_t balance = element ? element->Value().Value() : 0;
    if (hasDelay) {
        shield->UsingShieldHasDelay(balance);
    } else {
        shield->UsingShield(balance);
    }
}

void PlayerCarController::RemoveShield() {
    if (race::ShieldModule* shield = m_Shield.Get()) shield->RemoveShield(false);
}

void PlayerCarController::OnShieldHitObstacle() {
    if (IsUsingNitro()) return;
    if (race::ShieldModule* shield = m_Shield.Get()) shield->OnShieldHitObstacle();
}

void PlayerCarController::PauseTimeScale() {
    SetTimeScale(0.0f);
    m_TimeChangeInputStage = kPausedInputStage;
    // With m_IsInput false, UpdateTimeScale does not raise the scale of a live, controllable car,
    // so time stays stopped until a new press; a finger already down is not enough.
    m_IsInput = false;
}

void PlayerCarController::ResetTimeScale() {
    SetTimeScale(1.0f);
    m_TimeChangeInputStage = 0.0f;
    m_IsInput = false;
}

void PlayerCarController::PauseGame() {
    m_IsPause = true;
    // Remembered before zeroing, so resuming returns to the same scale even out of slow motion.
    // The pause sets Time directly, so neither m_CurrentTimeScale nor the channel learns of it.
    m_LastTimeScale = Time::timeScale();
    Time::SetTimeScale(0.0f);
}

void PlayerCarController::ResumeGame() {
    Time::SetTimeScale(0.0f);
    // The tween runs on unscaled time, since at scale 0 it would otherwise never advance.
    // m_IsPause stays set until it completes, which keeps UpdateTimeScale from changing the scale
    // meanwhile.
    engine::Tweens::ToTimeScale(m_LastTimeScale, kResumeSeconds)
        .SetUpdate(true)
        .SetLink(this)
        .OnComplete([self = engine::Ref<PlayerCarController>(this)] {
            if (PlayerCarController* player = self.Get()) player->m_IsPause = false;
        });
}

void PlayerCarController::TrackingFallOutOfRoad() {
    switch (GamePlayModeManagerSO::currentMode()) {
        case GamePlayMode::Normal: {
            BaseGamePlayLogic* logic = Logic();
            Kestrun::Tracking::GAME_PLAY::_DIE_FALL(logic ? logic->GetLogDieFallOut() : std::string(),
                                                    currentProgress);
            break;
        }
        case GamePlayMode::NitroBoost: {
            const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
            const state::GamePlayData* data = gamePlay ? gamePlay->Data().get() : nullptr;
            const state::BoostNitroGamePlayData* nitro =
                data ? data->BoostNitroGamePlayData().get() : nullptr;
            if (nitro)
                Kestrun::Tracking::NITRO_BOOST::_PLAYER_DIE(nitro->CurrentIndex(), nitro->CurrentLevel(),
                                                            currentProgress);
            break;
        }
        case GamePlayMode::StreetRacing:
            break;
    }
}

void PlayerCarController::PlayerRespawn() {
    isAlive = true;
    if (CameraFollowTarget* rig = cameraFollowTarget.Get()) {
        const engine::Transform* car = transform();
        // Puts the camera rig back at its stored pose relative to the car. The rotation uses the
        // car's local one, which equals its world rotation while its parents are unrotated.
        rig->transform()->SetPosition(car->TransformPoint(cameraRelativePosition));
        rig->transform()->SetRotation(car->localRotation() * cameraRelativeRotation);
    }
    // A finger still down has to start a new drag, which takes a fresh reference position and so
    // avoids a sideways jump.
    isTouchDrag = false;
}

void PlayerCarController::FixedUpdate() {
    PlayerMovement* movement = playerMovement.Get();
    if (!movement) return;
    if (!isAlive) {
        movement->ApplyGravity();
        return;
    }
    // Touch comes first, so this step's throttle and sideways movement are in place before the
    // drive body and the movement use them; the speed factor is likewise set before the movement
    // runs.
    TouchControl();
    if (VehicleBodyControl* drive = vehicleBodyControl.Get()) drive->UpdatePhysics();
    UpdateCatchUp();
    if (canControl) {
        movement->UpdatePhysics();
    } else {
        movement->ApplyGravity();
    }
}

void PlayerCarController::TouchControl() {
    VehicleBodyControl* drive = vehicleBodyControl.Get();
    PlayerMovement* movement = playerMovement.Get();
    if (!canControl || !drive || !movement) return;
    const engine::PointerState pointer = engine::Input::pointer();
    if (pointer.released) isTouchDrag = false;
    if (!pointer.held) {
        // The car coasts unless nitro runs.
        drive->isThrottle = drive->isBoosting = IsUsingNitro();
        return;
    }
    if (isTouchDrag) {
        drive->isThrottle = drive->isBoosting = true;
        // In the air the drag moves nothing, yet the reference position below still advances, so
        // the distance swiped before landing is not applied all at once.
        if (drive->IsGrounded()) {
            const float drag =
                (pointer.position.x - previousTouchPosition.x) * kDragGain * Time::fixedDeltaTime();
            movement->HorizontalMove(Mathf::Clamp(drag, -maxTouchDragDelta, maxTouchDragDelta));
        }
        previousTouchPosition = pointer.position;
        return;
    }
    // A press that began over the UI never steers.
    if (!engine::EventSystem::current()) return;
    // Tests where the press began, not where the finger is now, so sliding off a button does not
    // start steering. This step just stores the reference position; sideways movement begins with
    // the next one.
    engine::EventSystem::RaycastAll(pointer.pressPosition, m_UiHits);
    if (!m_UiHits.empty()) return;
    previousTouchPosition = pointer.position;
    isTouchDrag = true;
}

void PlayerCarController::UpdateCatchUp() {
    PlayerMovement* movement = playerMovement.Get();
    // The factor is 1 up to kCatchUpStart, rises linearly, reaches 1 + kCatchUpGain / 2 halfway
    // through kCatchUpSpan and stays at 1 + kCatchUpGain beyond it. FixedUpdate has already
    // checked that the movement exists.
    const float factor =
        currentProgress <= kCatchUpStart
            ? 1.0f
            : 1.0f + kCatchUpGain * std::min((currentProgress - kCatchUpStart) / kCatchUpSpan, 1.0f);
    if (movement->MaxSpeedFactor() != factor) movement->ControlMaxSpeedFactorByProgress(factor);
}

void PlayerCarController::Update() {
    UpdateTimeScale();
}

void PlayerCarController::UpdateTimeScale() {
    if (m_IsPause) return;
    const engine::PointerState pointer = engine::Input::pointer();
    // Presses are recorded before the mode and life checks, so m_IsInput is already right when
    // control returns.
    if (pointer.pressed) {
        m_IsInput = true;
        m_TimeChangeInputStage = 0.0f;
    } else if (pointer.released) {
        m_IsInput = false;
        m_TimeChangeInputStage = 0.0f;
    }
    if (GamePlayModeManagerSO::currentMode() == GamePlayMode::StreetRacing) return;

    const float scale = Time::timeScale();
    if (!canControl || !isAlive) {
        // Slow motion ends at once, without easing, when the car dies or loses control.
        if (scale < 1.0f) SetTimeScale(1.0f);
        return;
    }
    // Scaled time would be 0 while the game stands still, and a press could then never start it
    // again.
    const float dt = Time::unscaledDeltaTime();
    if (m_IsInput) {
        if (scale < 1.0f) SetTimeScale(std::min(scale + dt * m_PlaySpeed, 1.0f));
        return;
    }
    m_TimeChangeInputStage += dt;
    // With m_PauseSpeed at 2 and frames of 0.02 s the scale falls by 0.04 per frame, from 1 to 0
    // in 25 frames.
    if (m_TimeChangeInputStage > m_TimeStartPause && scale > 0.0f)
        SetTimeScale(std::max(scale - dt * m_PauseSpeed, 0.0f));
}

void PlayerCarController::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
    m_CurrentTimeScale = scale;
    if (m_TimeScaleChange_Channel) m_TimeScaleChange_Channel->RaiseEvent(scale);
}

void PlayerCarController::FallOutOfRoad() {
    // The same gate as for obstacles, so a fall reported while the car is dead is neither tracked
    // nor acted on.
    if (!isAlive || !canControl) return;
    TrackingFallOutOfRoad();
    Die(false);
}

BaseGamePlayLogic* PlayerCarController::Logic() const {
    const GamePlayModeManagerSO* modes = _gameMode.Get();
    return modes ? modes->GetCurrentLogic() : nullptr;
}

// Answers 0 when there is no game data, so callers need no check of their own.
int32_t PlayerCarController::CurrentLevel() const {
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    return gamePlay && gamePlay->Data() ? gamePlay->CurrentLevel() : 0;
}

}  // namespace race
