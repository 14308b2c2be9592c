/*
 * Builds the settings popup and registers it in the addressables catalog. BuildContent first gives
 * the manager its data assets and the two volume channels, then lays out the panel from top to
 * bottom through one helper for each group of controls. The helpers create the widgets, store
 * those the manager needs in its fields and bind clicks to its methods, so the manager is the one
 * state they share. The music and sound switches are returned to BuildContent, which stores them
 * itself. The close control lies outside the panel, on the safe view.
 */
#include "app/menus/SettingPopupTemplate.h"

#include <array>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/EventChannels/Channels.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupSettingElement.h"
#include "menus/Settings/PopupSettingManager.h"
#include "menus/Settings/SettingSelectOption.h"
#include "race/Roster/CountryDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupSettingManager;

constexpr float kSwitchTravel = 0.2f;  // seconds for a full switch travel
constexpr int kNameLimit = 16;
constexpr Color kSwitchTrack{0.2f, 0.27f, 0.42f, 1.0f};
constexpr Color kMarker{0.3f, 0.75f, 1.0f, 1.0f};
// The index is the quality level handed to the manager, so the order matters: "quality_low" is
// level 0 and "quality_ultra" is level 3. The strings also serve as object names and localization
// entries.
constexpr std::array<const char*, 4> kQualityEntries{"quality_low", "quality_medium", "quality_high",
                                                     "quality_ultra"};

// A titled row of the panel.
GameObject& Row(GameObject& panel, const std::string& name, float anchorY, const std::string& entry) {
    // anchorY is a fraction of the panel height. On the 1500-high panel, Music at 0.86 and Sound
    // at 0.77 are 135 apart, which leaves 5 between rows 130 high.
    RectTransform* row = MenuUiKit::Box(panel, name, {0.5f, anchorY}, {880, 130});
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*row->gameObject(), "Title", {0.15f, 0.5f}, {240, 100}), entry,
                              44.0f);
    return *row->gameObject();
}

// A switch: the track takes taps, the slider takes drags; the handle's second child is the on-mark.
::menus::SettingSelectOption* Switch(GameObject& row) {
    RectTransform* rect = MenuUiKit::Box(row, "Switch", {0.7f, 0.5f}, {240, 90});
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    auto* option = rect->gameObject()->AddComponent<::menus::SettingSelectOption>();
    RectTransform* track = MenuUiKit::Fill(*rect->gameObject(), "Track");
    MenuUiKit::Panel(*track, kSwitchTrack, true);
    // The button is on the track and not on the switch root, where the slider sits, so a tap and a
    // drag reach the option by separate ways.
    track->gameObject()->AddComponent<Button>()->onClick.Add(option,
                                                             &::menus::SettingSelectOption::OnChangeByButton);
    // Slot 0 holds the "on" text and slot 1 the "off" text; swapping them would show the wrong
    // word for a state.
    option->m_BackgroundText[0] =
        MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*rect->gameObject(), "OnText", {0.3f, 0.5f}, {110, 80}),
                                  "switch_on", 34.0f)
            ->gameObject();
    option->m_BackgroundText[1] =
        MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*rect->gameObject(), "OffText", {0.7f, 0.5f}, {110, 80}),
                                  "switch_off", 34.0f)
            ->gameObject();
    RectTransform* area = MenuUiKit::Fill(*rect->gameObject(), "HandleArea");
    // Narrows the handle's range by one handle width: 240 - 90 = 150. The centre then runs from 45
    // to 195, so the 90-wide handle stays inside the track at both ends.
    area->SetSizeDelta({-90, 0});
    RectTransform* handle = MenuUiKit::Box(*area->gameObject(), "Handle", {0, 0.5f}, {90, 90});
    MenuUiKit::Panel(*handle, Color::white());
    // Create this before OnMark: the on-mark is found by its place as second child.
    MenuUiKit::Panel(*MenuUiKit::Fill(*handle->gameObject(), "Off"), {0.6f, 0.6f, 0.6f, 1.0f});
    MenuUiKit::Panel(*MenuUiKit::Box(*handle->gameObject(), "OnMark", {0.5f, 0.5f}, {50, 50}), kMarker);
    slider->SetHandleRect(handle);
    option->m_Slider = slider;
    option->m_AnimationDuration = kSwitchTravel;
    return option;
}

