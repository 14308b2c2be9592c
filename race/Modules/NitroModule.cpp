/*
 * Runs one nitro from payment to wind-down. A start spends from the wallet, then switches on the
 * drive, movement, camera and display, and hands the rest to a timeline tagged with id, whose
 * callbacks clear IsUsingNitro and IsNitroEffect at different times. The end of the race kills
 * that timeline, so OnRaceComplete has to do itself what the pending callbacks would have done.
 */
#include "race/Modules/NitroModule.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Finance/FinanceDataSO.h"

namespace race {
namespace {

// Looked up on the first call and kept, since the fill is written on each step of the drain.
int32_t FillId() {
    static const int32_t id = engine::Shader::PropertyToID(NitroModule::kFillProperty);
    return id;
}

}  // namespace

void NitroModule::Awake() {
    if (const engine::Renderer* bar = m_Progress.Get()) m_Material = bar->sharedMaterial();
    id = GetInstanceID();
}

void NitroModule::UsingNitro() {
    if (IsUsingNitro) return;
    // The wallet pays first: without a nitro to spend nothing starts and the running timeline stays.
    state::FinanceDataSO* wallet = m_FinanceData.Get();
    if (!wallet || !wallet->DecreaseFinance(state::FinanceType::Nitro, 1, "", "")) {
        engine::Debug::LogWarning("There is no nitro to spend: the nitro does not start.", this);
        return;
    }
    Kestrun::Tracking::GAME_PLAY::LevelRecord().isUserBooster = true;
    if (LevelDifficultySO* difficulty = m_LevelDifficulty.Get()) difficulty->UseBooster();
    // A new start is possible while the last timeline still waits out its effect tail; left
    // running, that timeline would clear IsNitroEffect in the middle of this nitro.
    engine::Tweens::Kill(id);
    gameObject()->SetActive(true);
    IsUsingNitro = IsNitroEffect = true;

    if (VehicleBodyControl* drive = m_VehicleBodyControl.Get()) drive->UsingNitro();
    if (PlayerMovement* movement = m_VehicleMovement.Get()) movement->UsingNitro();
    m_AudioUseNitro.PlayAudioCue();
    if (CameraFollowTarget* rig = m_CameraFollowTarget.Get()) rig->StartNitroCameraEffect();
    OnUsingNitro.Raise();
    ShowProgress(1.0f);
    PlayTimeline();
}

// With 5 s of boost and 2 s of wind-down the display goes at 5 s, a new start is allowed at 7.1 s
// and the effect period ends at 9.1 s, because the tail is appended after the last inserted
// callback.
void NitroModule::PlayTimeline() {
    engine::Sequence timeline = engine::Tweens::NewSequence();
    timeline.Insert(0.0f, engine::Tweens::Float(1.0f, 0.0f, m_TimeBooster, [this](float value) {
                              ShowProgress(value);
                          }).SetEase(engine::Ease::Linear));
    timeline.InsertCallback(m_TimeBooster, [this] { HideNitro(); });
    timeline.InsertCallback(m_TimeBooster + m_AppendInterval + kRestartMargin, [this] { CanUsingNitro(); });
    timeline.AppendInterval(kEffectTail);
    timeline.AppendCallback([this] { HideNitroEffect(); });
    timeline.SetId(id).SetLink(this);
}

void NitroModule::ShowProgress(float value) {
    if (m_Material) m_Material->SetFloat(FillId(), value);
    engine::Text* countdown = m_TxtProgress.Get();
    if (!countdown) return;
    // With 5 s of boost, a value of 0.5 gives 2.5, which rounds to "00:03". The fixed prefix fits
    // rounded values from 0 to 9.
    const std::string text = "00:0" + std::to_string(std::lround(m_TimeBooster * value));
    if (countdown->text() != text) countdown->SetText(text);
}

void NitroModule::NitroExpires(float time) {
    if (VehicleBodyControl* drive = m_VehicleBodyControl.Get()) drive->NitroExpires(time);
    if (PlayerMovement* movement = m_VehicleMovement.Get()) movement->NitroExpires(time);
    if (CameraFollowTarget* rig = m_CameraFollowTarget.Get()) rig->EndNitroCameraEffect(time, engine::Ease::Linear);
}

void NitroModule::HideNitro() {
    gameObject()->SetActive(false);
    NitroExpires(m_AppendInterval);
}

void NitroModule::OnRaceComplete() {
    engine::Tweens::Kill(id);
    // HideNitro asks for the timed wind-down, so the zero-time call has to follow it to bring the
    // speed factor straight back to 1.
    HideNitro();
    NitroExpires(0.0f);
    IsUsingNitro = IsNitroEffect = false;
}

}  // namespace race
