/*
 * Checks which log lines get through at each level and how they are written. The level comes from
 * the settings asset, which a test provides through a resources loader; without the asset it is
 * Info, and outside the running game it is Silly whatever the asset says. AdDebugger follows the
 * same level and puts the Ads tag before its lines. The tests capture the log and compare its
 * messages.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "services/Core/MorvikSetting.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"
#include "services/Core/Utility/Debugger/Debugger.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::AdDebugger;
using Morvik::Debugger;
using Morvik::ELogLevel;
using Morvik::MorvikSetting;

namespace {

class DebuggerTest : public ServicesFixture {
protected:
    // The settings asset as the composition root provides it: made by a resources loader on first load.
    MorvikSetting* ProvideSetting(ELogLevel level) {
        // Has to come before Instance() is called, since that call needs the loader to make the
        // asset. The level is captured by value because the loader may outlive this call.
        engine::Resources::RegisterLoader("MorvikSetting", [level] {
            auto setting = std::make_unique<MorvikSetting>();
            setting->logLevel = level;
            return setting;
        });
        // The caller gets a plain pointer that it doesn't own, through which it can change the
        // level later.
        return MorvikSetting::Instance();
    }
    // Writes one line per operation and answers which were written.
    static std::vector<std::string> WriteAll() {
        engine::ScopedLogCapture log;
        // Runs from most to least severe, so each level lets through the first part of this list:
        // Warning gives e and w.
        Debugger::LogError("e");
        Debugger::LogWarning("w");
        Debugger::LogInfo("i");
        Debugger::LogSilly("s");
        std::vector<std::string> written;
        for (const engine::LogEntry& entry : log->Entries()) written.push_back(entry.message);
        return written;
    }
};

struct LevelCase {
    ELogLevel level;                   // the setting's level
    std::vector<std::string> written;  // lines let through
};

// WithParamInterface adds the parameter, while DebuggerTest still supplies the set-up and helpers.
class DebuggerLevelTest : public DebuggerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(DebuggerLevelTest, LetsThroughLinesUpToTheSettingsLevel) {
    // Stops here if there is no asset, as the checks below would then measure the default level
    // instead.
    ASSERT_NE(ProvideSetting(GetParam().level), nullptr);
    EXPECT_EQ(Debugger::LogLevel(), GetParam().level);
    EXPECT_EQ(WriteAll(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Levels, DebuggerLevelTest,
                         ::testing::Values(LevelCase{ELogLevel::Error, {"e"}},
                                           LevelCase{ELogLevel::Warning, {"e", "w"}},
                                           LevelCase{ELogLevel::Info, {"e", "w", "i"}},
                                           LevelCase{ELogLevel::Silly, {"e", "w", "i", "s"}}));

TEST_F(DebuggerTest, WithoutTheSettingsAssetInfoIsWrittenAndSillyIsNot) {
    // Opened before the level is read, so that a complaint about the missing asset would be
    // caught.
    engine::ScopedLogCapture log;
    EXPECT_EQ(Debugger::LogLevel(), ELogLevel::Info);
    EXPECT_EQ(WriteAll(), (std::vector<std::string>{"e", "w", "i"}));
    EXPECT_FALSE(log->ContainsText("Failed to get instance of"));  // the level lookup is quiet
}

TEST_F(DebuggerTest, OutsideTheRunningGameEverythingIsWritten) {
    // Error is the strictest level in these tests, so all four lines getting through shows that
    // the asset is not consulted for the result.
    ProvideSetting(ELogLevel::Error);
    engine::Application::SetIsPlaying(false);
    EXPECT_EQ(Debugger::LogLevel(), ELogLevel::Silly);
    EXPECT_EQ(WriteAll().size(), 4u);
}

TEST_F(DebuggerTest, AChangedLevelAppliesFromTheNextCall) {
    MorvikSetting* setting = ProvideSetting(ELogLevel::Info);
    engine::ScopedLogCapture log;
    Debugger::LogInfo("before");
    // Changes the asset already in use. The next line is held back, so the level is read at each
    // call and not remembered from the first.
    setting->logLevel = ELogLevel::Error;
    Debugger::LogInfo("after");
    setting->logLevel = ELogLevel::Silly;
    Debugger::LogSilly("chatty");
    EXPECT_TRUE(log->Contains(LogType::Log, "before"));
    EXPECT_FALSE(log->ContainsText("after"));
    EXPECT_TRUE(log->Contains(LogType::Log, "chatty"));
}

TEST_F(DebuggerTest, TagsAreBracketedAndEachOperationUsesItsChannel) {
    engine::ScopedLogCapture log;
    Debugger::LogError("no tag");
    // An empty tag differs from no tag: it still gets its brackets.
    Debugger::LogError("empty tag", "");
    Debugger::LogWarning("careful", "Adjust");
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::LogWarning("slow");
    AdDebugger::LogError("failed");
    AdDebugger::LogSilly("hidden");
    const std::vector<engine::LogEntry> entries = log->Entries();
    // Seven lines are sent, but without a settings asset the level is Info and the silly one is
    // dropped. ASSERT is needed because the loop below indexes entries by the size of expected.
    ASSERT_EQ(entries.size(), 6u);
    const std::vector<std::pair<LogType, std::string>> expected{{LogType::Error, "no tag"},
                                                                {LogType::Error, "[] empty tag"},
                                                                {LogType::Warning, "[Adjust] careful"},
                                                                {LogType::Log, "[Ads] MAX SDK Initialized"},
                                                                {LogType::Warning, "[Ads] slow"},
                                                                {LogType::Error, "[Ads] failed"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // The index is added to the message so that a failure tells which line was wrong.
        EXPECT_EQ(entries[i].type, expected[i].first) << i;
        EXPECT_EQ(entries[i].message, expected[i].second) << i;
        EXPECT_EQ(entries[i].context, nullptr) << i;
    }
}

TEST_F(DebuggerTest, AdLinesFollowTheLevel) {
    ProvideSetting(ELogLevel::Warning);
    engine::ScopedLogCapture log;
    // AdDebugger::Log passes at Info, as the test before this shows, but not at Warning.
    AdDebugger::Log("MAX SDK Initialized");
    AdDebugger::LogWarning("slow");
    EXPECT_FALSE(log->ContainsText("MAX SDK Initialized"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "[Ads] slow"));
}

}  // namespace
