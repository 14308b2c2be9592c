/*
 * Loads the stored settings into the controls at opening and writes changes back as they are made,
 * to the player prefs, the quality settings or the speed units. The name is the exception: it is
 * taken from its field only on release. The remaining buttons open further popups or web pages,
 * and the flag is read again when the popup regains focus, since it may have been changed in
 * between.
 */
#include "menus/Settings/PopupSettingManager.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "dashboard/Unlock/BecomeDeveloperGUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/tween/UiTweens.h"
#include "flow/ElementScripts/PopupLanguageElement.h"
#include "flow/ElementScripts/SelectFlagElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Settings/WebPages.h"
#include "platform/Services.h"
#include "platform/keyboard/IOnScreenKeyboard.h"
#include "platform/prefs/PlayerPrefs.h"
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"

namespace menus {
namespace {

constexpr std::array<float, 4> kQualityMarkerX{-318.6f, -105.4f, 104.0f, 315.6f};

// A stored volume reads as on when its whole part is 1; a value that is not finite reads as off.
bool IsOn(const char* key) {
    // A key that was never stored reads as on through the default of 1. Of stored values, 1.7 is
    // on, while 0.9 and 2.0 are off.
    return std::trunc(platform::PlayerPrefs::GetFloat(key, 1.0f)) == 1.0f;
}

void SetSprite(const engine::Ref<core::UIButton>& button, engine::Sprite* sprite) {
    if (!button) return;
    if (engine::Image* image = button->image()) image->SetSprite(sprite);
}

}  // namespace

float PopupSettingManager::QualityMarkerX(int32_t level) {
    // Levels 0 to 3 index the table directly. Anything else, such as -1 or 4, gets the second
    // position, -105.4, instead of reading outside the array.
    return level >= 0 && level < int32_t(kQualityMarkerX.size()) ? kQualityMarkerX[size_t(level)]
                                                                 : kQualityMarkerX[1];
}

void PopupSettingManager::OnEnable() {
    TravionUICanvas::OnEnable();
    if (supportBtn) supportBtn->SetActive(true);
    // Waits for the show to complete before offering the tap; OnDisable removes the listener
    // again, so reopening does not add a second one.
    if (delegates) delegates->OnShowCompleted.Add(this, &PopupSettingManager::ShowTapToContinue);
}

void PopupSettingManager::OnDisable() {
    if (delegates) delegates->OnShowCompleted.Remove(this, &PopupSettingManager::ShowTapToContinue);
    TravionUICanvas::OnDisable();
}

void PopupSettingManager::OnActive() {
    TravionUICanvas::OnActive();
    if (m_InputField && m_GameInfoData && m_GameInfoData->Data()) {
        m_InputField->SetText(m_GameInfoData->Data()->UserName());
    }
    // The listeners go on at every opening; an earlier opening's are dropped first.
    if (m_Music) {
        m_Music->Initialization(IsOn(kMusicVolumeKey));
        m_Music->OnChangeValue.Remove(this, &PopupSettingManager::OnMusicChange);
        m_Music->OnChangeValue.Add(this, &PopupSettingManager::OnMusicChange);
    }
    if (m_Sound) {
        m_Sound->Initialization(IsOn(kSoundVolumeKey));
        m_Sound->OnChangeValue.Remove(this, &PopupSettingManager::OnSoundChange);
        m_Sound->OnChangeValue.Add(this, &PopupSettingManager::OnSoundChange);
    }
    RefreshFlag();
    if (m_QualityGraphic) {
        const engine::Vector2 at = m_QualityGraphic->anchoredPosition();
        // At opening the marker jumps to its position, whereas a click on a level slides it there.
        // Only x depends on the level; y is kept from the layout.
        m_QualityGraphic->SetAnchoredPosition(
            {QualityMarkerX(engine::QualitySettings::GetQualityLevel()), at.y});
    }
    RefreshUnits();
}

void PopupSettingManager::OnReFocus() {
    RefreshFlag();
}

void PopupSettingManager::OnRelease(bool /*isReleaseImmediately*/) {
    if (!m_InputField) return;
    // An edited name exists only in the field until this point. The event is raised even when
    // there is no game data to save it to, but without a field both steps are skipped.
    const std::string name = m_InputField->text();
    if (m_GameInfoData && m_GameInfoData->Data()) m_GameInfoData->Data()->SetUserName(name);
    race::PlayerCarPlaceInfo::updateName().Raise(name);
}

void PopupSettingManager::OnClick_Quality(int32_t level) {
    engine::QualitySettings::SetQualityLevel(level);
    if (engine::RectTransform* marker = m_QualityGraphic.Get()) {
        // The level is read back from the engine and not taken from the argument, so the marker
        // shows the level that is really in effect.
        const float x = QualityMarkerX(engine::QualitySettings::GetQualityLevel());
        engine::TweenAnchorPos(marker, {x, marker->anchoredPosition().y}, kQualitySlideDuration);
    }
}

void PopupSettingManager::OnClick_KmPerHour() {
    core::SpeedUnitsUtility::ChangeToKmPerHour();
    RefreshUnits();
}

void PopupSettingManager::OnClick_MPH() {
    core::SpeedUnitsUtility::ChangeToMPH();
    RefreshUnits();
}

void PopupSettingManager::OnClick_EditName() {
    if (m_InputField) {
        m_InputField->Select();
        m_InputField->ActivateInputField();
    }
    platform::Services::Keyboard().Open("");
}

void PopupSettingManager::OnClick_ChangeFlag() {
    Travion::GameCommand::Add<Travion::SelectFlagElement>().Build();
}

void PopupSettingManager::OnClick_Language() {
    Travion::GameCommand::Add<Travion::PopupLanguageElement>().Build();
}

void PopupSettingManager::OnClick_Rate() {
    WebPages::Open(WebPages::Get().storePage);
}

void PopupSettingManager::OnClick_Policy() {
    WebPages::Open(WebPages::Get().privacyPolicy);
}

void PopupSettingManager::OnClickFacebookButton() {
    WebPages::Open(WebPages::Get().groupPage);
}

void PopupSettingManager::OnClick_Support() {
    WebPages::Open(WebPages::Get().contactPage);
}

void PopupSettingManager::DeveloperDebug() {
    const float now = engine::Time::time();
    // The gap is measured from the previous tap, not from the first, so a streak may last any time
    // as long as its taps stay close together. A tap that comes too late starts a new streak at 1.
    // The window is shown on an exact match of the count, hence once per streak.
    if (now - m_TimeTap < kTapStreakGap) {
        m_TimeTap = now;
        // Past the tenth tap the streak keeps counting, without another window.
        if (m_CountTap < std::numeric_limits<int32_t>::max()) ++m_CountTap;
        if (m_CountTap == kTapsToDeveloper) dashboard::BecomeDeveloperGUI::Show(gameObject());
        return;
    }
    m_CountTap = 1;
    m_TimeTap = now;
}

void PopupSettingManager::OnMusicChange(bool on) {
    const float value = on ? 1.0f : 0.0f;
    if (m_ChangeMusic) m_ChangeMusic->RaiseEvent(value);
    // Stored as exactly 1 or 0, the form IsOn expects at the next opening. Raising the event as
    // well lets listeners react without waiting for that.
    platform::PlayerPrefs::SetFloat(kMusicVolumeKey, value);
}

void PopupSettingManager::OnSoundChange(bool on) {
    const float value = on ? 1.0f : 0.0f;
    if (m_ChangeSound) m_ChangeSound->RaiseEvent(value);
    platform::PlayerPrefs::SetFloat(kSoundVolumeKey, value);
}

void PopupSettingManager::ShowTapToContinue() {
    if (tapToContinue) tapToContinue->ShowEnableClick();
}

void PopupSettingManager::RefreshFlag() {
    if (m_Flag && m_CountryData) m_Flag->SetSprite(m_CountryData->GetUserFlag());
}

void PopupSettingManager::RefreshUnits() {
    const bool mph = core::SpeedUnitsUtility::UseMPH();
    // Both buttons are set on every refresh, so the one that was active before loses its enabled
    // look when the unit changes.
    SetSprite(kmPerHourButton, mph ? disableSprite.Get() : enableSprite.Get());
    SetSprite(mphButton, mph ? enableSprite.Get() : disableSprite.Get());
}

}  // namespace menus
