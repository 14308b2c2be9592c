#pragma once

#include "platform/attribution/IAttributionClient.h"
#include "platform/fake/FakeService.h"

namespace platform {

// Scriptable attribution client for tests; a failed GetAttribution answers none. The app token is
// recorded only as "<set>" or "<empty>".
class FakeAttributionClient final : public IAttributionClient, public FakeService {
public:
    void SetAttribution(AttributionRecord record) { m_Attribution = std::move(record); }

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return m_Started; }
    void TrackEvent(std::string_view eventToken) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> onDone) override;

private:
    AttributionRecord m_Attribution;  // answered by GetAttribution
    bool m_Started = false;           // Start succeeded
};

}  // namespace platform
