/*
 * Fills, places and shows two info bubbles that share one container: the tutorial and the contents
 * of a chest. Showing either one hides the other first. For a chest, SetUpContent maps the reward
 * list onto a cash part and an item part before the bubble is switched on.
 */
#include "race/KnockOut/WinStreakHelper.h"

#include <string>

#include "engine/core/GameObject.h"

namespace race {
namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// The part an icon stands in: its parent.
void SetPartShown(engine::Image* icon, bool shown) {
    if (!icon || !icon->transform()->parent()) return;
    icon->transform()->parent()->gameObject()->SetActive(shown);
}

}  // namespace

void WinStreakHelper::ShowTutorial() {
    SetShown(container.Get(), true);
    SetShown(contentInfo.Get(), false);
    Place(contentTutorial.Get(), transform()->position(), kTutorialOffset);
    SetShown(contentTutorial.Get(), true);
}

void WinStreakHelper::ShowInfoCheck(engine::GameObject* chest,
                                    std::span<const state::EconomicContent> contents) {
    SetShown(container.Get(), true);
    SetShown(contentTutorial.Get(), false);
    // Without a chest the bubble stays where it last stood, yet it is still filled and shown.
    if (chest) Place(contentInfo.Get(), chest->transform()->position(), kInfoOffset);
    SetUpContent(contents);
    SetShown(contentInfo.Get(), true);
}

void WinStreakHelper::SetUpContent(std::span<const state::EconomicContent> contents) {
    // Two contents are split by position, not by type: 500 cash followed by 2 nitro gives "500" in
    // the cash part and "2" in the item part. A third content would be ignored.
    if (contents.size() >= 2) {
        ShowCash(true, contents[0].amount);
        ShowItem(true, &contents[1]);
    } else if (contents.size() == 1 && contents[0].type == core::ItemType::Cash) {
        ShowCash(true, contents[0].amount);
        ShowItem(false, nullptr);
    } else if (contents.size() == 1) {
        ShowCash(false, 0);
        ShowItem(true, &contents[0]);
    } else {
        ShowCash(false, 0);
        ShowItem(false, nullptr);
    }
}

void WinStreakHelper::Place(engine::RectTransform* bubble, engine::Vector3 position, engine::Vector2 offset) {
    if (!bubble) return;
    // The position is set afresh before the offset is added, so repeated calls don't push the
    // bubble further each time.
    bubble->SetPosition(position);
    bubble->SetAnchoredPosition(bubble->anchoredPosition() + offset);
}

void WinStreakHelper::ShowCash(bool shown, int32_t amount) {
    SetPartShown(cashIcon.Get(), shown);
    if (shown && amountCash) amountCash->SetText(std::to_string(amount));
}

void WinStreakHelper::ShowItem(bool shown, const state::EconomicContent* item) {
    SetPartShown(itemIcon.Get(), shown);
    if (!shown || !item) return;
    // Anything but nitro gets the shield icon, so a further item type needs its own case here.
    if (itemIcon)
        itemIcon->SetSprite(item->type == core::ItemType::Nitro ? iconNitroSprite.Get()
                                                                : iconShieldSprite.Get());
    if (amountItem) amountItem->SetText(std::to_string(item->amount));
}

}  // namespace race
