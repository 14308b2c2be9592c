/*
 * Checks how an event travels from a raise to the bindings on its type's bus, and how the bus
 * utility lists and clears buses. A binding holds one list of callbacks that take the event and
 * another of callbacks that take nothing. Handlers append to calls, so a test can compare who ran
 * and in what order. Because buses outlive a test, each test that registers bindings also takes
 * them off or has the bus cleared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Debug.h"
#include "services/Core/Utility/EventBus/EventBinding.h"
#include "services/Core/Utility/EventBus/EventBus.h"
#include "services/Core/Utility/EventBus/EventBusUtil.h"
#include "services/Core/Utility/EventBus/IEventExtension.h"
#include "services/Core/Utility/PredefinedAssemblyUtil.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::EventBinding;
using Morvik::EventBus;
using Morvik::EventBusUtil;
using Morvik::IEventExtension;

namespace {

// Each test raises its own event type, since a bus lives for the whole process.
struct OrderEvent : Morvik::IEvent {
    int value = 0;
};
struct ChangeEvent : Morvik::IEvent {};
struct FailEvent : Morvik::IEvent {};
struct OddFailEvent : Morvik::IEvent {};
struct ListEvent : Morvik::IEvent {};
struct GameEvent : Morvik::IEvent {};

template <class T>
using BindingPtr = std::shared_ptr<EventBinding<T>>;

template <class T>
BindingPtr<T> Bind(std::function<void(const T&)> callback) {
    // Wrapping the function as a Callback selects the constructor for handlers that take the
    // event; BindNoArgs does the same for those that don't.
    return std::make_shared<EventBinding<T>>(EventBinding<T>::Callback::Lambda(std::move(callback)));
}
template <class T>
BindingPtr<T> BindNoArgs(std::function<void()> callback) {
    return std::make_shared<EventBinding<T>>(EventBinding<T>::NoArgsCallback::Lambda(std::move(callback)));
}

class EventBusTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // These entries name the interface but don't count as types of the game's modules. The
        // test that expects Initialize to list nothing depends on that.
        Name<OrderEvent>("OrderEvent", {"Morvik.IEvent"});
        Name<ChangeEvent>("ChangeEvent", {"Morvik.IEvent"});
        Name<FailEvent>("FailEvent", {"Morvik.IEvent"});
        Name<ListEvent>("ListEvent", {"Morvik.IEvent"});
    }
    std::vector<std::string> calls;  // who was called, in order
};

TEST_F(EventBusTest, BindingsReceiveARaiseInRegistrationOrderOnce) {
    auto a =
        Bind<OrderEvent>([this](const OrderEvent& e) { calls.push_back("A" + std::to_string(e.value)); });
    auto b =
        Bind<OrderEvent>([this](const OrderEvent& e) { calls.push_back("B" + std::to_string(e.value)); });
    EventBus<OrderEvent>::Register(a);
    EventBus<OrderEvent>::Register(b);
    // Registering the same binding again changes nothing: the raise below gives A5 once, still
    // ahead of B5.
    EventBus<OrderEvent>::Register(a);
    OrderEvent event;
    event.value = 5;
    EventBus<OrderEvent>::Raise(event);
    EXPECT_EQ(calls, (std::vector<std::string>{"A5", "B5"}));

    EventBus<OrderEvent>::Deregister(a);
    // Deregistering a binding that has already gone is harmless and leaves B in place.
    EventBus<OrderEvent>::Deregister(a);
    // The extension raises on the same bus. A default event has value 0, hence B0.
    IEventExtension::Raise(OrderEvent{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A5", "B5", "B0"}));
    // The handlers capture this test object, so they must leave the bus before it is destroyed.
    EventBus<OrderEvent>::Deregister(b);
}

TEST_F(EventBusTest, ARaiseWalksASnapshotAndSkipsBindingsDeregisteredDuringIt) {
    // Declared ahead of a because its handler captures both by reference. It reads them only
    // during a raise, by which time b has been set.
    BindingPtr<ChangeEvent> b, c;
    auto a = BindNoArgs<ChangeEvent>([&] {
        calls.push_back("A");
        // B comes after A in the walk, so removing it here shows that the raise looks for removed
        // bindings as it goes. In the second raise this is a repeat without effect.
        EventBus<ChangeEvent>::Deregister(b);
        // Makes C in the first raise only, since the second finds it set.
        if (!c) {
            c = BindNoArgs<ChangeEvent>([&] { calls.push_back("C"); });
            IEventExtension::Listen(c);
        }
    });
    b = BindNoArgs<ChangeEvent>([&] { calls.push_back("B"); });
    EventBus<ChangeEvent>::Register(a);
    EventBus<ChangeEvent>::Register(b);
    EventBus<ChangeEvent>::Raise({});
    // B was in the snapshot but had left before its turn, and C joined too late to be in it.
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    EventBus<ChangeEvent>::Raise({});
    // The second raise takes a new snapshot holding A and C.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "C"}));
    IEventExtension::UnListen(a);
    IEventExtension::UnListen(c);
}

TEST_F(EventBusTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    engine::ScopedLogCapture log;
    auto failing = Bind<FailEvent>([](const FailEvent&) { throw std::runtime_error("boom"); });
    failing->Add(EventBinding<FailEvent>::Callback::Lambda(
        [this](const FailEvent&) { calls.push_back("after boom"); }));
    failing->Add(EventBinding<FailEvent>::NoArgsCallback::Lambda([this] { calls.push_back("no-args"); }));
    // Added last, so the no-args callback before it has already run when this one throws.
    failing->Add(EventBinding<FailEvent>::NoArgsCallback::Lambda([] { throw std::runtime_error("bang"); }));
    auto next = BindNoArgs<FailEvent>([this] { calls.push_back("next"); });
    EventBus<FailEvent>::Register(failing);
    EventBus<FailEvent>::Register(next);
    EventBus<FailEvent>::Raise({});
    // A throw ends only the list it happens in. The callback for "after boom" follows it in the
    // same list and is skipped, while the no-args list and the next binding still run.
    EXPECT_EQ(calls, (std::vector<std::string>{"no-args", "next"}));
    EXPECT_TRUE(log->Contains(LogType::Error, "Error in event handler for FailEvent: boom"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Error in no-args event handler for FailEvent: bang"));
    // One error for each failing list, not one for the whole raise.
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    EventBus<FailEvent>::Deregister(failing);
    EventBus<FailEvent>::Deregister(next);
}

TEST_F(EventBusTest, AThrowThatIsNoStandardExceptionIsLoggedAsUnknown) {
    engine::ScopedLogCapture log;
    // An int doesn't derive from std::exception, so catching that type alone would let the throw
    // escape and cut the raise short.
    auto failing = Bind<OddFailEvent>([](const OddFailEvent&) { throw 7; });
    failing->Add(EventBinding<OddFailEvent>::NoArgsCallback::Lambda([] { throw 7; }));
    auto next = BindNoArgs<OddFailEvent>([this] { calls.push_back("next"); });
    EventBus<OddFailEvent>::Register(failing);
    EventBus<OddFailEvent>::Register(next);
    EventBus<OddFailEvent>::Raise({});
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    EXPECT_TRUE(log->Contains(LogType::Error, "Error in event handler for OddFailEvent: Unknown exception"));
    EXPECT_TRUE(
        log->Contains(LogType::Error, "Error in no-args event handler for OddFailEvent: Unknown exception"));
    EventBus<OddFailEvent>::Deregister(failing);
    EventBus<OddFailEvent>::Deregister(next);
}

TEST_F(EventBusTest, BindingListsAddRemoveAndStartWithTheDoNothingCallback) {
    auto noArgs = EventBinding<ListEvent>::NoArgsCallback::Lambda([this] { calls.push_back("x"); });
    auto binding = std::make_shared<EventBinding<ListEvent>>(noArgs);
    // Built from a no-args callback alone, the binding still has one entry in its event list, the
    // one that does nothing.
    EXPECT_EQ(binding->OnEvent().Count(), 1u);
    EXPECT_EQ(binding->OnEventNoArgs().Count(), 1u);

    // Adding the same callback twice gives two entries, unlike registering a binding twice, so one
    // raise makes 2 calls.
    binding->Add(noArgs);
    EventBus<ListEvent>::Register(binding);
    EventBus<ListEvent>::Raise({});
    EXPECT_EQ(calls.size(), 2u);
    // Takes out just one of the two equal entries, so the next raise brings the count from 2 to 3.
    binding->Remove(noArgs);
    EventBus<ListEvent>::Raise({});
    EXPECT_EQ(calls.size(), 3u);

    engine::ScopedLogCapture log;
    // Removes the remaining no-args entry, and the next line replaces the event list with an empty
    // value. A raise must then call nothing and log nothing.
    binding->Remove(noArgs);
    binding->SetOnEvent({});
    EventBus<ListEvent>::Raise({});
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(log->Entries().empty());
    EventBus<ListEvent>::Deregister(binding);
}

TEST_F(EventBusTest, WithNoGameEventTypesInitializeListsNothing) {
    engine::ScopedLogCapture log;
    EventBusUtil::Initialize();
    EXPECT_TRUE(EventBusUtil::EventTypes().empty());
    EXPECT_TRUE(EventBusUtil::EventBusTypes().empty());
    EventBusUtil::ClearAllBuses();
    // The heading is written even when there is no bus to clear, and a count of 1 shows that
    // Initialize itself wrote nothing.
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_TRUE(log->Contains(LogType::Log, "Clearing all buses..."));
}

TEST_F(EventBusTest, EventTypesOfTheGameModulesGetTheirBusListedAndCleared) {
    engine::TypeRegistry::Register<GameEvent>({"Game.GameEvent",
                                               "GameEvent",
                                               Morvik::PredefinedAssemblyUtil::kMainModule,
                                               false,
                                               false,
                                               {"Morvik.IEvent"}});
    // The registry outlives the test: move the type out of the game's modules afterwards.
    struct Restore {
        // A destructor runs on every return from the test, including the early one of a failed
        // ASSERT. Initialize then rebuilds the lists from the changed entry, so later tests find
        // no game event types.
        ~Restore() {
            engine::TypeRegistry::Register<GameEvent>(
                {"Game.GameEvent", "GameEvent", "other", false, false, {}});
            EventBusUtil::Initialize();
        }
    } restore;
    EventBusUtil::DeclareBus<GameEvent>();
    auto binding = BindNoArgs<GameEvent>([this] { calls.push_back("game"); });
    EventBus<GameEvent>::Register(binding);

    engine::ScopedLogCapture log;
    EventBusUtil::Initialize();
    ASSERT_EQ(EventBusUtil::EventTypes().size(), 1u);
    EXPECT_EQ(EventBusUtil::EventTypes()[0].shortName, "GameEvent");
    EXPECT_TRUE(log->Contains(LogType::Log, "Initialized EventBus<GameEvent>"));
    EventBusUtil::ClearAllBuses();
    EXPECT_TRUE(log->Contains(LogType::Log, "Clearing GameEvent bindings"));
    // The binding was not deregistered by hand, so an empty calls list shows that clearing took it
    // off the bus.
    EventBus<GameEvent>::Raise({});
    EXPECT_TRUE(calls.empty());
}

}  // namespace
