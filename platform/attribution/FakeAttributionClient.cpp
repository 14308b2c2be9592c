/*
 * Each call goes through Call with its arguments, and the result says whether that call is to
 * fail. Start and GetAttribution act on it; the tracking calls ignore it and, like GetAttribution,
 * work without a prior Start.
 */
#include "platform/attribution/FakeAttributionClient.h"

#include "platform/text/NumberFormat.h"

namespace platform {

void FakeAttributionClient::Start(const AttributionConfig& config) {
    const bool fail =
        Call("Start", {config.appToken.empty() ? "<empty>" : "<set>",
                       config.environment == AttributionEnvironment::Production ? "Production" : "Sandbox"});
    // A failing repeat keeps an earlier success: true || false stays true.
    m_Started = m_Started || !fail;
}

void FakeAttributionClient::TrackEvent(std::string_view eventToken) {
    Call("TrackEvent", {std::string(eventToken)});
}

void FakeAttributionClient::TrackAdRevenue(const AdRevenueRecord& record) {
    Call("TrackAdRevenue", {record.source, NumberFormat::Shortest(record.revenue), record.currency,
                            record.network, record.adUnit, record.placement});
}

void FakeAttributionClient::GetAttribution(std::function<void(std::optional<AttributionRecord>)> onDone) {
    const bool fail = Call("GetAttribution");
    // The answer is copied now, so a later SetAttribution does not change it.
    Deliver([onDone = std::move(onDone), answer = fail ? std::nullopt : std::optional(m_Attribution)] {
        onDone(answer);
    });
}

}  // namespace platform
