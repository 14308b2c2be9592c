/*
 * Deals the day's prizes into the saved wheel record, shows them and fades the popup.
 * OnActiveWithData fetches the record, lets VerifyData replace it through RenewData if its stamp
 * has passed, and only then passes the items to the wheel. The slot makers also read and update
 * the record, which remembers the last epic and rare prizes from one deal to the next. Both fades
 * share one tween id, so starting either cancels the other.
 */
#include "menus/LuckyWheel/PopupLuckyWheelManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "state/Economic/IGetLuckyDataEpic.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Feature/LuckyWheel.h"

namespace menus {
namespace {

using core::ItemType;
using state::LuckySpinItem;

// The four arrangements of the slots, in wheel order from slot 0: Common, Uncommon, Rare, Epic.
constexpr std::array<std::string_view, 4> kArrangements = {"CEUCCRCU", "ECRCUCCU", "CCCRUCUE", "CCECCURU"};
// The first three arrangements each come up one time in five, the last two times in five.
constexpr int32_t kArrangementDraws = 5;  // draws 3 and 4 both take the last arrangement
constexpr std::array<int32_t, 8> kCommonCash = {50, 80, 100, 120, 150, 170, 180, 200};
constexpr std::array<ItemType, 3> kRareKinds = {ItemType::Cash, ItemType::Nitro, ItemType::Shield};

// The last rare kind as the avoiding draw reads it: 1 Nitro, 2 Shield, 0 anything else.
int32_t RareIndex(ItemType type) {
    if (type == ItemType::Nitro) return 1;
    if (type == ItemType::Shield) return 2;
    return 0;
}

}  // namespace

void PopupLuckyWheelManager::Awake() {
    TravionUICanvasWithAnimation::Awake();
    // The fades need a canvas group, so one is added when the template has none.
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void PopupLuckyWheelManager::OnActiveWithData(const std::any& data) {
    luckyData = featureData ? featureData->LuckyWheel() : nullptr;
    // Data of another type gives an empty reference, and the popup then opens without raising a
    // bar.
    financeCanvas = Convert<engine::Ref<engine::Canvas>>(data).value_or(engine::Ref<engine::Canvas>());
    if (engine::Canvas* bar = financeCanvas.Get()) {
        bar->SetOverrideSorting(true);
        bar->SetSortingOrder(kFinanceSortingOrder);
    }
    // The span below views the record's own items, which a new deal replaces, so this has to come
    // first.
    VerifyData();
    if (LuckySpin* wheel = spin.Get())
        wheel->UpdateGraphic(luckyData ? std::span<const LuckySpinItem>(luckyData->items)
                                       : std::span<const LuckySpinItem>());
}

void PopupLuckyWheelManager::VerifyData() {
    if (!luckyData) return;
    // Uses UTC so that the day changes at the same moment for every time zone.
    const engine::DateTime now = core::Clock::UtcNow();
    // The stamp is the end of validity. A wheel dealt at 15:00 UTC is stamped with the coming
    // midnight and kept up to and including it; the first opening after that deals again.
    if (luckyData->id >= core::DateTimeUtilities::ToLong(now)) return;
    RenewData(core::DateTimeUtilities::ToLong(now.Date().AddDays(1)));
}

void PopupLuckyWheelManager::RenewData(int64_t id) {
    if (!luckyData) return;
    luckyData->id = id;
    const int32_t draw = engine::Random::Range(0, kArrangementDraws);
    const std::string_view arrangement = kArrangements[static_cast<size_t>(std::min(draw, 3))];
    std::vector<LuckySpinItem> items;
    // Builds the new list aside and moves it into the record in one step once all eight slots are
    // dealt.
    items.reserve(arrangement.size());
    for (const char slot : arrangement) {
        switch (slot) {
            case 'C':
                items.push_back(GetCommon());
                break;
            case 'U':
                items.push_back(GetUncommon());
                break;
            case 'R':
                items.push_back(GetRare(kRareRate, kRareCash, kRareBoosts, true));
                break;
            default:
                // The remaining letter, E, is the epic slot.
                items.push_back(GetEpic(luckyData->epicId));
                break;
        }
    }
    luckyData->items = std::move(items);
}

LuckySpinItem PopupLuckyWheelManager::GetCommon() {
    // Four common slots at 0.17, two uncommon at 0.11, a rare at 0.07 and the fallback epic at
    // 0.03 add up to 1.
    return {kCommonRate, ItemType::Cash, GetRandomCash(), {}};
}

int32_t PopupLuckyWheelManager::GetRandomCash() {
    return kCommonCash[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(kCommonCash.size())))];
}

