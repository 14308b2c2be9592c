/*
 * Looks up a level or session number in a fixed table and sends the matching token to the
 * attribution client. Both entry points go through Find and then Track, which drops numbers
 * without a milestone and everything when the location is China.
 */
#include "services/KestrunTracking/AdjustTracking.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Services.h"
#include "platform/attribution/IAttributionClient.h"
#include "services/PerformanceTracker/CheckLocationManager.h"

namespace Kestrun::Tracking {
namespace {

using Milestone = std::pair<int32_t, std::string_view>;  // number, event token

constexpr std::array<Milestone, 10> kLevelMilestones = {{
    {10, "d2fjsa"},
    {15, "b8utqm"},
    {20, "q7wlbe"},
    {25, "e9bruk"},
    {30, "s6ajnh"},
    {40, "r8ckpu"},
    {50, "m3tgyo"},
    {60, "f3lyep"},
    {70, "p2zmwd"},
    {80, "v5hnca"},
}};

constexpr std::array<Milestone, 4> kSessionMilestones = {{
    {1, "g7rvou"},
    {2, "u9pqse"},
    {4, "k4dcnb"},
    {6, "w5bnly"},
}};

template <size_t N>
std::optional<std::string_view> Find(const std::array<Milestone, N>& table, int32_t number) {
    // Only exact matches count: level 25 yields its token, level 26 yields none.
    for (const auto& [at, token] : table) {
        if (at == number) return token;
    }
    return std::nullopt;
}

void Track(std::optional<std::string_view> token) {
    // Past this line the token is present, which the dereference below relies on.
    if (CheckLocationManager::IsLocationChina() || !token) return;
    platform::Services::Attribution().TrackEvent(*token);
}

}  // namespace

void AdjustTracking::TrackingLevel(int32_t level) {
    Track(Find(kLevelMilestones, level));
}

void AdjustTracking::TrackingSession(int32_t session) {
    Track(Find(kSessionMilestones, session));
}

}  // namespace Kestrun::Tracking
