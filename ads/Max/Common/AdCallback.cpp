/*
 * Routes the ad client's events to callbacks stored per ad-unit id. A registration goes through
 * Use(), which hooks the installed client if needed and then stores the callback in the table of
 * its event. When the client raises an event, the hook adds the format and passes it to Dispatch,
 * which looks in the matching table. Tables and hooks have separate lifetimes: a reset empties the
 * first and leaves the second in place.
 */
#include "ads/Max/Common/AdCallback.h"

#include "engine/core/ResettableState.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max {

// Fetch the tables through here each time; a reference kept across an engine reset may not be the
// current set.
AdCallback::Tables& AdCallback::T() {
    return engine::ResettableState<Tables>();
}

AdCallback::Tables& AdCallback::Use() {
    // The client install whose events are hooked; kept across resets, since the hooks stay in place.
    static uint64_t hookedGeneration = 0;
    platform::IMaxClient& client = platform::MaxClient::Get();
    // Hooking twice would deliver each event twice, so the generation is compared first. If it is
    // 1 at the first use, it differs from 0 and the client is hooked; later calls see 1 and skip,
    // until a new install changes it.
    if (hookedGeneration != platform::MaxClient::Generation()) {
        hookedGeneration = platform::MaxClient::Generation();
        HookClient(client);
    }
    return T();
}

// Needs to run once per client install, as each call adds another full set of handlers.
void AdCallback::HookClient(platform::IMaxClient& client) {
    // Routed through T() at dispatch time, so a reset between hook and callback finds the fresh tables.
    auto fullscreen = [](platform::MaxFullscreenEvents& events, EAdFormat format) {
        events.OnAdLoadedEvent.Add(
            [format](const std::string& id, const AdInfo& ad) { Dispatch(T().loaded, id, format, ad); });
        // A failed load comes with an error but no ad record, so these callbacks get just the id's
        // format and the error.
        events.OnAdLoadFailedEvent.Add([format](const std::string& id, const ErrorInfo& error) {
            Dispatch(T().loadFailed, id, format, error);
        });
        events.OnAdDisplayedEvent.Add(
            [format](const std::string& id, const AdInfo& ad) { Dispatch(T().displayed, id, format, ad); });
        events.OnAdDisplayFailedEvent.Add(
            [format](const std::string& id, const ErrorInfo& error, const AdInfo& ad) {
                Dispatch(T().displayFailed, id, format, error, ad);
            });
        events.OnAdHiddenEvent.Add(
            [format](const std::string& id, const AdInfo& ad) { Dispatch(T().hidden, id, format, ad); });
        events.OnAdClickedEvent.Add(
            [format](const std::string& id, const AdInfo& ad) { Dispatch(T().clicked, id, format, ad); });
        events.OnAdRevenuePaidEvent.Add(
            [format](const std::string& id, const AdInfo& ad) { Dispatch(T().revenuePaid, id, format, ad); });
    };
    fullscreen(client.Interstitial, EAdFormat::Interstitial);
    fullscreen(client.Rewarded, EAdFormat::RewardedVideo);
    // The reward event exists for rewarded adverts alone, so it stays outside the shared helper
    // and its format is fixed.
    client.Rewarded.OnAdReceivedRewardEvent.Add(
        [](const std::string& id, const Reward& reward, const AdInfo& ad) {
            Dispatch(T().receivedReward, id, EAdFormat::RewardedVideo, reward, ad);
        });

    // A constexpr local read by value needs no capture, which lets the banner lambdas below keep
    // empty capture lists.
    constexpr EAdFormat banner = EAdFormat::Banner;
    client.Banner.OnAdLoadedEvent.Add(
        [](const std::string& id, const AdInfo& ad) { Dispatch(T().loaded, id, banner, ad); });
    client.Banner.OnAdLoadFailedEvent.Add(
        [](const std::string& id, const ErrorInfo& error) { Dispatch(T().loadFailed, id, banner, error); });
    client.Banner.OnAdClickedEvent.Add(
        [](const std::string& id, const AdInfo& ad) { Dispatch(T().clicked, id, banner, ad); });
    client.Banner.OnAdRevenuePaidEvent.Add(
        [](const std::string& id, const AdInfo& ad) { Dispatch(T().revenuePaid, id, banner, ad); });
    // Expanding and collapsing share the tables of displayed and hidden, so an expanded banner
    // counts as a displayed advert for every listener of those events.
    client.Banner.OnAdExpandedEvent.Add(
        [](const std::string& id, const AdInfo& ad) { Dispatch(T().displayed, id, banner, ad); });
    client.Banner.OnAdCollapsedEvent.Add(
        [](const std::string& id, const AdInfo& ad) { Dispatch(T().hidden, id, banner, ad); });
}

void AdCallback::RegisterOnAdLoadedEvent(std::string_view id, AdCallbackFn callback) {
    // The key is an owned copy, as the view may not outlive this call. The first registration
    // under an id creates its event and later ones append to it; ANY_ID is stored as an ordinary
    // key.
    Use().loaded[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdLoadFailedEvent(std::string_view id, ErrorCallbackFn callback) {
    Use().loadFailed[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdDisplayedEvent(std::string_view id, AdCallbackFn callback) {
    Use().displayed[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdDisplayFailedEvent(std::string_view id, DisplayFailedFn callback) {
    Use().displayFailed[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdHiddenEvent(std::string_view id, AdCallbackFn callback) {
    Use().hidden[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdClickedEvent(std::string_view id, AdCallbackFn callback) {
    Use().clicked[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdRevenuePaidEvent(std::string_view id, AdCallbackFn callback) {
    Use().revenuePaid[std::string(id)].Add(std::move(callback));
}
void AdCallback::RegisterOnAdReceivedRewardEvent(std::string_view id, RewardFn callback) {
    Use().receivedReward[std::string(id)].Add(std::move(callback));
}

}  // namespace Morvik::Advertisement::Max