void Quality(GameObject& panel, Manager& popup) {
    GameObject& row = Row(panel, "Quality", 0.66f, "quality");
    // The level buttons hang from the bottom edge of the row, 40 lower, to clear the title. That
    // takes extra room, so the Units row sits at 0.52, 210 below this one, and not the 135 that
    // separates Music from Sound.
    RectTransform* buttons = MenuUiKit::Box(row, "Levels", {0.5f, 0.0f}, {880, 100}, {0, -40});
    // Made before the buttons, so it is drawn beneath their labels. It starts at level 1,
    // "quality_medium", and takes its position from the same QualityMarkerX that places the
    // buttons; the two line up as long as both use it.
    RectTransform* marker = MenuUiKit::Box(*buttons->gameObject(), "Marker", {0.5f, 0.5f}, {200, 100},
                                           {Manager::QualityMarkerX(1), 0});
    MenuUiKit::Panel(*marker, kMarker);
    popup.m_QualityGraphic = marker;
    for (int32_t level = 0; level < int32_t(kQualityEntries.size()); ++level) {
        RectTransform* rect = MenuUiKit::Box(*buttons->gameObject(), kQualityEntries[size_t(level)],
                                             {0.5f, 0.5f}, {200, 100}, {Manager::QualityMarkerX(level), 0});
        // A clear panel: it shows nothing, so the marker stays visible behind the label, but it
        // gives the button an area to take taps.
        MenuUiKit::Panel(*rect, {0, 0, 0, 0}, true);
        MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*rect->gameObject(), "Label"),
                                  kQualityEntries[size_t(level)], 36.0f);
        // The loop index goes along with the click, so one handler serves the four levels.
        rect->gameObject()->AddComponent<core::UIButton>()->onClick().Add(
            MenuTemplateButtons::Call(popup, &Manager::OnClick_Quality, level));
    }
}

void Units(GameObject& panel, Manager& popup) {
    GameObject& row = Row(panel, "Units", 0.52f, "speed_units");
    popup.kmPerHourButton =
        MenuTemplateButtons::Add(row, "KmPerHour", {0.5f, 0.5f}, {220, 100}, "",
                                 MenuTemplateButtons::Call(popup, &Manager::OnClick_KmPerHour));
    // The unit names are literal text and not localization entries, unlike the row title.
    MenuUiKit::Label(*MenuUiKit::Fill(*popup.kmPerHourButton->gameObject(), "Label"), "KM/H", 40.0f);
    popup.mphButton = MenuTemplateButtons::Add(row, "MPH", {0.8f, 0.5f}, {220, 100}, "",
                                               MenuTemplateButtons::Call(popup, &Manager::OnClick_MPH));
    MenuUiKit::Label(*MenuUiKit::Fill(*popup.mphButton->gameObject(), "Label"), "MPH", 40.0f);
    // Both sprites are looked up by name, and the manager keeps pointers to the shared assets, not
    // copies.
    popup.enableSprite = &AssetDatabase::FindOrCreate<Sprite>("SettingUnitSelected");
    popup.disableSprite = &AssetDatabase::FindOrCreate<Sprite>("SettingUnitUnselected");
}

void Player(GameObject& panel, Manager& popup) {
    GameObject& row = Row(panel, "Name", 0.42f, "player_name");
    RectTransform* field = MenuUiKit::Box(row, "NameField", {0.55f, 0.5f}, {380, 100});
    MenuUiKit::Panel(*field, Color::white(), true);
    auto* input = field->gameObject()->AddComponent<InputField>();
    Text* text = MenuUiKit::Label(*MenuUiKit::Fill(*field->gameObject(), "Text"), "", 40.0f);
    // The field's panel is white, so the text needs a dark colour to be readable.
    text->SetColor(Color::black());
    // The label must exist before this call, since the input field shows what is typed through it.
    // The limit of 16 characters and the name content type then restrict what can be entered.
    input->SetTextComponent(text);
    input->SetCharacterLimit(kNameLimit);
    input->SetContentType(InputField::ContentType::Name);
    popup.m_InputField = input;
    MenuTemplateButtons::Add(row, "EditName", {0.88f, 0.5f}, {160, 100}, "edit_name",
                             MenuTemplateButtons::Call(popup, &Manager::OnClick_EditName));

    GameObject& flagRow = Row(panel, "Flag", 0.32f, "flag");
    core::UIButton* flag =
        MenuTemplateButtons::Add(flagRow, "ChangeFlag", {0.45f, 0.5f}, {128, 96}, "",
                                 MenuTemplateButtons::Call(popup, &Manager::OnClick_ChangeFlag));
    // The button's own image doubles as the flag picture, so changing the sprite through m_Flag
    // changes the button itself. White leaves the flag's colours untinted.
    popup.m_Flag = flag->image();
    popup.m_Flag->SetColor(Color::white());
    MenuTemplateButtons::Add(flagRow, "Language", {0.78f, 0.5f}, {320, 100}, "language",
                             MenuTemplateButtons::Call(popup, &Manager::OnClick_Language));
}

