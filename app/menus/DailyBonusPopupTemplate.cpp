/*
 * Builds the daily bonus popup in code and registers it as a flow screen. The flow shell adds the
 * manager to the root first; the content function then fetches it, builds the panel and day cards,
 * and stores in the manager the controls it has to change later. Cards and manager are given the
 * same economic event channel, looked up once per instantiation. Rewards, amounts and the state of
 * each day are not set here: the cards start blank, and the two extra buttons start hidden.
 */
#include "app/menus/DailyBonusPopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "menus/DailyBonus/DailyBonusItem.h"
#include "menus/DailyBonus/DailyBonusManager.h"
#include "menus/DailyBonus/DailyBonusSpecialItem.h"
#include "state/Economic/EconomicEventChannelSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::DailyBonusManager;

constexpr Vector2 kCardSize{220, 260};
constexpr Vector2 kSpecialSize{700, 260};
constexpr Color kCollected{0.0f, 0.0f, 0.0f, 0.55f};

// A missing atlas gives null, and the card is then built with no sprite set.
Sprite* Artwork(const char* name) {
    const auto* atlas = Resources::Load<SpriteAtlas>(DailyBonusPopupTemplate::kAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// A card's background, its day label and its rect.
RectTransform* Card(GameObject& days, int32_t day, Vector2 anchor, Vector2 size, const char* artwork,
                    Image*& background) {
    RectTransform* card = MenuUiKit::Box(days, "Day" + std::to_string(day), anchor, size);
    background = MenuUiKit::Panel(*card, {1, 1, 1, 1});
    background->SetSprite(Artwork(artwork));
    core::LocalizedTextComponent* label = MenuUiKit::LocalizedLabel(
        *MenuUiKit::Box(*card->gameObject(), "Day", {0.5f, 0.88f}, {size.x, 50}), "daily_bonus_day", 34.0f);
    // The label text comes from one localized entry with a day variable, so all the cards share it
    // and differ only in this number, which counts from 1.
    label->SetVariable("day", day);
    return card;
}

// The slot counts from 0 while the card's name and label count from 1: slot 0 makes "Day1" with
// the label number 1 but stores 0 as m_DayId.
void DayCard(GameObject& days, state::EconomicEventChannelSO* hub, int32_t slot, Vector2 anchor) {
    Image* background = nullptr;
    RectTransform* card = Card(days, slot + 1, anchor, kCardSize, "normalBackground", background);
    GameObject& object = *card->gameObject();
    auto* item = object.AddComponent<::menus::DailyBonusItem>();
    item->m_EconomicEventChannel = hub;
    item->m_DayId = slot;
    item->m_Background = background;
    item->m_Icon = MenuUiKit::Panel(*MenuUiKit::Box(object, "Icon", {0.5f, 0.5f}, {128, 128}), {1, 1, 1, 1});
    item->m_Amount = MenuUiKit::Label(*MenuUiKit::Box(object, "Amount", {0.5f, 0.12f}, {210, 50}), "", 36.0f);
    RectTransform* collected = MenuUiKit::Fill(object, "Collected");
    MenuUiKit::Panel(*collected, kCollected);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*collected->gameObject(), "Label"), "daily_bonus_collected",
                              36.0f);
    // The overlay is built complete and then switched off, so a card starts as not collected and
    // the item only has to activate this object.
    collected->gameObject()->SetActive(false);
    item->m_CollectView = collected->gameObject();
}

