#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "services/Core/SdkStartup.h"
#include "services/support/AnalyticsFixture.h"

using engine::LogType;
using Kestrun::Tracking::CheckLocationSetting;

namespace {

// A loopback port that takes connections and never answers; closed, it refuses them.
class SilentPort {
public:
    SilentPort() {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Socket, 8);
        socklen_t length = sizeof address;
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
    }
    ~SilentPort() { Close(); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    void Close() {
        if (m_Socket >= 0) close(m_Socket);
        m_Socket = -1;
    }

private:
    int m_Socket = -1;  // listening, never accepting
    int m_Port = 0;     // its port
};

class CheckLocationManagerTest : public AnalyticsFixture {
protected:
    // Starts the gate and runs it to its first request against the endpoint, then to that answer.
    void FirstAttempt(const std::string& endpoint) {
        setting->endpoint = endpoint;
        CheckLocationManager::CheckChinaLocation();
        Frame(CheckLocationManager::kFirstAttemptDelay);
        AwaitAnswer();
    }
};

TEST_F(CheckLocationManagerTest, CnInAnyLetterCaseClosesTheGate) {
    for (const std::string country : {"CN", "cn", "Cn"}) {
        engine::ScopedLogCapture log;
        DecideRegion(country);
        EXPECT_TRUE(CheckLocationManager::IsLocationChina()) << country;
        EXPECT_TRUE(log->Contains(LogType::Log, "IsLocationChina: True")) << country;
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());  // afresh for the next case
        EXPECT_FALSE(CheckLocationManager::IsLocationChina());
    }
}

TEST_F(CheckLocationManagerTest, AnotherCountryLeavesTheGateOpenAndEndsTheCheck) {
    engine::ScopedLogCapture log;
    DecideRegion("US");
    EXPECT_FALSE(CheckLocationManager::IsLocationChina());
    EXPECT_TRUE(log->Contains(LogType::Log, "IsLocationChina: False"));
    Frames(10, CheckLocationManager::kRetryDelay);
    EXPECT_EQ(Gate()->State(), CheckState::Decided);
}

TEST_F(CheckLocationManagerTest, TheFirstRequestWaitsTenSecondsOfGameTime) {
    LoopbackServer server({{"/json", CountryAnswer("US")}});
    setting->endpoint = server.Url("");
    CheckLocationManager::CheckChinaLocation();
    engine::Time::SetTimeScale(0.5f);
    Frames(19, 1.0);  // 9.5 s of game time
    EXPECT_EQ(Gate()->State(), CheckState::WaitingFirstAttempt);
    Frame(1.0);
    EXPECT_EQ(Gate()->State(), CheckState::Requesting);
    AwaitAnswer();
    EXPECT_EQ(Gate()->State(), CheckState::Decided);
}

TEST_F(CheckLocationManagerTest, FailedAttemptsKeepTheGateOpenAndRetryEveryThirtyRealSeconds) {
    const std::string oversized = R"({"country":"CN","padding":")" + std::string(200, 'x') + R"("})";
    LoopbackServer server({
        {"/error/json", LoopbackServer::Answer(500, R"({"country":"CN"})")},
        {"/empty/json", LoopbackServer::Answer(200, "")},
        {"/malformed/json", LoopbackServer::Answer(200, R"({"country":"CN")")},
        {"/array/json", LoopbackServer::Answer(200, R"(["CN"])")},
        {"/nocountry/json", LoopbackServer::Answer(200, R"({"ip":"203.0.113.7"})")},
        {"/blank/json", LoopbackServer::Answer(200, R"({"country":""})")},
        {"/number/json", LoopbackServer::Answer(200, R"({"country":86})")},
        {"/oversized/json", LoopbackServer::Answer(200, oversized)},
        {"/us/json", CountryAnswer("US")},
    });
    SilentPort silent;
    SilentPort refusing;
    refusing.Close();
    setting->requestTimeoutSeconds = 0.2f;
    setting->maxResponseBytes = 128;

    std::vector<std::string> endpoints;
    for (const char* path :
         {"/error", "/empty", "/malformed", "/array", "/nocountry", "/blank", "/number", "/oversized"})
        endpoints.push_back(server.Url(path));
    endpoints.push_back(silent.Url());
    endpoints.push_back(refusing.Url());

    FirstAttempt(endpoints.front());
    engine::Time::SetTimeScale(0.0f);  // the retry wait is real time
    for (size_t i = 0; i < endpoints.size(); ++i) {
        SCOPED_TRACE(endpoints[i]);
        EXPECT_EQ(Gate()->State(), CheckState::WaitingRetry);
        EXPECT_FALSE(CheckLocationManager::IsLocationChina());
        setting->endpoint = i + 1 < endpoints.size() ? endpoints[i + 1] : server.Url("/us");
        Frame(CheckLocationManager::kRetryDelay - 0.5);
        EXPECT_EQ(Gate()->State(), CheckState::WaitingRetry);
        Frame(0.5);
        EXPECT_EQ(Gate()->State(), CheckState::Requesting);
        AwaitAnswer();
    }
    EXPECT_EQ(Gate()->State(), CheckState::Decided);
    EXPECT_FALSE(CheckLocationManager::IsLocationChina());
}