LuckySpinItem PopupLuckyWheelManager::GetUncommon() {
    // The upper bound is excluded, so the draw is 0 or 1 and each boost has an even chance.
    const ItemType kind = engine::Random::Range(0, 2) == 0 ? ItemType::Nitro : ItemType::Shield;
    return {kUncommonRate, kind, 1, {}};
}

LuckySpinItem PopupLuckyWheelManager::GetRare(float rate, int32_t cashAmount, int32_t amount,
                                              bool noneLoopContent) {
    if (noneLoopContent) {
        // A kind other than the last rare one is drawn and not used: the kind is the next, independent
        // draw, so a rare kind may repeat.
        [[maybe_unused]] const int32_t avoiding =
            (RareIndex(luckyData ? luckyData->rateType : ItemType::luckyEpic) + engine::Random::Range(1, 3)) %
            3;
    }
    const ItemType kind =
        kRareKinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(kRareKinds.size())))];
    // Only the regular rare slot is recorded; a rare prize standing in for the epic leaves the
    // last kind as it was.
    if (noneLoopContent && luckyData) luckyData->rateType = kind;
    return {rate, kind, kind == ItemType::Cash ? cashAmount : amount, {}};
}

LuckySpinItem PopupLuckyWheelManager::GetEpic(std::string_view lastEpic) {
    std::optional<LuckySpinItem> item = getEpic ? getEpic->GetEpicItem(lastEpic) : std::nullopt;
    // Gives 1000 cash or 5 of a boost. The epic id stays unchanged, so the last colour dealt is
    // still remembered for the next deal.
    if (!item) return GetRare(kEpicFallbackRate, kEpicFallbackCash, kEpicFallbackBoosts, false);
    // lastEpic may view this very string, so it must not be read after the assignment.
    if (luckyData) luckyData->epicId = item->specialItem;
    return *item;
}

void PopupLuckyWheelManager::OnShow() {
    const engine::Ref<PopupLuckyWheelManager> self(this);
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // With nothing to fade, completion is reported at once, so the flow doesn't wait for a
        // tween that never runs.
        OnShowCompleted();
        return;
    }
    engine::Tweens::Kill(GetInstanceID());
    // Starts from fully transparent, also when a hide was cut short halfway.
    group->SetAlpha(0.0f);
    engine::TweenFade(group, 1.0f, kShowSeconds)
        .SetEase(engine::Ease::InSine)
        .SetId(GetInstanceID())
        .OnComplete([self] {
            if (self) self->OnShowCompleted();
        });
}

void PopupLuckyWheelManager::OnHide() {
    const engine::Ref<PopupLuckyWheelManager> self(this);
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        OnHideCompleted();
        return;
    }
    // Stops a show still running, whose completion would otherwise report the popup as shown
    // during the hide. Alpha isn't reset, so the fade goes on from the current value.
    engine::Tweens::Kill(GetInstanceID());
    engine::TweenFade(group, 0.0f, kHideSeconds).SetId(GetInstanceID()).OnComplete([self] {
        if (self) self->OnHideCompleted();
    });
}

void PopupLuckyWheelManager::OnRelease(bool /*isReleaseImmediately*/) {
    // Gives the bar its normal sorting back; it belongs to the caller and outlasts this popup's
    // use of it.
    if (engine::Canvas* bar = financeCanvas.Get()) bar->SetOverrideSorting(false);
}

void PopupLuckyWheelManager::OnDestroy() {
    engine::Tweens::Kill(GetInstanceID());
    TravionUICanvasWithAnimation::OnDestroy();
}

}  // namespace menus
