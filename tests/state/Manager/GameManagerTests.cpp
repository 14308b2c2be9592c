/*
 * Checks GameManager's static side without a manager object: hooks run in order and can be taken
 * off again, and an engine reset puts the flags and event lists back to their defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/Manager/GameManager.h"
#include "support/EngineFixture.h"

using state::GameManager;

namespace {

using GameManagerTest = EngineFixture;

// Kept outside the test because hooks bound to plain functions cannot capture; the test clears it
// before use.
std::vector<std::string> g_Ran;
void StopA() { g_Ran.push_back("a"); }
void StopB() { g_Ran.push_back("b"); }

TEST_F(GameManagerTest, HooksRunInRegistrationOrderUntilUnregistered) {
    g_Ran.clear();
    GameManager::RegisterApplicationStop(GameManager::Hook::Bind(&StopA));
    GameManager::RegisterApplicationStop(GameManager::Hook::Bind(&StopB));
    GameManager::RegisterApplicationResume(GameManager::Hook::Bind(&StopB));
    GameManager::onApplicationStop().Raise();
    // A newly bound hook on the same function matches the registered one, so the second stop adds
    // just "b" and the resume adds the last.
    GameManager::UnregisterApplicationStop(GameManager::Hook::Bind(&StopA));
    GameManager::onApplicationStop().Raise();
    GameManager::onApplicationResume().Raise();
    EXPECT_EQ(g_Ran, (std::vector<std::string>{"a", "b", "b", "b"}));
}

TEST_F(GameManagerTest, TheProcessWideStateStartsOverOnEngineReset) {
    GameManager::SetLoadDataCompleted(true);
    GameManager::SetIsStartGame(true);
    int saves = 0;
    GameManager::ForceSaveGameData().Add([&saves](int32_t type) { saves += type; });
    GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(state::SaveDataType::ALL));
    EXPECT_EQ(saves, 7);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_FALSE(GameManager::LoadDataCompleted());
    EXPECT_FALSE(GameManager::IsStartGame());
    EXPECT_TRUE(GameManager::ForceSaveGameData().Empty());
    EXPECT_TRUE(GameManager::onApplicationStop().Empty());
}

}  // namespace