TEST_F(CheckLocationManagerTest, TheGateStartsBeforeTheFirstSceneAndSurvivesSceneLoads) {
    engine::StartupHooks::Clear();
    Morvik::RegisterSdkStartupHooks();
    engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
    engine::StartupHooks::Clear();
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->gameObject()->name(), "CheckLocationManager");
    engine::SceneManager::RegisterScene("Menu", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Menu");
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->State(), CheckState::WaitingFirstAttempt);
}

TEST(CheckLocationSettingTest, TheEndpointComesFromTheEnvironmentTheAssetOrTheDefaultAndMustUseHttps) {
    constexpr const char* kNotHttps = "Region endpoint refused: it must use https";
    constexpr const char* kUserPart = "Region endpoint refused: it must not carry a user name or password";
    struct Case {
        const char* asset;        // endpoint in the asset, none for no asset
        const char* environment;  // the variable's value, none when unset
        std::string url;
        const char* refusal;  // the one warning logged, none when the endpoint is taken
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, "https://ipinfo.io/json", nullptr},
        {"https://geo.example/", nullptr, "https://geo.example/json", nullptr},
        {"https://geo.example", "http://127.0.0.1:8080", "http://127.0.0.1:8080/json", nullptr},
        {"https://geo.example", "", "https://geo.example/json", nullptr},
        {"http://localhost/", nullptr, "http://localhost/json", nullptr},
        {"http://127.0.0.2:18765", nullptr, "http://127.0.0.2:18765/json", nullptr},
        {"http://[::1]:8080/", nullptr, "http://[::1]:8080/json", nullptr},
        {"http://geo.example", nullptr, "https://ipinfo.io/json", kNotHttps},
        {"http://localhost.geo.example", nullptr, "https://ipinfo.io/json", kNotHttps},
        {"http://127.0.0.1.geo.example", nullptr, "https://ipinfo.io/json", kNotHttps},
        {"ftp://geo.example", nullptr, "https://ipinfo.io/json", kNotHttps},
        {"https://geo.example", "http://geo.example", "https://ipinfo.io/json", kNotHttps},
        {"", nullptr, "https://ipinfo.io/json", kNotHttps},
        {"https://", nullptr, "https://ipinfo.io/json", kNotHttps},
        {"geo.example", nullptr, "https://ipinfo.io/json", kNotHttps},
        // A user part moves the request to the host after it.
        {"http://localhost:@127.0.0.2:18765", nullptr, "https://ipinfo.io/json", kUserPart},
        {"https://geo.example", "http://127.0.0.1:18765@geo.example", "https://ipinfo.io/json", kUserPart},
        {"http://localhost\\@geo.example", nullptr, "https://ipinfo.io/json", kUserPart},
        {"http://@localhost", nullptr, "https://ipinfo.io/json", kUserPart},
        {"https://player:secret@geo.example", nullptr, "https://ipinfo.io/json", kUserPart},
    };
    engine::Debug::SetConsoleEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asset ? c.asset : "<no asset>") + " / " +
                     (c.environment ? c.environment : ""));
        engine::AssetDatabase::Clear();
        if (c.asset)
            engine::AssetDatabase::Create<CheckLocationSetting>("CheckLocationSetting")->endpoint = c.asset;
        if (c.environment) {
            setenv(CheckLocationSetting::kEndpointVariable, c.environment, 1);
        } else {
            unsetenv(CheckLocationSetting::kEndpointVariable);
        }
        engine::ScopedLogCapture log;
        EXPECT_EQ(CheckLocationSetting::Request().url, c.url);
        EXPECT_EQ(log->Count(LogType::Warning), c.refusal ? 1u : 0u);
        if (c.refusal) {
            EXPECT_TRUE(log->Contains(LogType::Warning, c.refusal));
        }
    }
    unsetenv(CheckLocationSetting::kEndpointVariable);
    engine::AssetDatabase::Clear();
    engine::Debug::SetConsoleEnabled(true);
}

TEST(CheckLocationSettingTest, EveryRequestHasATimeoutOfAtMostTenSecondsAndASizeCap) {
    struct Case {
        float timeout;
        int32_t maxBytes;
        int64_t timeoutMs;
        size_t cap;
    };
    const std::vector<Case> cases = {
        {10.0f, 16384, 10000, 16384}, {0.25f, 64, 250, 64},
        {0.0f, 0, 10000, 16384},      {-1.0f, -5, 10000, 16384},
        {1e30f, 1, 10000, 1},         {std::numeric_limits<float>::quiet_NaN(), 1 << 20, 10000, 1u << 20},
    };
    unsetenv(CheckLocationSetting::kEndpointVariable);
    for (const Case& c : cases) {
        engine::AssetDatabase::Clear();
        auto* asset = engine::AssetDatabase::Create<CheckLocationSetting>("CheckLocationSetting");
        asset->requestTimeoutSeconds = c.timeout;
        asset->maxResponseBytes = c.maxBytes;
        const Kestrun::Tracking::RegionRequest request = CheckLocationSetting::Request();
        EXPECT_EQ(request.options.timeout.count(), c.timeoutMs) << c.timeout;
        EXPECT_EQ(request.options.maxBodyBytes, c.cap) << c.maxBytes;
    }
    engine::AssetDatabase::Clear();
}

}  // namespace
