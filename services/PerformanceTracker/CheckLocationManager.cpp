/*
 * Looks up the player's country and closes the tracking gate when it is China. CheckChinaLocation
 * opens the gate and starts the CheckLocation coroutine, which sends the request built by
 * CheckLocationSetting and passes the response through CountryOf. An empty country leads to
 * another round, while any other answer sets the flag and ends the coroutine. The flag lives
 * outside the component, so IsLocationChina needs no gate object and answers false before the
 * first start.
 */
#include "services/PerformanceTracker/CheckLocationManager.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/ResettableState.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "services/PerformanceTracker/CheckLocationSetting.h"
#include "services/PerformanceTracker/CountryData.h"

namespace Kestrun::Tracking {
namespace {

struct RegionGate {
    bool isLocationChina = false;  // the gate is closed
};

bool& GateClosed() {
    return engine::ResettableState<RegionGate>().isLocationChina;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // With both end iterators given, the lengths must match too: "cn" equals "CN", but "C" and
    // "CHN" do not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void CheckLocationManager::CheckChinaLocation() {
    CheckLocationManager* gate = Instance();
    if (!gate) {
        engine::GameObject* host = engine::GameObject::Create("CheckLocationManager");
        gate = host->AddComponent<CheckLocationManager>();
        _instance = gate;
        // The coroutine runs on this object, so the object has to outlive a scene change for the
        // retries to go on.
        engine::Object::DontDestroyOnLoad(host);
    }
    GateClosed() = false;
    gate->StartCoroutine(gate->CheckLocation());
}

bool CheckLocationManager::IsLocationChina() {
    return GateClosed();
}

CheckLocationManager* CheckLocationManager::Instance() {
    return _instance.Get();
}

engine::Routine CheckLocationManager::CheckLocation() {
    m_State = CheckState::WaitingFirstAttempt;
    co_await engine::WaitForSeconds(kFirstAttemptDelay);
    if (!m_Http) m_Http = std::make_unique<platform::HttpClient>();
    while (true) {
        m_State = CheckState::Requesting;
        RegionRequest request = CheckLocationSetting::Request();
        const std::shared_ptr<const platform::HttpOperation> operation =
            m_Http->Get(std::move(request.url), request.options);
        // Named, not a temporary in the co_await: g++ 12 mishandles captured temporaries there.
        const std::function<bool()> answered = [operation] { return operation->IsDone(); };
        // The lambda holds its own shared pointer to the operation, and the response is read only
        // once IsDone is true.
        co_await engine::WaitUntil(answered);
        const std::string country = CountryOf(operation->Response());
        if (!country.empty()) {
            // Assigned both ways: "US" leaves the gate open, and it ends the lookup just as "CN"
            // does.
            GateClosed() = EqualsIgnoringCase(country, "CN");
            engine::Debug::Log(GateClosed() ? "IsLocationChina: True" : "IsLocationChina: False");
            m_State = CheckState::Decided;
            co_return;
        }
        m_State = CheckState::WaitingRetry;
        // Real time, so a paused or slowed game does not delay the retry, unlike the first wait,
        // which counts game seconds.
        co_await engine::WaitForSecondsRealtime(kRetryDelay);
    }
}

std::string CheckLocationManager::CountryOf(const platform::HttpResponse& response) {
    // Connection errors (timeouts among them), error statuses and oversized answers all fail here.
    if (response.result != platform::HttpResult::Success || response.body.empty()) return {};
    const std::optional<CountryData> data = CountryData::Parse(response.body);
    // An object without a country gives empty text as well, so it is retried like a failed
    // request.
    return data ? data->country : std::string();
}

}  // namespace Kestrun::Tracking
