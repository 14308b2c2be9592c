/*
 * Fills one offer card from the store config and runs its countdown and purchase. UpdateGraphic
 * sets storeID, which the price text and OnClick_Purchase look up, so it has to run before a click
 * can buy the right offer. CountDown picks the length of the first period, and CountDownSeconds
 * starts itself again with a full day when a period ends.
 */
#include "menus/StarterPack/StarterPackOffer.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/ComponentUtilities.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Purchase/StorePurchase.h"
#include "state/Economic/StoreConfig.h"
#include "state/Economic/StoreConfigDatabase.h"

namespace menus {
namespace {

using core::DateTimeUtilities;

constexpr float kTickSeconds = 1.0f;
constexpr double kDaySeconds = 86'400.0;

}  // namespace

void StarterPackOffer::UpdateGraphic(int32_t id) {
    storeID = fmt::format("starter_pack_{0}", id);
    const auto* bundle = dynamic_cast<const state::MultiRewardStoreConfig*>(
        configDatabase ? configDatabase->GetConfig(storeID) : nullptr);
    if (!bundle) {
        engine::Debug::LogError(fmt::format("ID {0} not correct", id));
        return;
    }
    // The shortest list sets the limit: with 3 slots but 2 item types and 2 counts, only slots 0
    // and 1 are written.
    const std::size_t items = std::min({itemUI.size(), bundle->itemType.size(), bundle->count.size()});
    for (std::size_t i = 0; i < items; ++i) {
        if (engine::Image* icon = itemUI[i].icon.Get()) {
            icon->SetSprite(itemManager ? itemManager->GetSprite(bundle->itemType[i]) : nullptr);
            core::ComponentUtilities::SetMaxSize(icon, imageSize);
        }
        if (engine::Text* amount = itemUI[i].amount.Get()) amount->SetText(std::to_string(bundle->count[i]));
    }
    if (core::LocalizedTextComponent* text = discount.Get()) {
        // The config holds a fraction, so 0.7 is shown as 70; rounding absorbs the small error of
        // the float product.
        text->SetVariable("percent", int64_t{engine::Mathf::RoundToInt(bundle->discount * 100.0f)});
        text->RefreshString();
    }
    if (engine::Text* priceText = price.Get()) priceText->SetText(StorePurchase::PriceText(storeID));
}

void StarterPackOffer::CountDown(int64_t activeTime) {
    StopAllCoroutines();
    const double seconds =
        (DateTimeUtilities::ToTimeOrMin(activeTime) - core::Clock::Now()).TotalSeconds();
    // A stamp 90 seconds ahead counts 90 seconds; one that is now or in the past starts at 86400.
    CountDownSeconds(seconds > 0.0 ? seconds : kDaySeconds);
}

void StarterPackOffer::CountDownSeconds(double seconds) {
    // This is checked at each daily restart too, so a card that is hidden at that moment stays
    // stopped until CountDown is called again.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(DateTimeUtilities::CountDownRealtime(
        countdown.Get(), seconds, core::ToStringType::h2m2s2, ":", kTickSeconds,
        [self = engine::Ref<StarterPackOffer>(this)] {
            if (StarterPackOffer* card = self.Get()) card->CountDownSeconds(kDaySeconds);
        }));
}

void StarterPackOffer::OnClick_Purchase() {
    const state::StoreConfig* offer = configDatabase ? configDatabase->GetConfig(storeID) : nullptr;
    StorePurchase::BuyOffer(economicEvent, offer, [self = engine::Ref<StarterPackOffer>(this)] {
        // If the card is gone when the store answers, only this event is skipped.
        if (StarterPackOffer* card = self.Get()) card->onAfterPurchase.Raise();
    });
}

}  // namespace menus
