/*
 * Checks how event channels treat their listeners: the order they run in, what a throwing one does
 * to the rest, and how subscriptions are counted and named. Tests subscribe methods of a Calls
 * object, raise the channel and compare the log those methods wrote. The central contrast is that
 * a float channel catches a listener's exception and logs it, while a void channel lets it through
 * to the code that raised the event. In both cases the listeners after the failing one are skipped
 * for that raise.
 */
#include <string>
#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::FloatEventChannelSO;
using core::VoidEventChannelSO;

namespace {

// The listeners share one log, so its contents show both which of them ran and in what order.
struct Calls {
    std::vector<std::string> log;
    void First(float) { log.push_back("first"); }
    // Logs before throwing, so the log proves that the listener was reached.
    void Fail(float) {
        log.push_back("fail");
        throw std::runtime_error("listener broke");
    }
    // An int isn't derived from std::exception, so a handler for that type alone would miss it.
    void FailOddly(float) {
        log.push_back("fail");
        throw 7;
    }
    void Third(float) { log.push_back("third"); }
    void VoidFirst() { log.push_back("first"); }
    // Throws without logging, which is why the void test expects just "first".
    void VoidFail() { throw std::runtime_error("void broke"); }
    void VoidThird() { log.push_back("third"); }
};

// Being a component, it belongs to a game object, and that gives the channel a path to print.
class VolumeListener : public Component {
public:
    void OnVolume(float) {}
};

class ChannelTest : public EngineFixture {};

}  // namespace

TEST_F(ChannelTest, ValueChannelLogsAFailureSkipsTheRestAndGoesOn) {
    ScopedLogCapture log;
    auto* channel = AssetDatabase::Create<FloatEventChannelSO>("MusicVolume");
    Calls calls;
    // With no listeners a raise is silent and logs nothing.
    channel->RaiseEvent(1.0f);
    EXPECT_TRUE(log->Entries().empty());
    channel->OnEventRaised.Add(&calls, &Calls::First);
    channel->OnEventRaised.Add(&calls, &Calls::Fail);
    channel->OnEventRaised.Add(&calls, &Calls::Third);
    channel->RaiseEvent(0.5f);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"first", "fail"}));
    const auto entries = log->Entries();
    // One failure makes two entries: an error naming the channel, then the exception with its own
    // text.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Error);
    EXPECT_EQ(entries[0].message, "Exception in listener: MusicVolume");
    EXPECT_EQ(entries[1].type, LogType::Exception);
    EXPECT_EQ(entries[1].message, "listener broke");
    // A failing listener stays subscribed, so the second raise repeats the same pair and again
    // stops before Third.
    channel->RaiseEvent(0.5f);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"first", "fail", "first", "fail"}));
}

TEST_F(ChannelTest, ValueChannelLogsAThrowThatIsNoStandardExceptionAsUnknown) {
    ScopedLogCapture log;
    auto* channel = AssetDatabase::Create<FloatEventChannelSO>("MusicVolume");
    Calls calls;
    channel->OnEventRaised.Add(&calls, &Calls::FailOddly);
    channel->OnEventRaised.Add(&calls, &Calls::Third);
    channel->RaiseEvent(0.5f);
    channel->RaiseEvent(0.5f);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"fail", "fail"}));
    EXPECT_TRUE(log->Contains(LogType::Error, "Exception in listener: MusicVolume"));
    // Two raises with one failure each give two exception entries.
    EXPECT_EQ(log->Count(LogType::Exception), 2u);
    EXPECT_TRUE(log->Contains(LogType::Exception, "Unknown exception"));
}

TEST_F(ChannelTest, VoidChannelLetsTheFailureReachTheRaiser) {
    auto* channel = AssetDatabase::Create<VoidEventChannelSO>("Warning");
    Calls calls;
    EXPECT_NO_THROW(channel->RaiseEvent());
    channel->OnEventRaised.Add(&calls, &Calls::VoidFirst);
    channel->OnEventRaised.Add(&calls, &Calls::VoidFail);
    channel->OnEventRaised.Add(&calls, &Calls::VoidThird);
    EXPECT_THROW(channel->RaiseEvent(), std::runtime_error);
    EXPECT_EQ(calls.log, std::vector<std::string>{"first"});
}

TEST_F(ChannelTest, DoubleSubscriptionAndRemoval) {
    auto* channel = AssetDatabase::Create<FloatEventChannelSO>("Lap");
    Calls calls;
    channel->OnEventRaised.Add(&calls, &Calls::First);
    channel->OnEventRaised.Add(&calls, &Calls::First);
    // Removing a listener that was not added changes nothing, so both First entries still run.
    channel->OnEventRaised.Remove(&calls, &Calls::Third);
    channel->RaiseEvent(1);
    EXPECT_EQ(calls.log.size(), 2u);
    // Takes away one of the two equal subscriptions. The next raise adds a single entry, 2 + 1 =
    // 3.
    channel->OnEventRaised.Remove(&calls, &Calls::First);
    channel->RaiseEvent(1);
    EXPECT_EQ(calls.log.size(), 3u);
}

TEST_F(ChannelTest, EventsNameListsComponentPaths) {
    auto* channel = AssetDatabase::Create<FloatEventChannelSO>("SFXVolume");
    EXPECT_FALSE(channel->GetEventsName().has_value());
    GameObject* root = GameObject::Create("Root");
    GameObject* car = GameObject::Create("Car", root->transform());
    auto* listener = car->AddComponent<VolumeListener>();
    // The name given here is the text after the last dash in the expected line.
    channel->OnEventRaised.Add(Delegate<void(float)>::Bind(listener, &VolumeListener::OnVolume).Named("OnVolume"));
    const auto lines = channel->GetEventsName();
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, std::vector<std::string>{"    - Root/Car - OnVolume"});
    // Without a component there is no path, so the result is empty.
    EXPECT_FALSE(core::EventChannelSO::GetFullPath(nullptr, "x").has_value());
}
