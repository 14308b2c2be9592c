/*
 * Checks an event channel that returns a value: its listeners act as providers, and raising it
 * gives the manager named by the provider added last. With no provider, or with one that throws,
 * the answer is null. Add returns a token, which is needed to remove that provider again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class GamePlayManagerEventChannelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        channel = AssetDatabase::Create<race::GamePlayManagerEventChannelSO>("GamePlayManagerChannel");
    }

    // Stand-ins for directors: only their addresses are compared.
    race::GamePlayManager* first = reinterpret_cast<race::GamePlayManager*>(0x10);
    // Differs from the other address and from null, so the three possible answers can be told
    // apart.
    race::GamePlayManager* second = reinterpret_cast<race::GamePlayManager*>(0x20);
    race::GamePlayManagerEventChannelSO* channel = nullptr;
};

TEST_F(GamePlayManagerEventChannelTest, WithoutProvidersAnswersNone) {
    EXPECT_EQ(channel->RaiseEvent(), nullptr);
}

TEST_F(GamePlayManagerEventChannelTest, TheLastProviderAddedAnswersUntilRemoved) {
    const ListenerToken a = channel->OnEventRaised.Add([this] { return first; });
    EXPECT_EQ(channel->RaiseEvent(), first);
    const ListenerToken b = channel->OnEventRaised.Add([this] { return second; });
    EXPECT_EQ(channel->RaiseEvent(), second);
    EXPECT_TRUE(channel->OnEventRaised.Remove(b));
    // The earlier provider stayed registered behind the later one and answers again.
    EXPECT_EQ(channel->RaiseEvent(), first);
    EXPECT_TRUE(channel->OnEventRaised.Remove(a));
    // A token works once; using it again reports false.
    EXPECT_FALSE(channel->OnEventRaised.Remove(a));
    EXPECT_EQ(channel->RaiseEvent(), nullptr);
}

TEST_F(GamePlayManagerEventChannelTest, AFailingProviderIsLoggedAndAnswersNone) {
    ScopedLogCapture log;
    // The return type is spelled out because a body that only throws would be deduced as void.
    channel->OnEventRaised.Add([]() -> race::GamePlayManager* { throw std::runtime_error("no director"); });
    EXPECT_EQ(channel->RaiseEvent(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Exception in listener: GamePlayManagerChannel"));
    EXPECT_TRUE(log->Contains(LogType::Exception, "no director"));
}

}  // namespace
