#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/support/CatalogueFixture.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

// The game-state assets as the start-up scene wires them, on a game clock the test sets, with the
// analytics backend ready so every event and user property reaches the backend fake.
class StateFixture : public CatalogueFixture {
protected:
    static constexpr const char* kPlayerKey = "player_data";
    static constexpr const char* kFeatureKey = "feature_data";

    void SetUp() override {
        CatalogueFixture::SetUp();
        engine::Random::InitState(1234);
        SetUtc(Utc(2025, 3, 14, 15, 42, 30));
        finance = engine::AssetDatabase::Create<state::FinanceDataSO>("FinanceDataSO");
        gamePlay = engine::AssetDatabase::Create<state::GamePlayDataSO>("GamePlayDataSO");
        gameInfo = engine::AssetDatabase::Create<state::GameInfoDataSO>("GameInfoDataSO");
        street = engine::AssetDatabase::Create<state::StreetRacingDataSO>("StreetRacingDataSO");
        player = engine::AssetDatabase::Create<state::PlayerDataSO>("PlayerDataSO");
        player->m_Path = kPlayerKey;
        player->m_FinanceData = finance;
        player->m_GamePlayData = gamePlay;
        player->m_GameInfoData = gameInfo;
        player->m_StreetRacingData = street;
        feature = engine::AssetDatabase::Create<state::FeatureDataSO>("FeatureDataSO");
        feature->m_Path = kFeatureKey;
    }
    void TearDown() override {
        core::Clock::Install(nullptr);
        CatalogueFixture::TearDown();
    }

    static engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return *engine::DateTime::FromFields(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
    }
    // The game clock reads this UTC time now (local time two hours ahead) and runs on with the frames.
    static void SetUtc(const engine::DateTime& utc) {
        core::Clock::Install(std::make_unique<core::SystemClock>(utc.AddHours(2), utc,
                                                                 engine::Time::realtimeSinceStartupAsDouble()));
    }
    static int64_t Stamp(const engine::DateTime& time) { return core::DateTimeUtilities::ToLong(time); }

    static std::string Stored(const std::string& key) { return platform::PlayerPrefs::GetString(key, "<none>"); }
    static void Store(const std::string& key, const std::string& text) {
        platform::PlayerPrefs::SetString(key, text);
        platform::PlayerPrefs::Save();
    }
    // The stored text parsed, or null.
    static platform::Json StoredJson(const std::string& key) {
        auto parsed = platform::JsonText::Parse(Stored(key));
        return parsed.ok() ? *parsed.value : platform::Json();
    }

    // The values of a user property sent so far, in order.
    std::vector<std::string> PropertyValues(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& call : BackendCalls("SetUserProperty"))
            if (call.at(0) == name) values.push_back(call.at(1));
        return values;
    }
    // The events sent so far with this name, each as its "parameter=value" texts.
    std::vector<Event> EventsNamed(const std::string& name) const {
        std::vector<Event> named;
        for (const Event& event : Events())
            if (!event.empty() && event[0] == name) named.push_back(event);
        return named;
    }

    // A new economy hub over the fixture's player data, with the shipped store products as its configs.
    state::EconomicEventChannelSO* ShippedStoreHub() {
        auto* products = engine::AssetDatabase::Create<state::StoreConfigDatabase>("StoreConfigDatabase");
        EXPECT_TRUE(products->ReadFile(state::StoreConfigDatabase::DefaultFile()));
        auto* hub = engine::AssetDatabase::Create<state::EconomicEventChannelSO>("EconomicEventChannelSO");
        hub->gameInfoData = gameInfo;
        hub->gamePlayData = gamePlay;
        hub->financeData = finance;
        hub->storeConfig = products;
        return hub;
    }

    state::FinanceDataSO* finance = nullptr;
    state::GamePlayDataSO* gamePlay = nullptr;
    state::GameInfoDataSO* gameInfo = nullptr;
    state::StreetRacingDataSO* street = nullptr;
    state::PlayerDataSO* player = nullptr;
    state::FeatureDataSO* feature = nullptr;
};

// Sets an environment variable for the scope and restores it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_Old) {
            setenv(m_Name.c_str(), m_Old->c_str(), 1);
        } else {
            unsetenv(m_Name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_Name;                // the variable
    std::optional<std::string> m_Old;  // its value before, if any
};
