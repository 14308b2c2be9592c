#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/http/HttpClient.h"

namespace Kestrun::Tracking {

// The region gate: asks an IP-geolocation service once per run for the player's country. While the
// answer is "CN" the game sends no analytics or attribution events. The gate starts open and only an
// answer closes it; failed attempts are retried without limit.
class CheckLocationManager : public engine::Component {
public:
    static constexpr float kFirstAttemptDelay = 10.0f;  // game seconds before the first request
    static constexpr float kRetryDelay = 30.0f;         // real seconds between failed attempts

    // Where the lookup stands.
    enum class CheckState { WaitingFirstAttempt, Requesting, WaitingRetry, Decided };

    // Start-up: makes the persistent gate object on first use, opens the gate and starts the lookup.
    static void CheckChinaLocation();
    // The lookup answered "CN" (any letter case).
    static bool IsLocationChina();
    // The gate's component; none before the first start.
    static CheckLocationManager* Instance();

    CheckState State() const { return m_State; }

private:
    engine::Routine CheckLocation();
    // The country of a finished request; empty for a failed attempt.
    static std::string CountryOf(const platform::HttpResponse& response);

    static inline engine::Ref<CheckLocationManager> _instance;  // the one gate component
    std::unique_ptr<platform::HttpClient> m_Http;               // made with the first request
    CheckState m_State = CheckState::WaitingFirstAttempt;       // the lookup's progress
};

}  // namespace Kestrun::Tracking
