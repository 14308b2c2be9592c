/*
 * Checks how an element's events reach plain callbacks, listener components and the entry-based
 * event listener. Most cases start the flow, build add or release commands, let frames pass and
 * compare the fixture's shared log, to which recording listeners and lambdas both append. Event
 * objects are looked up by element class, so handlers can be bound before an instance exists.
 * Whole logs are compared, so order and repeats count as much as content.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FlowFixture.h"
#include "flow/Runtime/Observer/FlowEventListener.h"
#include "flow/Runtime/Observer/FlowListenerComponent.h"

using namespace flowtest;

namespace {

// A listener component that records what it hears.
class RecordingListener final : public Travion::FlowListenerComponent {
public:
    explicit RecordingListener(std::vector<std::string>* log) : m_Log(log) {}
    void OnActive() override { m_Log->push_back("listener.OnActive"); }
    void OnActiveWithData(const std::any& data) override {
        // A payload that does not convert to int is recorded as -1, so a wrong type shows up in
        // the compared log.
        m_Log->push_back("listener.OnActiveWithData(" + std::to_string(Convert<int>(data).value_or(-1)) +
                         ")");
    }
    void OnRelease(bool now) override {
        m_Log->push_back(std::string("listener.OnRelease(") + (now ? "true" : "false") + ")");
    }

private:
    // Not owned: the fixture's log must outlive the last call to this component.
    std::vector<std::string>* m_Log;
};

}  // namespace

class ElementEventTest : public FlowFixture {
protected:
    RecordingListener* MakeListener() {
        return engine::GameObject::Create("Listener")->AddComponent<RecordingListener>(&log);
    }
};

TEST_F(ElementEventTest, CallbacksRunBeforeListenersInOrderWithThePayload) {
    StartFlow();
    RecordingListener* listener = MakeListener();
    auto events = Travion::FlowObservable::Event<WorldObject>();  // made before the class is ever added
    events->RegisterListener(listener);
    events->RegisterListener(listener);  // twice: called twice
    // Bound after the listener yet expected first in the log: callbacks run ahead of listeners
    // whatever the order of registration.
    Listen<WorldObject>("cb");
    auto add = Add<WorldObject>();
    add->SetActiveData(std::any(3));
    add->Build();
    Frames(6);
    // Two raises, each reaching one callback and a listener registered twice: 2 x (1 + 2) = 6
    // entries.
    EXPECT_EQ(log, (std::vector<std::string>{"cb.OnActive", "listener.OnActive", "listener.OnActive",
                                             "cb.OnActiveWithData(3)", "listener.OnActiveWithData(3)",
                                             "listener.OnActiveWithData(3)"}));
}

TEST_F(ElementEventTest, AFailingHandlerEndsThatRaiseIsLoggedOnceAndTheAddCompletes) {
    StartFlow();
    engine::ScopedLogCapture capture;
    auto events = Travion::FlowObservable::Event<WorldObject>();
    events->RegisterListener(MakeListener());
    events->OnActive.Add([this] { log.push_back("first"); });
    // The throw ends this raise, so neither the third callback nor the listener's OnActive is
    // reached. The payload event is a raise of its own and still arrives.
    events->OnActive.Add([]() { throw std::runtime_error("boom"); });
    events->OnActive.Add([this] { log.push_back("skipped"); });
    auto add = Add<WorldObject>();
    add->SetActiveData(std::any(1));
    add->SetOnCompleted(Completion("W"));
    add->Build();
    Frames(6);
    EXPECT_EQ(
        log, (std::vector<std::string>{"W.completed(WorldObject)", "first", "listener.OnActiveWithData(1)"}));
    EXPECT_EQ(capture->Count(engine::LogType::Error), 1u);
    // The error names the handlers bound to the event, including the ones that the throw kept from
    // running.
    EXPECT_TRUE(capture->Contains(
        engine::LogType::Error,
        "OnActive:\nDelegates: lambda/null\nDelegates: lambda/null\nDelegates: lambda/null\n"
        "Listener: Listener"));
    EXPECT_EQ(capture->Count(engine::LogType::Exception), 1u);
}

TEST_F(ElementEventTest, ConvertReadsThePayloadAndLogsAWrongType) {
    engine::ScopedLogCapture capture;
    EXPECT_EQ(Travion::FlowListenerComponent::Convert<int>(std::any(3)), 3);
    EXPECT_EQ(Travion::FlowListenerComponent::Convert<std::string*>(std::any()), std::nullopt);
    // Both failed reads give nullopt but one error is expected in total: an int read as float is a
    // wrong type, while the empty payload above is merely absent.
    EXPECT_EQ(Travion::FlowListenerComponent::Convert<float>(std::any(3)), std::nullopt);
    EXPECT_EQ(capture->Count(engine::LogType::Error), 1u);
}

TEST_F(ElementEventTest, ReleasedEventObjectIsFreshOnTheNextRequest) {
    auto first = Travion::FlowObservable::Event<ScreenA>();
    EXPECT_TRUE(first->GetInfo().isUserInterface);
    EXPECT_FALSE(Travion::FlowObservable::Event<WorldObject>()->GetInfo().isUserInterface);
    first->OnActive.Add([] {});
    EXPECT_TRUE(Travion::FlowObservable::ReleaseEvent<ScreenA>());
    EXPECT_FALSE(Travion::FlowObservable::ReleaseEvent<ScreenA>());
    // The callback added above went with the dropped object, so the count is back to 0.
    EXPECT_EQ(Travion::FlowObservable::Event<ScreenA>()->GetInfo().callbackCount, 0);
    EXPECT_NE(Travion::FlowObservable::Event<ScreenA>(), first);
}

TEST_F(ElementEventTest, EventListenerFiresItsEntriesWhileEnabled) {
    StartFlow();
    engine::Engine::BeginBuild();
    engine::GameObject* object = engine::GameObject::Create("FlowEvents");
    auto* listener = object->AddComponent<Travion::FlowEventListener>();
    // The pointer is set when the manager asset loads, so StartFlow has to come first.
    listener->element = a;
    listener->AddEntry<Travion::FlowEventListener::OnActiveEntry>()->callback.Add(
        [this] { log.push_back("entry.OnActive"); });
    listener->AddEntry<Travion::FlowEventListener::OnReFocusEntry>()->callback.Add(
        [this] { log.push_back("entry.OnReFocus"); });
    listener->AddEntry<Travion::FlowEventListener::OnReleaseEntry>()->callback.Add([this](bool now) {
        log.push_back(std::string("entry.OnRelease(") + (now ? "true" : "false") + ")");
    });
    engine::Engine::EndBuild();
    Add<ScreenA>()->Build();
    Add<ScreenB>()->Build();
    // Releasing the upper screen gives focus back to ScreenA, which fires OnReFocus. ScreenB's own
    // events stay out of the log because the listener watches one element.
    Release<ScreenB>()->Build();
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"entry.OnActive", "entry.OnReFocus"}));
    // Disabling the object unbinds its entries, so the release below adds no "entry.OnRelease"
    // line.
    object->SetActive(false);
    Release<ScreenA>()->Build();
    Frames(3);
    EXPECT_EQ(log.size(), 2u) << "unregistered while disabled";
}
