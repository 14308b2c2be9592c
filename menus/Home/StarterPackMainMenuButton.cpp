/*
 * Keeps the starter-pack button in step with the pack's stored reset time. UpdateGraphic hides the
 * object when there is no pack; otherwise it renews an expired reset time and starts CountDown,
 * which on running out moves the reset time on a day and starts itself again.
 */
#include "menus/Home/StarterPackMainMenuButton.h"

#include <string>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/GameObject.h"
#include "state/GameInfo/IStarterPackController.h"
#include "state/GameInfo/StarterPackData.h"
#include "state/StarterPack/PackUtilities.h"

namespace menus {
namespace {

using core::DateTimeUtilities;

constexpr float kTickSeconds = 1.0f;

void ResetForADay(state::StarterPackData& pack) {
    // The day runs from the current moment, not from midnight: a reset at 15:00 ends at 15:00
    // tomorrow.
    pack.SetResetTime(DateTimeUtilities::ToLong(core::Clock::Now().AddDays(1)));
}

}  // namespace

void StarterPackMainMenuButton::UpdateGraphic() {
    const std::shared_ptr<state::StarterPackData> pack =
        receiveStarterPackData ? receiveStarterPackData->GetStarterPackData() : nullptr;
    if (!pack) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Ends the earlier countdown first, as two at once would both write to activeTime.
    StopAllCoroutines();
    // Must come before CountDown, so that the countdown doesn't start with zero or negative
    // seconds.
    if (DateTimeUtilities::ToTimeOrMin(pack->ResetTime()) <= core::Clock::Now()) ResetForADay(*pack);
    // The object may be active itself while a parent is not, and a coroutine needs the whole chain
    // active.
    if (gameObject()->activeInHierarchy()) CountDown(pack);
}

void StarterPackMainMenuButton::CountDown(const std::shared_ptr<state::StarterPackData>& pack) {
    const double seconds = (DateTimeUtilities::ToTimeOrMin(pack->ResetTime()) - core::Clock::Now()).TotalSeconds();
    // The waiting callback doesn't keep the pack alive; once its owner drops it, the chain of
    // countdowns ends.
    const std::weak_ptr<state::StarterPackData> weak = pack;
    StartCoroutine(DateTimeUtilities::CountDownRealtime(
        activeTime.Get(), seconds, core::ToStringType::h2m2s2, ":", kTickSeconds,
        [self = engine::Ref<StarterPackMainMenuButton>(this), weak] {
            const std::shared_ptr<state::StarterPackData> running = weak.lock();
            if (!self || !running) return;
            ResetForADay(*running);
            self->CountDown(running);
        }));
}

void StarterPackMainMenuButton::OnClick() {
    state::PackUtilities::ForceStarterPack(true);
}

}  // namespace menus