void Links(GameObject& panel, Manager& popup) {
    // A plain box and not a Row(), as this line has no title. The anchors step by 0.25 of 880,
    // which is 220, so buttons 205 wide keep a gap of 15.
    RectTransform* row = MenuUiKit::Box(panel, "Links", {0.5f, 0.2f}, {880, 110});
    GameObject& links = *row->gameObject();
    MenuTemplateButtons::Add(links, "Rate", {0.125f, 0.5f}, {205, 100}, "rate_us",
                             MenuTemplateButtons::Call(popup, &Manager::OnClick_Rate));
    MenuTemplateButtons::Add(links, "Policy", {0.375f, 0.5f}, {205, 100}, "privacy_policy",
                             MenuTemplateButtons::Call(popup, &Manager::OnClick_Policy));
    MenuTemplateButtons::Add(links, "Community", {0.625f, 0.5f}, {205, 100}, "community",
                             MenuTemplateButtons::Call(popup, &Manager::OnClickFacebookButton));
    // The manager keeps this link's object as well as receiving its click; the other three links
    // are bound to their handlers and not stored.
    popup.supportBtn = MenuTemplateButtons::Add(links, "Support", {0.875f, 0.5f}, {205, 100}, "support",
                                                MenuTemplateButtons::Call(popup, &Manager::OnClick_Support))
                           ->gameObject();
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    // Needs the manager on the root beforehand; Build() passes the function that adds it. The
    // pointer is used unchecked from the next line on.
    auto* popup = root.GetComponent<Manager>();
    popup->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    popup->m_CountryData = AssetDatabase::FindFirst<race::CountryDataSO>();
    // The two channels have the same type, so they are told apart by name. Code that wants to hear
    // these volume changes must ask for the asset under the same constant.
    popup->m_ChangeMusic =
        &AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(SettingPopupTemplate::kMusicChannel);
    popup->m_ChangeSound =
        &AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(SettingPopupTemplate::kSoundChannel);
    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(view, "Panel", {0.5f, 0.52f}, {960, 1500});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.95f}, {900, 110}), "settings", 64.0f);
    // Row() makes the titled line and Switch() fills it, so the two volume controls differ in
    // name, height and entry alone.
    popup->m_Music = Switch(Row(panel, "Music", 0.86f, "music"));
    popup->m_Sound = Switch(Row(panel, "Sound", 0.77f, "sound"));
    Quality(panel, *popup);
    Units(panel, *popup);
    Player(panel, *popup);
    Links(panel, *popup);

    // The hidden spot: a clear corner of the panel that takes quick taps.
    RectTransform* spot = MenuUiKit::Box(panel, "DeveloperSpot", {0.0f, 1.0f}, {160, 160}, {80, -80});
    // The offset of {80, -80} is half the box size and moves the box inward from the panel's top
    // left corner. The clear panel takes taps without being seen.
    MenuUiKit::Panel(*spot, {0, 0, 0, 0}, true);
    spot->gameObject()->AddComponent<Button>()->onClick.Add(popup, &Manager::DeveloperDebug);

    core::TapToContinueAnimation* close =
        MenuUiKit::TapControl(view, "TapToContinue", "tap_to_continue", {0.5f, 0.04f}, {1080, 140});
    // The manager gets the control itself, while the click below is bound to closing the popup. It
    // is a child of the view, near the bottom edge at 0.04, so it does not belong to the panel's
    // layout.
    popup->tapToContinue = close;
    close->m_Button->onClick.Add(MenuTemplateButtons::Call(*popup, &Manager::ReleaseCanvas));
}

}  // namespace

void SettingPopupTemplate::Register() {
    // Screens are found by this key, so registration has to come before the popup is first
    // requested.
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab SettingPopupTemplate::Build() {
    // BuildContent is passed as a function along with the one that adds the manager; the key and
    // element type tie the template to its flow element.
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupSettingElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
