#pragma once

#include "engine/core/Component.h"
#include "services/Modules/Adjust/AdjustConfig.h"
#include "services/Modules/Adjust/IAdjustTracking.h"

namespace Morvik {

// Starts the attribution client with the platform's app token and offers itself as the SDK's
// attribution sink. The client starts once per process, however many of these there are.
class MorvikAdjust : public engine::Component, public IAdjustTracking {
public:
    void Awake() override;
    void Start() override;

    void TrackEvent(std::string_view adjustToken) override;
    void TrackAdRevenue(const platform::AdRevenueRecord& adRevenue) override;

protected:
    AdjustConfig* config = nullptr;  // the settings asset, set at start
};

}  // namespace Morvik
