#pragma once

#include <filesystem>

#include "platform/attribution/IAttributionClient.h"

namespace platform {

// Attribution on this machine: events and revenue appended as JSON Lines to attribution.jsonl in the
// data folder; the install reads as organic unless a campaign is given. Starts once per process.
class LocalAttributionClient final : public IAttributionClient {
public:
    explicit LocalAttributionClient(std::filesystem::path dataFolder, AttributionRecord attribution = {});

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return m_Started; }
    void TrackEvent(std::string_view eventToken) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> onDone) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path m_File;     // attribution.jsonl
    AttributionRecord m_Attribution;  // what GetAttribution answers
    bool m_Started = false;           // Start has run
};

}  // namespace platform