// Unlike the other cards this one gets no day id; its day is fixed at 7 and it holds several
// rewards in place of one.
void SeventhDayCard(GameObject& days, state::EconomicEventChannelSO* hub) {
    Image* background = nullptr;
    RectTransform* card = Card(days, 7, {0.5f, 0.14f}, kSpecialSize, "specialBackground", background);
    GameObject& object = *card->gameObject();
    auto* item = object.AddComponent<::menus::DailyBonusSpecialItem>();
    item->m_EconomicEventChannel = hub;
    item->m_Background = background;
    // Steps of 0.24 from 0.14 give 0.14, 0.38, 0.62 and 0.86, which is symmetric for four rewards;
    // a fifth would land at 1.10, outside the card. The loop runs over the icons but also indexes
    // the amounts, so m_Amount must be at least as long as m_Icon.
    for (size_t i = 0; i < item->m_Icon.size(); ++i) {
        const float x = 0.14f + 0.24f * static_cast<float>(i);
        const std::string name = "Reward" + std::to_string(i);
        RectTransform* reward = MenuUiKit::Box(object, name, {x, 0.45f}, {160, 200});
        item->m_Icon[i] = MenuUiKit::Panel(
            *MenuUiKit::Box(*reward->gameObject(), "Icon", {0.5f, 0.6f}, {128, 128}), {1, 1, 1, 1});
        item->m_Amount[i] = MenuUiKit::Label(
            *MenuUiKit::Box(*reward->gameObject(), "Amount", {0.5f, 0.08f}, {160, 50}), "", 32.0f);
    }
}

GameObject& Days(GameObject& content, Manager& popup, state::EconomicEventChannelSO* hub) {
    RectTransform* days = MenuUiKit::Box(content, "Days", {0.5f, 0.56f}, {900, 1000});
    // Six cards go in two rows of three, filled from the left and from the top. Slot 4 has 4 % 3 =
    // 1, so x is 0.50, and as it is not below 3 it takes the lower row at y 0.56.
    for (int32_t slot = 0; slot < 6; ++slot) {
        const float x = 0.16f + 0.34f * static_cast<float>(slot % 3);
        const float y = slot < 3 ? 0.86f : 0.56f;
        DayCard(*days->gameObject(), hub, slot, {x, y});
    }
    SeventhDayCard(*days->gameObject(), hub);
    // The manager gets the parent of all seven cards, so cards have to stay under this object to
    // be found through it.
    popup.container = days->gameObject();
    return *days->gameObject();
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    // Build's canvas callback has to add the manager before this runs, since the pointer is used
    // without a check.
    auto* popup = root.GetComponent<Manager>();
    state::EconomicEventChannelSO* hub = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    popup->economicChannel = hub;
    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Box(view, "Panel", {0.5f, 0.52f}, {980, 1500});
    MenuUiKit::Panel(*panel, MenuUiKit::kPanel);
    GameObject& content = *panel->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "Title", {0.5f, 0.95f}, {900, 110}),
                              "daily_bonus_title", 72.0f);
    Days(content, *popup, hub);
    popup->txtTime = MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "Time", {0.5f, 0.17f}, {900, 70}),
                                               "daily_bonus_next", 44.0f);
    // This button and the next one have the same anchor and size, so only one of them may be shown
    // at a time. Both are switched off below and left for the manager to activate.
    popup->buttonX2 =
        MenuTemplateButtons::Add(content, "ClaimX2", {0.5f, 0.08f}, {460, 130}, "daily_bonus_x2",
                                 MenuTemplateButtons::Call(*popup, &Manager::OnClick_ClaimX2))
            ->gameObject();
    popup->buttonNextDay =
        MenuTemplateButtons::Add(content, "NextDay", {0.5f, 0.08f}, {460, 130}, "daily_bonus_skip",
                                 MenuTemplateButtons::Call(*popup, &Manager::OnClick_NextDay))
            ->gameObject();
    popup->buttonX2->SetActive(false);
    popup->buttonNextDay->SetActive(false);

    // The tap control hangs on the view and not on the panel. At a view height of 1920 it reaches
    // up to about 195, while the panel's lower edge is near 248, so the two do not overlap.
    core::TapToContinueAnimation* tap =
        MenuUiKit::TapControl(view, "TapToContinue", Manager::kTapToClaim, {0.5f, 0.06f}, {1080, 160});
    tap->m_Button->onClick.Add(MenuTemplateButtons::Call(*popup, &Manager::OnClick_Claim));
    popup->tapToContinue = tap;
    // The text component is taken from the control's own text rect, so the manager can change the
    // prompt without searching for it.
    popup->textTapToContinue = tap->m_TextRect->gameObject()->GetComponent<core::LocalizedTextComponent>();
}

}  // namespace

void DailyBonusPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

// The key is used both as the prefab's name and, in Register, as its catalogue key. The manager
// added here is the type BuildContent looks up, so the two must change together.
Prefab DailyBonusPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupDailyBonusElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
