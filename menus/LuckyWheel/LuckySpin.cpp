/*
 * Lays out the wheel's slots and turns the wheel to a chosen one. UpdateGraphic sets totalReward,
 * from which both the layout and Spin take the slot angle, so it has to run before Spin whenever
 * the prizes change. Slots are placed at negative angles and the wheel turns by positive ones,
 * which is why turning by a slot's own angle brings it to the top.
 */
#include "menus/LuckyWheel/LuckySpin.h"

#include <algorithm>
#include <string>

#include "core/GameUtilities/ComponentUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/VehicleDatabase/IGetColorDataSO.h"

namespace menus {
namespace {

// Also activates the object, since an earlier layout with fewer prizes may have hidden it.
void Turn(const engine::Ref<engine::RectTransform>& rect, float degrees) {
    if (engine::RectTransform* target = rect.Get()) {
        target->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        target->gameObject()->SetActive(true);
    }
}

void Hide(const engine::Ref<engine::RectTransform>& rect) {
    if (engine::RectTransform* target = rect.Get()) target->gameObject()->SetActive(false);
}

}  // namespace

void LuckySpin::UpdateGraphic(std::span<const state::LuckySpinItem> items) {
    // Prizes beyond the eighth are dropped, and the result is at least 1, so the slot angle never
    // divides by zero.
    totalReward = items.empty() ? kSlots : std::min(static_cast<int32_t>(items.size()), kSlots);
    // Undoes the turn left by the last spin, which puts slot 0 back at the top.
    transform()->SetLocalRotation(engine::Quaternion::identity());
    const float slotAngle = 360.0f / static_cast<float>(totalReward);
    for (int32_t i = 0; i < totalReward; ++i) {
        Fill(i, items.empty() ? nullptr : &items[static_cast<size_t>(i)]);
        Turn(itemRects[i], -slotAngle * static_cast<float>(i));
        // A divider sits half a slot past its item. With eight slots of 45 degrees, item 2 is at
        // -90 and its divider at -112.5.
        Turn(lines[i], -slotAngle * (static_cast<float>(i) + 0.5f));
    }
    // With six prizes the slots widen to 60 degrees, and slots 6 and 7 are hidden.
    for (int32_t i = totalReward; i < kSlots; ++i) {
        Hide(itemRects[i]);
        Hide(lines[i]);
    }
}

void LuckySpin::Fill(int32_t slot, const state::LuckySpinItem* item) {
    engine::Image* image = itemImage[slot].Get();
    engine::Text* amount = itemAmount[slot].Get();
    // Stays in place for an empty slot and for item types the switch doesn't name; the latter
    // still show their amount.
    engine::Sprite* sprite = unknownSprite.Get();
    std::string text;
    float maxSize = kItemMaxSize;
    if (item) {
        text = std::to_string(item->amount);
        switch (item->itemType) {
            case core::ItemType::Cash:
                // 120 still gets the normal picture, 150 the big one.
                sprite = item->amount <= kNormalCashUpTo ? normalCashSprite.Get() : bigCashSprite.Get();
                break;
            case core::ItemType::Nitro:
                sprite = nitroSprite.Get();
                break;
            case core::ItemType::Shield:
                sprite = shieldSprite.Get();
                break;
            case core::ItemType::luckyEpic: {
                const state::VehicleColorDataSO* color =
                    getColor ? getColor->GetColor(item->specialItem, true) : nullptr;
                sprite = color ? color->graphic : nullptr;
                maxSize = kEpicMaxSize;
                // An epic prize is a single colour, so no amount is shown.
                text.clear();
                break;
            }
            default:
                break;
        }
    }
    if (image) {
        image->SetSprite(sprite);
        core::ComponentUtilities::SetMaxSize(image, maxSize);
    }
    if (amount) amount->SetText(text);
}

void LuckySpin::Spin() {
    const int32_t turns = engine::Random::Range(randomRange.x, randomRange.y);
    const float slotAngle = 360.0f / static_cast<float>(totalReward);
    const float centre = slotAngle * static_cast<float>(rewardIndex);
    // Stops at a random point within the slot. For slot 3 of eight the centre is 135, so with 5
    // whole turns the stop lies between 1912.5 and 1957.5. rewardIndex must be below totalReward,
    // or the angle wraps round to another slot.
    const float stop = engine::Random::Range(centre - slotAngle / 2.0f, centre + slotAngle / 2.0f) +
                       static_cast<float>(turns) * 360.0f;
    // Tweens carry the instance id, so a new spin replaces one still running instead of both
    // setting the angle.
    engine::Tweens::Kill(GetInstanceID());
    const engine::Ref<LuckySpin> self(this);
    engine::Tweens::Float(0.0f, stop, duration,
                          [self](float value) {
                              if (self) self->transform()->SetLocalEulerAngles({0.0f, 0.0f, value});
                          })
        .SetEase(curve)
        .SetId(GetInstanceID());
}

void LuckySpin::OnDestroy() {
    engine::Tweens::Kill(GetInstanceID());
}

}  // namespace menus
