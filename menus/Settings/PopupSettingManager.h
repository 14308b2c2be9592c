#pragma once

#include <cstdint>

#include "core/EventChannels/Channels.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/Settings/SettingSelectOption.h"
#include "race/Roster/CountryDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace menus {

// The settings popup: music and sound switches, graphics quality, speed units, the player's name and
// flag, the language, the game's web pages, and a hidden spot that opens the developer access window.
class PopupSettingManager : public Travion::TravionUICanvas {
public:
    static constexpr const char* kMusicVolumeKey = "MusicVolume";
    static constexpr const char* kSoundVolumeKey = "SFXVolume";
    static constexpr float kQualitySlideDuration = 0.15f;
    static constexpr int32_t kTapsToDeveloper = 10;
    static constexpr float kTapStreakGap = 1.0f;  // scaled seconds between two taps of one streak

    // The quality marker's anchored x under the button of a level; any other level sits under level 1.
    static float QualityMarkerX(int32_t level);

    void OnEnable() override;
    void OnDisable() override;
    void OnActive() override;
    void OnReFocus() override;
    // Stores the typed name and hands it to the player's name tag.
    void OnRelease(bool isReleaseImmediately) override;

    void OnClick_Quality(int32_t level);
    void OnClick_KmPerHour();
    void OnClick_MPH();
    // Focuses the name field and opens the on-screen keyboard.
    void OnClick_EditName();
    void OnClick_ChangeFlag();
    void OnClick_Language();
    void OnClick_Rate();
    void OnClick_Policy();
    void OnClickFacebookButton();
    void OnClick_Support();
    // The hidden spot: the tenth tap of a quick streak opens the access-code window.
    void DeveloperDebug();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<state::GameInfoDataSO> m_GameInfoData;        // the player's name and flag code
    engine::Ref<core::TapToContinueAnimation> tapToContinue;  // the close control
    engine::Ref<engine::InputField> m_InputField;             // the player's name
    engine::Ref<core::FloatEventChannelSO> m_ChangeMusic;     // music volume, heard by the audio service
    engine::Ref<core::FloatEventChannelSO> m_ChangeSound;     // effects volume, heard by the audio service
    engine::Ref<SettingSelectOption> m_Music;
    engine::Ref<SettingSelectOption> m_Sound;
    engine::Ref<engine::Image> m_Flag;                    // the player's flag
    engine::Ref<race::CountryDataSO> m_CountryData;       // the flag sprites
    engine::Ref<engine::RectTransform> m_QualityGraphic;  // slides under the chosen quality button
    engine::Ref<core::UIButton> kmPerHourButton;
    engine::Ref<core::UIButton> mphButton;
    engine::Ref<engine::Sprite> enableSprite;   // the selected unit's look
    engine::Ref<engine::Sprite> disableSprite;  // the other unit's look
    engine::Ref<engine::GameObject> supportBtn;

    int32_t m_CountTap = 0;  // taps of the current streak
    float m_TimeTap = 0.0f;  // scaled time of the streak's last tap

private:
    void OnMusicChange(bool on);
    void OnSoundChange(bool on);
    void ShowTapToContinue();
    void RefreshFlag();
    void RefreshUnits();
};

}  // namespace menus
