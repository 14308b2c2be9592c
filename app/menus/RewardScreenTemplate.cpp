/*
 * Builds the reward screen: a grid for the won items, a comeback text, a layer for the reward
 * flies and the tap that claims. BuildContent takes the RewardManager that the factory puts on the
 * root and hands it these parts, along with the shared fly channel from RewardAssets. The grid
 * starts without items; the manager gets a template for the places to put in it. A tap goes to
 * ClaimReward.
 */
#include "app/menus/RewardScreenTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/RewardElement.h"
#include "menus/Reward/RewardManager.h"

namespace app::menus {
namespace {

using namespace engine;

constexpr Vector2 kPlace{220, 220};  // one item place

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* screen = root.GetComponent<::menus::RewardManager>();
    MenuUiKit::Panel(*MenuUiKit::Fill(*safeView.gameObject(), "Dim"), MenuUiKit::kDim, true);

    RectTransform* items = MenuUiKit::Box(*safeView.gameObject(), "Items", {0.5f, 0.55f}, {1000, 560});
    auto* grid = items->gameObject()->AddComponent<GridLayoutGroup>();
    // In the 1000 by 560 box four places fit across, 4 * 220 + 3 * 30 = 970, and two down, 2 * 220
    // + 40 = 480. A fifth column or a third row would run over the edge.
    grid->SetCellSize(kPlace);
    grid->SetSpacing({30, 40});
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* title = MenuUiKit::Box(*items->gameObject(), "Title", {0.5f, 1.0f}, {1000, 120}, {0, 80});
    // The title is a child of the grid, which would otherwise treat it as an item and squeeze it
    // into a cell.
    title->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    MenuUiKit::LocalizedLabel(*title, "reward_title", 72.0f);
    screen->m_ItemContainer = items;
    // A place is an empty rectangle of the grid's cell size; both use kPlace and so stay in step.
    screen->m_ItemTemplate = Prefab{
        "RewardPlace", [](GameObject& place) { place.AddComponent<RectTransform>()->SetSizeDelta(kPlace); }};

    // Shares the grid's anchor, so it would lie over the items if shown with them; it starts
    // hidden.
    RectTransform* comeback =
        MenuUiKit::Box(*safeView.gameObject(), "ComebackText", {0.5f, 0.55f}, {900, 400});
    MenuUiKit::LocalizedLabel(*comeback, "comeback_reward", 60.0f);
    comeback->gameObject()->SetActive(false);
    screen->m_ComebackText = comeback->gameObject();

    screen->m_ParentAnimation = MenuUiKit::Fill(*safeView.gameObject(), "Flies");
    screen->m_RewardAnimationChannel = RewardAssets::Channel();

    core::TapToContinueAnimation* tap = MenuUiKit::TapControl(*safeView.gameObject(), "TapToClaim",
                                                              "tap_to_claim", {0.5f, 0.18f}, {1080, 200});
    screen->m_TapToClaimAnimation = tap;
    // The group sits on the tap control, not on the root, so its alpha changes the tap alone.
    screen->m_TapToClaimGroup = tap->gameObject()->AddComponent<CanvasGroup>();
    const Ref<::menus::RewardManager> self(screen);
    tap->m_Button->onClick.Add([self] {
        if (::menus::RewardManager* reward = self.Get()) reward->ClaimReward();
    });
}

}  // namespace

void RewardScreenTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab RewardScreenTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::RewardElement>(),
                                flow::ScreenAnimation::Fade, BuildContent,
                                [](GameObject& root) { return root.AddComponent<::menus::RewardManager>(); });
}

}  // namespace app::menus
