/*
 * Assembles the popup where the player picks between a nitro race, street racing and going back to
 * the level races. The root gets the popup's manager first; the cards are then built beneath the
 * safe view and write the labels, buttons and transforms the manager needs into its fields. Button
 * presses come back to the manager through references tested at each press, so the layout here
 * holds no race logic of its own.
 */
#include "app/race/PopupChallengeTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "app/race/GameModeAssets.h"
#include "app/race/NitroScreenTemplates.h"
#include "app/race/ResultScreenKit.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "race/Chooser/PopupChallengeManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/NitroScreens/AwakeImage.h"
#include "race/NitroScreens/ChallengeIconSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace app {
namespace {

using engine::AssetDatabase;
using engine::GameObject;
using engine::Vector2;
using namespace race_screens;

constexpr Vector2 kCentre{0.5f, 0.5f};
const engine::Color kPanel{0.06f, 0.09f, 0.18f, 0.95f};
const engine::Color kAccent{1.0f, 0.82f, 0.0f, 1.0f};
const engine::Color kStreet{0.9f, 0.3f, 0.5f, 1.0f};
const engine::Color kPlain{0.2f, 0.24f, 0.35f, 1.0f};

// Labels are 720 wide in an 860 wide card, which leaves 70 units on each side. The component is
// returned so the caller can keep it for later text changes.
core::LocalizedTextComponent* Localized(GameObject& parent, const char* name, Vector2 position,
                                        const std::string& entry, float fontSize) {
    GameObject* object = Child(parent, name);
    return menus::MenuUiKit::LocalizedLabel(*Placed(*object, kCentre, position, {720.0f, 100.0f}), entry,
                                            fontSize);
}

// With y as the centre and a height of 620, the card at 380 covers 70 to 690 and the one at -300
// covers -610 to 10, so 60 units stay free between them.
GameObject* Card(GameObject& parent, const char* name, float y) {
    GameObject* card = Child(parent, name);
    Placed(*card, kCentre, {0.0f, y}, {860.0f, 620.0f});
    Paint(*card, kPanel);
    return card;
}

void AddNitroCard(GameObject& content, race::PopupChallengeManager& popup) {
    GameObject* card = Card(content, "NitroCard", 380.0f);
    GameObject* icon = Child(*card, "Icon");
    Placed(*icon, kCentre, {0.0f, 160.0f}, {240.0f, 240.0f});
    auto* image = icon->AddComponent<race::AwakeImage>();
    image->SetRaycastTarget(false);
    // The icon asset is bound at build time, while its sprite is asked for when the awake event
    // fires.
    image->onAwake.Add(NitroScreenTemplates::Icons(), &race::ChallengeIconSO::GetSprite);
    popup.m_CurrentNitroRank = Localized(*card, "Title", {0.0f, 0.0f}, "", 64.0f);
    GameObject* steps = Child(*card, "Steps");
    Placed(*steps, kCentre, {0.0f, -90.0f}, {200.0f, 60.0f});
    for (int k = 0; k < race::PopupChallengeManager::kHeatMarks; ++k) {
        GameObject* mark = Child(*steps, "Heat" + std::to_string(k + 1));
        // The first mark lands at -50 and the second at 50, so two marks sit centred; a higher
        // kHeatMarks would extend the row to the right only.
        Placed(*mark, kCentre, {-50.0f + 100.0f * static_cast<float>(k), 0.0f}, {60.0f, 60.0f});
        Paint(*mark, kAccent);
        mark->SetActive(false);
    }
    // The manager gets the parent, not the marks; child order is heat order, so index 0 is the
    // first heat.
    popup.m_CurrentStep = steps->transform();
    // Shares the -90 height with the heat marks, so the text and the marks overlap if both show.
    popup.m_NitroContent = Localized(*card, "Content", {0.0f, -90.0f}, "", 44.0f);
    GameObject* raceNow = Child(*card, "RaceNow");
    Placed(*raceNow, kCentre, {0.0f, -220.0f}, {460.0f, 120.0f});
    popup.m_ButtonRaceNow = PressButton(*raceNow, kAccent, "NITRO", [self = engine::Ref<race::PopupChallengeManager>(&popup)] {
        if (self) self->OnClick_PlayNitroChallenge();
    });
}

void AddStreetCard(GameObject& content, race::PopupChallengeManager& popup) {
    GameObject* card = Card(content, "StreetCard", -300.0f);
    Localized(*card, "Title", {0.0f, 180.0f}, "", 64.0f)->SetText("STREET RACING");
    popup._streetRacingContent = Localized(*card, "Content", {0.0f, 20.0f}, "", 48.0f);
    const engine::Ref<race::PopupChallengeManager> self(&popup);
    GameObject* play = Child(*card, "Play");
    Placed(*play, kCentre, {0.0f, -200.0f}, {460.0f, 120.0f});
    popup._btnStreetRacing = PressButton(*play, kStreet, "RACE", [self] {
        if (self) self->OnClick_PlayStreetRacing();
    });
    GameObject* again = Child(*card, "PlayAgain");
    Placed(*again, kCentre, {0.0f, -200.0f}, {460.0f, 120.0f});
    popup.playAgainButton = PressButton(*again, kStreet, "PLAY AGAIN", [self] {
        if (self) self->OnClick_PlayAgainButton();
    });
    // Occupies the same spot as Play, so it starts hidden; showing one means hiding the other.
    again->SetActive(false);
}

void BuildScreen(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* popup = root.AddComponent<race::PopupChallengeManager>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupChallengeElement>(), *safeView);
    popup->_gamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    popup->_gameRemoteData = AssetDatabase::FindFirst<state::GameRemoteDataSO>();
    // Fetched by name, unlike the assets around it, which are the first found of their type.
    popup->_modeManager = AssetDatabase::Find<race::GamePlayModeManagerSO>(GameModeAssets::kRegistry);
    popup->_streetRacingData = AssetDatabase::FindFirst<state::StreetRacingDataSO>();
    GameObject& content = *safeView->gameObject();
    // Sits on the parent of the dim, cards and buttons, so its alpha fades the whole popup
    // together.
    popup->m_SafeViewCanvas = content.AddComponent<engine::CanvasGroup>();
    GameObject* dim = Child(content, "Dim");
    app::flow::Stretch(*dim);
    Paint(*dim, engine::Color(0.0f, 0.0f, 0.0f, 0.6f), nullptr, true);
    AddNitroCard(content, *popup);
    AddStreetCard(content, *popup);
    const engine::Ref<race::PopupChallengeManager> self(popup);
    GameObject* home = Child(content, "BackHome");
    Placed(*home, {0.5f, 0.0f}, {0.0f, 140.0f}, {560.0f, 130.0f});
    PressButton(*home, kPlain, "LEVEL RACES", [self] {
        if (self) self->OnClick_BackHome();
    });
    GameObject* close = Child(content, "Close");
    // Anchored to the top right corner: with its centre 90 in and a half size of 55, it keeps 35
    // units from both edges.
    Placed(*close, {1.0f, 1.0f}, {-90.0f, -90.0f}, {110.0f, 110.0f});
    PressButton(*close, kPlain, "X", [self] {
        if (self) self->ReleaseCanvas();
    });
}

}  // namespace

void PopupChallengeTemplate::Register() {
    engine::Addressables::Catalog().AddTemplate(kKey, Build());
}

engine::Prefab PopupChallengeTemplate::Build() {
    // The build function captures nothing, so each popup built looks its data assets up afresh.
    return engine::Prefab{kKey, [](GameObject& root) { BuildScreen(root); }};
}

}  // namespace app
