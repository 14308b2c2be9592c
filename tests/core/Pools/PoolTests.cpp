/*
 * Tests a component pool fed by a counting factory, and a reference that exposes an object through
 * an interface. The pool takes idle members from a stack and asks the factory only when the stack
 * is empty, so the numbers in the emitters' names reveal whether a member was reused or made. Idle
 * members are parked inactive under a root object, and losing that root must also empty the pool.
 */
#include "core/Pools/ComponentPoolSO.h"
#include "core/References/InterfaceReference.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Component.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Emitter : public Component {};

class EmitterFactory : public core::FactorySO<Emitter*> {
public:
    int made = 0;
    Emitter* Create() override {
        // Counting before naming makes the first emitter "Emitter1".
        ++made;
        return GameObject::Create("Emitter" + std::to_string(made))->AddComponent<Emitter>();
    }
};

class EmitterPool : public core::ComponentPoolSO<Emitter> {
public:
    core::IFactory<Emitter*>* Factory() const override { return m_Factory; }
    void SetFactory(core::IFactory<Emitter*>* factory) override { m_Factory = factory; }

private:
    // Borrowed: the pool stores the pointer and does not delete the factory.
    core::IFactory<Emitter*>* m_Factory = nullptr;
};

class PoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        factory = AssetDatabase::Create<EmitterFactory>("EmitterFactory");
        pool = AssetDatabase::Create<EmitterPool>("SoundEmitterPool");
        // The factory must be set before the first Prewarm or Request, since new members come from
        // it.
        pool->SetFactory(factory);
    }
    EmitterFactory* factory = nullptr;
    EmitterPool* pool = nullptr;
};

}  // namespace

// The second Prewarm warns and adds nothing, so three members stay idle. They come out as 3, 2, 1,
// and the fourth request finds the stack empty and makes Emitter4.
TEST_F(PoolTest, PrewarmedMembersComeOutLastFirstThenNewOnes) {
    ScopedLogCapture log;
    pool->Prewarm(3);
    pool->Prewarm(3);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Pool SoundEmitterPool has already been prewarm."));
    EXPECT_EQ(pool->IdleCount(), 3u);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(pool->Request()->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Emitter3", "Emitter2", "Emitter1", "Emitter4"}));
}

TEST_F(PoolTest, RequestQuantityWarnsBelowOne) {
    ScopedLogCapture log;
    EXPECT_FALSE(pool->Request(0).has_value());
    EXPECT_FALSE(pool->Request(-1).has_value());
    EXPECT_EQ(log->Count(LogType::Warning), 2u);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Quantity cannot be less than 1"));
    EXPECT_EQ(pool->Request(2)->size(), 2u);
}

TEST_F(PoolTest, ComponentMembersParkInactiveAndAreReturnedOnce) {
    ScopedLogCapture log;
    Emitter* a = pool->Request();
    Emitter* b = pool->Request();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->PoolRoot());
    pool->Return(a);
    pool->Return(b);
    // Accepting the same member twice would later hand one emitter to two callers. The requests
    // below give b, a and then a new Emitter3, which shows that b was stored once.
    pool->Return(b);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Pool SoundEmitterPool refused a member that is already idle."));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->Request(), b);
    EXPECT_EQ(pool->Request(), a);
    EXPECT_EQ(pool->Request()->gameObject()->name(), "Emitter3");

    GameObject* service = GameObject::Create("Audio");
    pool->SetParent(service->transform());
    EXPECT_EQ(pool->PoolRoot()->parent(), service->transform());
}

TEST_F(PoolTest, DisablingForgetsMembersAndTheParkingObject) {
    pool->Prewarm(2);
    Ref<Transform> oldRoot(pool->PoolRoot());
    pool->OnDisable();
    // Destruction takes effect with the frame, so the old root is checked after it.
    Frame();
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(pool->IdleCount(), 0u);
    pool->Prewarm(1);
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_NE(pool->PoolRoot(), nullptr);
}

namespace {
struct IOpener {
    virtual ~IOpener() = default;
};
class Opener : public Component, public IOpener {};
class NotOpener : public Component {};
}  // namespace

// Value checks both type and life, giving null for a component without the interface and for a
// destroyed one. The raw underlying pointer stays set, so it does not tell whether the object is
// alive.
TEST_F(PoolTest, InterfaceReferenceReadsNoneWhenGoneOrWrongType) {
    GameObject* go = GameObject::Create("popup");
    auto* opener = go->AddComponent<Opener>();
    core::InterfaceReference<IOpener> ref(static_cast<Object*>(opener));
    EXPECT_EQ(ref.Value(), opener);
    core::InterfaceReference<IOpener> wrong(static_cast<Object*>(go->AddComponent<NotOpener>()));
    EXPECT_EQ(wrong.Value(), nullptr);
    Object::Destroy(go);
    Frame();
    EXPECT_EQ(ref.Value(), nullptr);
    EXPECT_NE(ref.UnderlyingValue(), nullptr);
}

// The idle emitters are children of the root and die with it. The factory has already made two, so
// the fresh one is Emitter3, and Prewarm works again because the pool has forgotten its earlier
// prewarm.
TEST_F(PoolTest, IdleMembersLostWithTheirParkingObjectAreForgotten) {
    pool->Prewarm(2);
    Object::Destroy(pool->PoolRoot()->gameObject());
    Frame();
    Emitter* fresh = pool->Request();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "Emitter3");
    pool->Prewarm(1);
    EXPECT_EQ(pool->IdleCount(), 1u);
}
