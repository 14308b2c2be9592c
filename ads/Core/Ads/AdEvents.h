#pragma once

#include <string>

#include "ads/Core/Ads/AdEnums.h"
#include "services/Core/Utility/EventBus/IEvent.h"

namespace Morvik::Advertisement {

// Ad events of the SDK bus.

// An advert was displayed (a banner: expanded).
struct AdImpressionEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
    std::string Position;  // the game's placement
};

// An impression paid.
struct AdPaidEvent : IEvent {
    EAdFormat Format = EAdFormat::None;
    double Revenue = 0;  // USD
};

// A unit loaded an advert.
struct AdLoadedEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
};

struct AdClickEvent : IEvent {
    EAdFormat Format = EAdFormat::None;
};

// An advert is over: closed, or failed to display (a banner: collapsed).
struct AdClosedEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
};

// Network A's client has initialised.
struct MaxInitializedEvent : IEvent {};

// Network B's client has initialised.
struct AdmobInitializedEvent : IEvent {};

}  // namespace Morvik::Advertisement
