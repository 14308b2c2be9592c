/*
 * Builds the level results screen as a tree of objects in code and catalogues it for loading by
 * key. Register hands the catalog a prefab whose builder is BuildScreen, which adds the view, its
 * show and hide motions, the reward keys, the ranking rows, the cup, the finish panel with its
 * coins and the tap prompt. The view and the climb animation share data assets looked up by type,
 * so the view's fields are filled before they are passed on. Helpers such as Row and KeyRow make
 * one part and return the component that the view or the animation keeps.
 */
#include "app/race/LevelCompletedTemplate.h"

#include <memory>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/race/ResultScreenKit.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "core/Motion/CanvasMotion.h"
#include "core/Motion/RectTransformMotion.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/Results/AnimationLevelComplete.h"
#include "race/Results/LevelCompletedView.h"
#include "race/Results/RankViewItem.h"
#include "race/Results/RewardKeyUI.h"
#include "race/Roster/CountryDataSO.h"
#include "race/Triggers/TrackTriggerTypes.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;
using namespace race_screens;

constexpr int kPlaces = 8;
constexpr float kTopRowY = 470.0f;
constexpr float kRowStep = 125.0f;
constexpr Vector2 kRowSize{900.0f, 110.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
const engine::Color kRowColor{0.12f, 0.14f, 0.22f, 0.92f};
const engine::Color kPlayerRowColor{0.95f, 0.55f, 0.1f, 1.0f};
// Opaque white: as a tint it leaves the colours of a sprite unchanged.
const engine::Color kClear{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kCoinColor{1.0f, 0.84f, 0.2f, 1.0f};
const engine::Color kKeyOff{0.3f, 0.3f, 0.3f, 1.0f};

// Height of a row by zero-based place, counted downwards: place 0 is at 470, place 1 at 345 and
// place 7 at 470 - 7 * 125 = -405. Rows are 110 high, so the step of 125 leaves a gap of 15.
float RowY(int placeIndex) {
    return kTopRowY - kRowStep * static_cast<float>(placeIndex);
}

std::string Numbered(const char* stem, int number) {
    return std::string(stem) + std::to_string(number);
}

race::RankViewItem* Row(GameObject& parent, const std::string& name, int placeIndex, bool player) {
    GameObject* row = Child(parent, name);
    Placed(*row, kCentre, {0.0f, RowY(placeIndex)}, kRowSize);
    Paint(*row, player ? kPlayerRowColor : kRowColor);
    auto* item = row->AddComponent<race::RankViewItem>();
    RankColumns(*row, *item, kClear);
    // Sprite names count from 1 while the list counts from 0, so medal1 ends up at index 0.
    for (int place = 1; place <= race::RankViewItem::kMedals; ++place)
        item->m_RankSprite.emplace_back(
            AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, Numbered("medal", place).c_str()));
    GameObject* cash = Child(*row, "Cash");
    Placed(*cash, {1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 90.0f});
    item->m_CashAmount = Label(*cash, "", 44.0f);
    // The end position lies one slot below the row's start: the row at index 0 starts at 470 and
    // ends at 345.
    item->m_EndPos = RowY(placeIndex + 1);
    return item;
}

race::RewardKeyUI* KeyRow(GameObject& parent, state::GamePlayDataSO* gamePlay) {
    GameObject* keys = Child(parent, "RewardKey");
    Placed(*keys, kCentre, {0.0f, 640.0f}, {420.0f, 100.0f});
    auto* row = keys->AddComponent<race::RewardKeyUI>();
    row->m_GamePlayData = gamePlay;
    for (const char* part : {"Background", "Label", "Slots"}) {
        GameObject* decoration = Child(*keys, part);
        app::flow::Stretch(*decoration);
    }
    // Marks stand 120 apart from x = -120, so three of them are centred on the row. They start
    // hidden and no field here keeps them: they are reached as children of the row, after the
    // three decorations made above, so their names and order matter.
    for (int i = 0; i < race::RewardKeyUI::kMarks; ++i) {
        GameObject* mark = Child(*keys, Numbered("Key", i + 1));
        Placed(*mark, {0.5f, 0.5f}, {-120.0f + 120.0f * static_cast<float>(i), 0.0f}, {80.0f, 80.0f});
        Paint(*mark, kCoinColor);
        mark->SetActive(false);
    }
    return row;
}

std::shared_ptr<core::MotionBase> Fade(engine::CanvasGroup* group) {
    auto fade = std::make_shared<core::CanvasMotion::CanvasFadeMotion>();
    fade->target = group;
    fade->start = 0.0f;
    fade->end = 1.0f;
    fade->duration = 0.3f;
    fade->ease = engine::Ease::OutSine;
    return fade;
}

// Moves the view by its anchors and not by pixels, so it travels one full parent width on any
// screen size: the x anchors go from 0..1 to -1..0 while y stays at 0..1. InBack pulls slightly
// the other way first.
std::shared_ptr<core::MotionBase> SlideOut(engine::RectTransform* view) {
    auto slide = std::make_shared<core::RectTransformMotion::AnchorEaseMotion>();
    slide->target = view;
    slide->startMin = {0.0f, 0.0f};
    slide->startMax = {1.0f, 1.0f};
    slide->endMin = {-1.0f, 0.0f};
    slide->endMax = {0.0f, 1.0f};
    slide->duration = 0.4f;
    slide->ease = engine::Ease::InBack;
    return slide;
}

void BuildScreen(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* view = root.AddComponent<race::LevelCompletedView>();
    BindCanvas(*view, Travion::ElementType::Of<Travion::LevelCompletedElement>(), *safeView);
    // These lookups have to come before the parts below: KeyRow and the climb are given the view's
    // pointers as they stand at that moment, and a later assignment would not reach them.
    view->m_GamePlayData = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
    view->m_GameInfoData = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    view->m_FinanceData = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
    view->m_BattlePassData = engine::AssetDatabase::FindFirst<state::BattlePassDataSO>();
    view->m_LevelDifficulty = engine::AssetDatabase::FindFirst<race::LevelDifficultySO>();

    GameObject& content = *safeView->gameObject();
    // Showing fades the whole root through its canvas group, while hiding moves the safe view
    // alone. Anything put directly on the root would stay in place when the content slides away.
    auto* show = root.AddComponent<core::MotionContainer>();
    show->Motion.push_back(Fade(group));
    view->m_ShowMotion = show;
    auto* hide = content.AddComponent<core::MotionContainer>();
    hide->Motion.push_back(SlideOut(safeView));
    view->m_HideMotion = hide;
    view->m_RewardKeyUI = KeyRow(content, view->m_GamePlayData);

    GameObject* climbRoot = Child(content, "Ranking");
    app::flow::Stretch(*climbRoot);
    auto* climb = climbRoot->AddComponent<race::AnimationLevelComplete>();
    view->m_AnimationCompleted = climb;
    climb->m_GameInfoData = view->m_GameInfoData;
    climb->countryData = engine::AssetDatabase::FindFirst<race::CountryDataSO>();
    // Seven other racers take slots 0 to 6 and the player's row takes slot 7, so it begins at the
    // bottom.
    for (int place = 0; place < kPlaces - 1; ++place)
        climb->m_RankItem.emplace_back(Row(*climbRoot, Numbered("Row", place + 1), place, false));
    climb->m_Player = Row(*climbRoot, "PlayerRow", kPlaces - 1, true);
    // Uses the same RowY as the rows, so index 0 to 7 gives 470 down to -405 and a height from
    // this list matches a slot exactly.
    for (int place = 0; place < kPlaces; ++place) climb->m_PlayerRankPos.push_back(RowY(place));
    climb->m_StartTime = 0.3f;
    climb->m_DurationOnStep = 0.25f;
    climb->m_EaseOnStep = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    climb->m_EaseOnStepPlayer = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    climb->m_TimeScale = 0.2f;
    climb->m_ScaleSize = {1.08f, 1.08f, 1.0f};
    climb->m_FireBallAudio = LevelCompletedTemplate::FireBallCue();

    GameObject* cup = Child(content, "Cup");
    Placed(*cup, kCentre, {0.0f, 800.0f}, {220.0f, 220.0f});
    GameObject* effect = Child(*cup, "EffectCup");
    Placed(*effect, kCentre, {0.0f, 0.0f}, {320.0f, 320.0f});
    Paint(*effect, engine::Color(1.0f, 0.9f, 0.4f, 0.35f));
    effect->SetActive(false);
    climb->m_EffectCup = effect;
    for (int place = 1; place <= kPlaces; ++place)
        climb->m_CupSprite.emplace_back(
            AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, Numbered("cup", place).c_str()));
    // Begins with cup8, the last one, to match the player's row in the last slot. The list must be
    // filled first, as back() needs at least one entry.
    climb->m_RankImage = Paint(*cup, kClear, climb->m_CupSprite.back().Get());

    GameObject* finish = Child(content, "FinishView");
    Placed(*finish, kCentre, {0.0f, -640.0f}, {700.0f, 160.0f});
    Paint(*finish, kRowColor);
    // Zero width keeps the panel out of sight while its object, and the coins under it, stay
    // active.
    finish->transform()->SetLocalScale({0.0f, 0.6f, 1.0f});
    climb->m_FinishView = finish->transform();
    GameObject* cashTarget = Child(content, "CashTarget");
    Placed(*cashTarget, {1.0f, 1.0f}, {-150.0f, -80.0f}, {80.0f, 80.0f});

    // The coins belong to the finish panel and fly to the target at the top right, which therefore
    // has to exist first.
    auto* fly = CoinFly(*finish, "RewardCash", 6, kCoinColor, *cashTarget->transform());
    fly->OnFlyTarget.Add(climb, &race::AnimationLevelComplete::ActiveUIUpdateKey);
    climb->m_RewardCashAnimation = fly;

    core::TapToContinueAnimation* prompt =
        TapPrompt(content, "TapToContinue", "Tap to continue", {0.0f, 120.0f}, {1080.0f, 200.0f});
    prompt->m_Button->onClick.Add(climb, &race::AnimationLevelComplete::OnClick_TapToContinue);
    climb->m_TapToContinue = prompt;
}

}  // namespace

void LevelCompletedTemplate::Register() {
    engine::Addressables::Catalog().AddTemplate(kKey, Build());
}

core::AudioCueProperties LevelCompletedTemplate::FireBallCue() {
    constexpr const char* kCue = "ResultsFireBall";
    auto& cue = engine::AssetDatabase::FindOrCreate<core::AudioCueSingleSO>(kCue);
    // The cue is found by name and shared, so the tone is made on the first call; later calls,
    // also from the nitro result screen, reuse it. The properties returned point to the shared
    // assets and hold no copies.
    if (!cue.m_AudioClip)
        cue.m_AudioClip = engine::AudioClip::CreateTone(std::string(kCue) + "Clip", 880.0f, 0.4f);
    core::AudioCueProperties properties;
    properties.m_AudioCue = &cue;
    properties.m_AudioCueEventChannel = &engine::AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(
        race::TrackTriggerTypes::kCueChannel);
    return properties;
}

engine::Prefab LevelCompletedTemplate::Build() {
    return engine::Prefab{kKey, [](GameObject& root) { BuildScreen(root); }};
}

}  // namespace app
