/*
 * Builds the reward chest popup, in which the manager on the root drives chests, prize and cash
 * fly through the references set here. A click on a chest's button calls OnClick_OpenChest with
 * its index; when an animator's open state ends, OnOpenChestComplete is called. BuildContent needs
 * the manager on the root first, then makes the parts from back to front, with the prize and the
 * cash fly hidden. The show and hide timelines come last, as they need the finished panel.
 */
#include "app/menus/RewardChestPopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "app/menus/RewardPopupTemplateKit.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupRewardChestElement.h"
#include "menus/Chest/PopupRewardChestManager.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Garage/PlayerVehicle.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupRewardChestManager;

constexpr float kRowHeight = 0.45f;  // the chests' row, as a share of the screen's height
constexpr Vector2 kChestSize{160, 160};

// Clips are shared by name, so all chests use the same two. Once a clip exists, the length and
// loop flag passed in are ignored.
AnimationClip* Clip(const std::string& name, float seconds, bool loop) {
    if (auto* clip = AssetDatabase::Find<AnimationClip>(name)) return clip;
    return AssetDatabase::Create<AnimationClip>(name, seconds, loop);
}

// Gives null when the atlas can't be loaded, so callers must accept a missing sprite.
Sprite* Artwork(const char* name) {
    const auto* atlas = Resources::Load<SpriteAtlas>(RewardChestPopupTemplate::kAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// Chest i: the chest with its idle and open states, and over it the button with its "free" mark.
void Chest(GameObject& row, Manager& popup, int32_t index) {
    // Centre of the chest's share of the row, as a fraction of its width. With six chests, chest 0
    // lies at 0.5 / 6 = 0.083 and chest 5 at 5.5 / 6 = 0.917.
    const float x = (static_cast<float>(index) + 0.5f) / static_cast<float>(Manager::kChestCount);
    RectTransform* slot =
        MenuUiKit::Box(row, "Chest" + std::to_string(index + 1), {x, kRowHeight}, {170, 220});
    RectTransform* chest = MenuUiKit::Box(*slot->gameObject(), "Chest", {0.5f, 0.5f}, kChestSize);
    MenuUiKit::Panel(*chest, {1, 1, 1, 1})->SetSprite(Artwork("chest"));
    auto* animator = chest->gameObject()->AddComponent<Animator>();
    // Idle first: the state a chest plays when it wakes.
    animator->AddState(
        "idle", Clip(RewardChestPopupTemplate::kIdleClip, RewardChestPopupTemplate::kIdleSeconds, true));
    animator->AddState(
        "open", Clip(RewardChestPopupTemplate::kOpenClip, RewardChestPopupTemplate::kOpenSeconds, false));
    const Ref<Manager> self(&popup);
    // Only the end of "open" is reported; an end of "idle" is ignored. The chest's index isn't
    // passed on, so the manager has to know which chest it opened. The state name must match the
    // one added above.
    animator->OnStateEnded.Add([self](const std::string& state, int32_t) {
        if (Manager* manager = self.Get(); manager && state == "open") manager->OnOpenChestComplete();
    });
    popup.m_AnimatorChest[static_cast<size_t>(index)] = animator;

    RectTransform* button = MenuUiKit::Fill(*slot->gameObject(), "Button");
    // Fully transparent, so the chest shows through. The button fills the whole 170 by 220 slot
    // and is therefore larger than the 160 by 160 chest picture.
    MenuUiKit::Panel(*button, {0, 0, 0, 0}, true);
    button->gameObject()->AddComponent<Button>()->onClick.Add([self, index] {
        if (Manager* manager = self.Get()) manager->OnClick_OpenChest(index);
    });
    RectTransform* free = MenuUiKit::Box(*button->gameObject(), "Free", {0.5f, 0.0f}, {150, 56}, {0, 20});
    MenuUiKit::Panel(*free, MenuUiKit::kButton);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*free->gameObject(), "Label"), "free", 36.0f);
    // The manager gets the mark, not the button it sits on, so hiding this object leaves the
    // chest's button in place.
    popup.m_ViewFreeButton[static_cast<size_t>(index)] = free->gameObject();
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    popup->featureData = AssetDatabase::FindFirst<state::FeatureDataSO>();
    popup->m_FinanceData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    popup->m_EconomicEventChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    popup->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    popup->_playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Fill(view, "Panel");
    GameObject& content = *panel->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "Title", {0.5f, 0.86f}, {1000, 140}),
                              "reward_chest_title", 80.0f);
    RectTransform* preview = MenuUiKit::Box(content, "PrizePreview", {0.5f, 0.68f}, {320, 320});
    MenuUiKit::Panel(*preview, MenuUiKit::kPanel);
    MenuUiKit::LocalizedLabel(
        *MenuUiKit::Box(*preview->gameObject(), "Label", {0.5f, 1.0f}, {400, 60}, {0, 30}),
        "reward_chest_prize", 40.0f);
    RectTransform* previewImage = MenuUiKit::Box(*preview->gameObject(), "Image", {0.5f, 0.5f}, {240, 240});
    popup->m_SpecialPrizeButtonImage = MenuUiKit::Panel(*previewImage, {1, 1, 1, 1});
    popup->m_SpecialPrizeButtonImage->SetPreserveAspect(true);

    // Each call fills one entry of m_AnimatorChest and m_ViewFreeButton, so the loop has to cover
    // every index up to kChestCount.
    for (int32_t i = 0; i < Manager::kChestCount; ++i) Chest(content, *popup, i);

    // Made after the chests and at their row's height, raised by 60, so the revealed prize lies
    // over the middle of the row.
    RectTransform* prize = MenuUiKit::Box(content, "SpecialPrize", {0.5f, kRowHeight}, {420, 420}, {0, 60});
    MenuUiKit::Panel(*prize, MenuUiKit::kPanel);
    popup->m_SpecialPrizeRewardImage = MenuUiKit::Panel(
        *MenuUiKit::Box(*prize->gameObject(), "Image", {0.5f, 0.5f}, {340, 340}), {1, 1, 1, 1});
    popup->m_SpecialPrizeRewardImage->SetPreserveAspect(true);
    prize->gameObject()->SetActive(false);
    popup->m_SpecialPrize = prize->gameObject();

    // Created bare, because CashFly adds the RectTransform itself. The whole fly is switched off
    // here, and its coins are also off one by one, so switching on the fly alone doesn't show
    // them.
    GameObject* fly = GameObject::Create("CashFly", content.transform());
    popup->m_AnimationCash = RewardAssets::CashFly(*fly);
    fly->SetActive(false);

    // Placed on the safe view beside the panel, not in it, so the tap control and the backdrop
    // keep their size while the panel grows.
    core::TapToContinueAnimation* tap =
        MenuUiKit::TapControl(view, "TapToContinue", "tap_to_continue", {0.5f, 0.1f}, {1080, 160});
    const Ref<Manager> self(popup);
    tap->m_Button->onClick.Add([self] {
        if (Manager* manager = self.Get()) manager->OnClick_ClosedCanvas();
    });
    popup->m_TapToContinue = tap;
    // Both timelines fade the whole root, but only the panel is scaled. They are separate
    // components of the same type on the root, so the manager must use these pointers to tell them
    // apart.
    popup->showAnimation = RewardPopupTemplateKit::Show(root, *panel);
    popup->hideAnimation = RewardPopupTemplateKit::Hide(root);
}

}  // namespace

void RewardChestPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab RewardChestPopupTemplate::Build() {
    // No screen animation is asked for here, as the popup carries its own show and hide timelines.
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupRewardChestElement>(),
                                flow::ScreenAnimation::None, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
