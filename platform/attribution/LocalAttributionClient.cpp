/*
 * Writes each start, event and revenue record as one compact JSON object on its own line of a
 * local file. Start opens the gate: until it succeeds, the tracking calls return without writing
 * or logging, and GetAttribution answers none. Answers are posted through the main thread queue,
 * while file writes happen inside the call itself.
 */
#include "platform/attribution/LocalAttributionClient.h"

#include "engine/core/MainThread.h"
#include "engine/log/Debug.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"

namespace platform {

LocalAttributionClient::LocalAttributionClient(std::filesystem::path dataFolder,
                                               AttributionRecord attribution)
    : m_File(std::move(dataFolder) / "attribution.jsonl"), m_Attribution(std::move(attribution)) {}

void LocalAttributionClient::Start(const AttributionConfig& config) {
    if (m_Started) {
        engine::Debug::LogWarning("Attribution: already started");
        return;
    }
    // Returning before m_Started is set leaves the client startable, so a later call with a token
    // still succeeds.
    if (config.appToken.empty()) {
        engine::Debug::LogError("Attribution: no app token, not started");
        return;
    }
    // Set before the write, so a failed append leaves the client started without its start line.
    m_Started = true;
    Json line = Json::object();
    line["kind"] = "start";
    line["environment"] = config.environment == AttributionEnvironment::Production ? "Production" : "Sandbox";
    Append(JsonText::Write(line, JsonStyle::Compact));
}

void LocalAttributionClient::TrackEvent(std::string_view eventToken) {
    if (!m_Started) return;
    Json line = Json::object();
    line["kind"] = "event";
    line["token"] = std::string(eventToken);
    Append(JsonText::Write(line, JsonStyle::Compact));
}

void LocalAttributionClient::TrackAdRevenue(const AdRevenueRecord& record) {
    if (!m_Started) return;
    Json line = Json::object();
    line["kind"] = "ad_revenue";
    line["source"] = record.source;
    line["revenue"] = record.revenue;
    line["currency"] = record.currency;
    line["network"] = record.network;
    line["adUnit"] = record.adUnit;
    line["placement"] = record.placement;
    Append(JsonText::Write(line, JsonStyle::Compact));
}

void LocalAttributionClient::GetAttribution(std::function<void(std::optional<AttributionRecord>)> onDone) {
    // The answer is fixed at the time of the call: a request made before Start yields none even if
    // Start runs before the callback does. onDone is called unchecked, so it must not be empty.
    engine::MainThread::Post([onDone = std::move(onDone), answer = m_Started
                                                                       ? std::optional(m_Attribution)
                                                                       : std::nullopt] { onDone(answer); });
}

void LocalAttributionClient::Append(const std::string& line) const {
    // A failed write loses that line; it is logged here and callers are not told.
    if (!TextFiles::AppendLine(m_File, line))
        engine::Debug::LogError("Attribution: cannot write " + m_File.string());
}

}  // namespace platform
