/*
 * Chooses the booster to offer at a given level and delays the race until the offer has closed.
 * SuggestionFor is a pure calculation on levels and stock; Start takes such a result and either
 * runs the race at once or opens the popup and waits for its release.
 */
#include "menus/Popups/Suggest/SuggestBeforeRace.h"

#include <memory>
#include <utility>

#include "flow/ElementScripts/PopupSuggestElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace menus {
namespace {

// The % operator keeps the sign of the dividend: -1 % 6 is -1, which becomes 5 here.
int32_t NonNegativeMod(int32_t value, int32_t divisor) {
    const int32_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

std::optional<core::ItemType> SuggestBeforeRace::SuggestionFor(int32_t level, int32_t n, int32_t s,
                                                               int32_t nitroCount, int32_t shieldCount) {
    // 64-bit sums: remote values may be anything.
    const int64_t lastAlways = static_cast<int64_t>(s) + 5;
    // Stock is ignored in this range. With n = 3 and s = 8, nitro comes at levels 3 and 6 and
    // shield at 8 and 13; where both match, nitro wins as it is tested first.
    if (level <= lastAlways) {
        if (level == n || level == static_cast<int64_t>(n) + 3) return core::ItemType::Nitro;
        if (level == s || level == lastAlways) return core::ItemType::Shield;
        return std::nullopt;
    }
    const auto mod6 = [](int64_t value) { return NonNegativeMod(static_cast<int32_t>(value % 6), 6); };
    // The later offsets repeat every six levels: with s = 8 shield is due at 19 and 25, with n = 3
    // nitro at 18 and 24. Shield is tested first here, and a stocked shield lets nitro have its
    // turn.
    if (mod6(static_cast<int64_t>(level) - s) == 5 && shieldCount <= 0) return core::ItemType::Shield;
    if (mod6(static_cast<int64_t>(level) - n) == 3 && nitroCount <= 0) return core::ItemType::Nitro;
    return std::nullopt;
}

void SuggestBeforeRace::Start(std::optional<core::ItemType> suggestion, std::function<void()> startRace) {
    if (!suggestion) {
        if (startRace) startRace();
        return;
    }
    // The listener removes itself by a token that Add returns only after the lambda is built, so
    // both share a holder that is filled afterwards.
    auto token = std::make_shared<engine::ListenerToken>();
    *token = Travion::FlowObservable::Event<Travion::PopupSuggestElement>()->OnRelease.Add(
        [token, startRace = std::move(startRace)](bool) mutable {
            Travion::FlowObservable::Event<Travion::PopupSuggestElement>()->OnRelease.Remove(*token);
            if (std::function<void()> start = std::exchange(startRace, nullptr)) start();
        });
    // Opened after the listener is in place, so the release cannot be missed.
    Travion::GameCommand::Add<Travion::PopupSuggestElement>().ActiveData(*suggestion).Build();
}

}  // namespace menus
