#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ads/Core/Ads/AdEnums.h"
#include "engine/core/Event.h"
#include "platform/adnetwork_a/MaxRecords.h"

namespace platform {
class IMaxClient;
}

namespace Morvik::Advertisement::Max {

using AdInfo = platform::MaxAdInfo;
using ErrorInfo = platform::MaxErrorInfo;
using Reward = platform::MaxReward;

// The router of network A's callbacks: hooks the client's events at first use and hands each one, with
// its format, first to the callbacks registered under the ad-unit id, then to those under ANY_ID.
// Registrations under one id all run, in registration order; there is no removal. An engine reset
// empties the tables (tests), and a newly installed client is hooked at the next use.
class AdCallback {
public:
    static constexpr std::string_view ANY_ID = "*";

    using AdCallbackFn = std::function<void(EAdFormat, const AdInfo&)>;
    using ErrorCallbackFn = std::function<void(EAdFormat, const ErrorInfo&)>;
    using DisplayFailedFn = std::function<void(EAdFormat, const ErrorInfo&, const AdInfo&)>;
    using RewardFn = std::function<void(EAdFormat, const Reward&, const AdInfo&)>;

    static void RegisterOnAdLoadedEvent(std::string_view id, AdCallbackFn callback);
    static void RegisterOnAdLoadFailedEvent(std::string_view id, ErrorCallbackFn callback);
    static void RegisterOnAdDisplayedEvent(std::string_view id, AdCallbackFn callback);
    static void RegisterOnAdDisplayFailedEvent(std::string_view id, DisplayFailedFn callback);
    static void RegisterOnAdHiddenEvent(std::string_view id, AdCallbackFn callback);
    static void RegisterOnAdClickedEvent(std::string_view id, AdCallbackFn callback);
    static void RegisterOnAdRevenuePaidEvent(std::string_view id, AdCallbackFn callback);
    static void RegisterOnAdReceivedRewardEvent(std::string_view id, RewardFn callback);

private:
    template <class... Args>
    using Table = std::map<std::string, engine::Event<EAdFormat, Args...>, std::less<>>;

    struct Tables {
        Table<const AdInfo&> loaded;
        Table<const ErrorInfo&> loadFailed;
        Table<const AdInfo&> displayed;
        Table<const ErrorInfo&, const AdInfo&> displayFailed;
        Table<const AdInfo&> hidden;
        Table<const AdInfo&> clicked;
        Table<const AdInfo&> revenuePaid;
        Table<const Reward&, const AdInfo&> receivedReward;
    };

    static Tables& T();
    // Hooks the installed client's events when they are not hooked yet.
    static Tables& Use();
    static void HookClient(platform::IMaxClient& client);

    template <class... Args, class... A>
    static void Dispatch(const Table<Args...>& table, const std::string& id, EAdFormat format,
                         const A&... args) {
        if (const auto it = table.find(id); it != table.end()) it->second.Raise(format, args...);
        if (const auto any = table.find(ANY_ID); any != table.end()) any->second.Raise(format, args...);
    }
};

}  // namespace Morvik::Advertisement::Max
