/*
 * Tests how services are registered under an interface type, found again through linked locators,
 * and reported in the log when something goes wrong. Most tests register small stub services on
 * the locator that Global() creates on first use, then read them back with TryGet or through the
 * interface's own static Exist, Global and Register. A second fixture adds a scene locator and a
 * small object hierarchy to check the search order: hierarchy first, then scene, then global. Log
 * messages are compared as literal text, so a change of wording or of a type's name breaks these
 * tests.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "services/Core/Utility/ServiceLocator/IGlobalService.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocatorGlobal.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocatorScene.h"
#include "services/support/ServicesFixture.h"

using engine::GameObject;
using engine::LogType;
using Morvik::IGlobalService;
using Morvik::ServiceLocator;
using Morvik::ServiceType;

namespace Morvik::Advertisement {
// Declared by its module without an entry in the type registry.
class IUnlisted : public IGlobalService<IUnlisted> {
public:
    virtual ~IUnlisted() = default;
};
}  // namespace Morvik::Advertisement

namespace {

// Id lets a test tell which of several registered instances a lookup returned.
class IRemote : public IGlobalService<IRemote> {
public:
    virtual ~IRemote() = default;
    virtual int Id() const = 0;
};
// No test registers a service under this type, so a lookup of it shows what happens when nothing
// is found at any level.
class IAds : public IGlobalService<IAds> {
public:
    virtual ~IAds() = default;
};
// Does not derive from IGlobalService and so has no static accessors of its own; the tests reach
// it through a locator or a ServiceManager.
class IStatus {
public:
    virtual ~IStatus() = default;
};

// A service that is an engine object, as the settings assets and components registering themselves are.
class Remote : public engine::Component, public IRemote {
public:
    int Id() const override { return id; }
    int id = 0;  // tells instances apart
};
// A plain service object owned by the test.
class PlainRemote : public IRemote {
public:
    explicit PlainRemote(int id) : m_Id(id) {}
    int Id() const override { return m_Id; }

private:
    int m_Id;  // tells instances apart
};
// A component that does not implement IRemote. It serves as the wrong service in the type checks
// and as a neutral component to ask For and ForSceneOf about.
class NotARemote : public engine::Component {};
class Status : public IStatus {};

class ServiceLocatorTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Name<IRemote>("IRemote");
        Name<IAds>("IAds");
        Name<IStatus>("IStatus");
    }
    // The component is created without constructor arguments, so the id is set afterwards. It
    // lives on its own GameObject, and a test ends the service by destroying that object.
    static Remote* MakeRemote(int id) {
        auto* remote = GameObject::Create("Remote")->AddComponent<Remote>();
        remote->id = id;
        return remote;
    }
    // Looks at root objects of the active scene alone; each name comparison adds 0 or 1 to the
    // count.
    static size_t GlobalObjects() {
        size_t count = 0;
        for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            count += root->name() == ServiceLocator::k_globalServiceLocatorName;
        return count;
    }
};

TEST_F(ServiceLocatorTest, TheFirstUseOfGlobalCreatesOnePersistentLocator) {
    // The builder is empty, so loading this scene adds no locator of its own that could blur the
    // result.
    engine::SceneManager::RegisterScene("Other", [](engine::Scene) {});
    ServiceLocator* global = ServiceLocator::Global();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->gameObject()->name(), "ServiceLocator [Global]");
    EXPECT_EQ(ServiceLocator::Global(), global);
    PlainRemote remote(1);
    global->Register<IRemote>(&remote);

    // After the change of scene the same locator must come back with its registration intact, and
    // the count of 1 shows that no second locator was made beside it.
    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(ServiceLocator::Global(), global);
    EXPECT_EQ(IRemote::Global(), &remote);
    EXPECT_EQ(GameObject::FindObjectsOfType<ServiceLocator>().size(), 1u);
}

TEST_F(ServiceLocatorTest, AGlobalBootstrapperInTheSceneIsUsedInsteadOfANewObject) {
    engine::Engine::BeginBuild();  // as a scene builder: creation hooks wait for the end of the build
    GameObject* placed = GameObject::Create("Services");
    placed->AddComponent<Morvik::ServiceLocatorGlobal>()->keepAcrossScenes = false;
    // The build is still open here, so the bootstrapper's creation hooks have not run yet.
    // Global() has to find the placed component itself instead of relying on it having been
    // configured already.
    ServiceLocator* global = ServiceLocator::Global();
    engine::Engine::EndBuild();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->gameObject(), placed);
    // The placed object is called Services, so a count of 0 means that no object with the default
    // name was created next to it.
    EXPECT_EQ(GlobalObjects(), 0u);
    // Asked again after the build has ended and the waiting hooks could run: the locator must
    // still be the same one.
    EXPECT_EQ(ServiceLocator::Global(), global);
}

TEST_F(ServiceLocatorTest, AfterTheGlobalObjectIsDestroyedANewEmptyOneIsMade) {
    ServiceLocator* first = ServiceLocator::Global();
    PlainRemote remote(1);
    first->Register<IRemote>(&remote);
    engine::Object::Destroy(first->gameObject());
    Frame();
    // Checked before the next Global() call, because that call makes the replacement locator.
    EXPECT_FALSE(IRemote::Exist());
    ServiceLocator* second = ServiceLocator::Global();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ServiceLocator::Global(), second);
    IRemote* found = nullptr;
    // The replacement starts without registrations: the service put on the first locator is not
    // carried over, although the test still owns a living object.
    EXPECT_FALSE(second->TryGet(found));
}

TEST_F(ServiceLocatorTest, TheFirstRegistrationOfATypeWins) {
    engine::ScopedLogCapture log;
    PlainRemote first(1), second(2), third(3);
    ServiceLocator& global = *ServiceLocator::Global();
    // Register returns the locator, which allows chaining even when a registration is refused. Of
    // the three attempts, the third through the interface's static Register, the last two each log
    // one error, and the lookup still yields id 1.
    global.Register<IRemote>(&first).Register<IRemote>(&second);
    IRemote::Register(&third);
    IRemote* found = nullptr;
    ASSERT_TRUE(global.TryGet(found));
    EXPECT_EQ(found->Id(), 1);
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    EXPECT_TRUE(log->Contains(
        LogType::Error, "ServiceManager.Register: Service of type Morvik.Tests.IRemote already registered"));
}

TEST_F(ServiceLocatorTest, RunTimeRegistrationChecksTheServicesType) {
    engine::ScopedLogCapture log;
    ServiceLocator& global = *ServiceLocator::Global();
    auto* wrong = GameObject::Create("Wrong")->AddComponent<NotARemote>();
    // This form takes the type key as a value, so a mismatch can show up only when the call runs.
    // The wrong component is logged and not stored, which leaves the key free for the right one
    // below.
    global.Register(ServiceType::Of<IRemote>(), wrong);
    EXPECT_TRUE(log->Contains(LogType::Error, "Type of service does not match type of service interface"));
    EXPECT_FALSE(IRemote::Exist());

    Remote* remote = MakeRemote(7);
    global.Register(ServiceType::Of<IRemote>(), remote);
    ASSERT_TRUE(IRemote::Exist());
    EXPECT_EQ(IRemote::Global()->Id(), 7);
    // Still the one error from the mismatch, so the valid registration logged none.
    EXPECT_EQ(log->Count(LogType::Error), 1u);
}

// The typed form is checked by the compiler.
template <class T, class S>
concept Registrable = requires(ServiceLocator& locator, S* service) {
    locator.Register<T>(service);
};
// The concept holds if the Register call compiles. For NotARemote the mismatch has to show in the
// function's signature, because an error inside its body would not make the concept false but stop
// the build.
static_assert(Registrable<IRemote, Remote>);
static_assert(!Registrable<IRemote, NotARemote>);

TEST_F(ServiceLocatorTest, KeysAreExactTypes) {
    Remote* remote = MakeRemote(1);
    ServiceLocator::Global()->Register<IRemote>(remote);
    Remote* asClass = nullptr;
    // The object really is a Remote, but it was registered under IRemote, and a lookup does not
    // try the object's class or its other bases.
    EXPECT_FALSE(ServiceLocator::Global()->TryGet(asClass));
    EXPECT_TRUE(IRemote::Exist());
}

TEST_F(ServiceLocatorTest, GlobalAccessWritesTheShortNameWhenNothingIsRegistered) {
    engine::ScopedLogCapture log;
    // Exist asks silently while Global logs an error and returns null, so the empty log has to be
    // checked before Global is called.
    EXPECT_FALSE(IAds::Exist());
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_EQ(IAds::Global(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "IAds is null!"));
    EXPECT_EQ(log->Entries().size(), 1u);
}

TEST_F(ServiceLocatorTest, UnlistedTypesAreNamedAfterTheirNamespaces) {
    using Morvik::Advertisement::IUnlisted;
    class Unlisted : public IUnlisted {};
    Unlisted first, second;
    engine::ScopedLogCapture log;
    // With no registry entry, both names must come from the type itself: the short IUnlisted in
    // the null message, and the namespaces joined by dots instead of colons in the duplicate
    // message. The second Register call is there to provoke the latter.
    EXPECT_EQ(IUnlisted::Global(), nullptr);
    IUnlisted::Register(&first);
    IUnlisted::Register(&second);
    EXPECT_TRUE(log->Contains(LogType::Error, "IUnlisted is null!"));
    EXPECT_TRUE(log->Contains(
        LogType::Error,
        "ServiceManager.Register: Service of type Morvik.Advertisement.IUnlisted already registered"));
}

TEST_F(ServiceLocatorTest, FailingLookupsWriteTheirMessages) {
    engine::ScopedLogCapture log;
    ServiceLocator& global = *ServiceLocator::Global();
    EXPECT_EQ(global.Get<IStatus>(), nullptr);
    Status stale;
    // Starts out non-null to show that a failed Get overwrites the caller's pointer with null, so
    // no stale service is left in it. The call still returns the locator for chaining.
    IStatus* status = &stale;
    EXPECT_EQ(&global.Get(status), &global);
    EXPECT_EQ(status, nullptr);
    // A manager used without a locator reports under its own prefix, which tells the two layers
    // apart in the log.
    Morvik::ServiceManager manager;
    EXPECT_EQ(manager.Get<IStatus>(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Could not resolve type 'Morvik.Tests.IStatus'."));
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "ServiceLocator.Get: Service of type Morvik.Tests.IStatus not registered"));
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "ServiceManager.Get: Service of type Morvik.Tests.IStatus not registered"));
}

TEST_F(ServiceLocatorTest, ADestroyedServiceReadsAsAbsentAndCanBeReplaced) {
    Remote* first = MakeRemote(1);
    ServiceLocator::Global()->Register<IRemote>(first);
    engine::Object::Destroy(first->gameObject());
    Frame();
    // Nobody unregistered the service; its destruction alone makes the entry count as absent. The
    // slot then accepts a new service without the duplicate error that a living one would cause.
    EXPECT_FALSE(IRemote::Exist());
    engine::ScopedLogCapture log;
    ServiceLocator::Global()->Register<IRemote>(MakeRemote(2));
    EXPECT_EQ(IRemote::Global()->Id(), 2);
    EXPECT_FALSE(log->ContainsText("already registered"));
}

TEST_F(ServiceLocatorTest, ConfiguringASecondGlobalOrSceneLocatorIsRefused) {
    ServiceLocator* global = ServiceLocator::Global();
    engine::ScopedLogCapture log;
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Morvik::ServiceLocatorGlobal>();
    EXPECT_TRUE(log->Contains(
        LogType::Error,
        "ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global"));
    // The entry points at the refused object, not at the locator that keeps its role.
    EXPECT_EQ(log->Entries().back().context, other);
    EXPECT_EQ(ServiceLocator::Global(), global);

    auto* first = GameObject::Create("Scene A")->AddComponent<Morvik::ServiceLocatorScene>();
    GameObject* second = GameObject::Create("Scene B");
    second->AddComponent<Morvik::ServiceLocatorScene>();
    EXPECT_TRUE(log->Contains(
        LogType::Error,
        "ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene"));
    EXPECT_EQ(log->Entries().back().context, second);
    auto* loose = GameObject::Create("Loose")->AddComponent<NotARemote>();
    // The loose object has no locator of its own, so the answer shows which of the two scene
    // locators was kept: the first.
    EXPECT_EQ(ServiceLocator::ForSceneOf(loose), first->Container());
}

TEST_F(ServiceLocatorTest, ConfiguringTheGlobalLocatorAgainWarns) {
    ServiceLocator* global = ServiceLocator::Global();
    // The automatically created global object carries a bootstrapper too. Adding another to the
    // same object configures the same locator twice, which is a warning, unlike the error for a
    // second locator.
    auto* bootstrapper = global->GetComponent<Morvik::ServiceLocatorGlobal>();
    ASSERT_NE(bootstrapper, nullptr);
    engine::ScopedLogCapture log;
    global->gameObject()->AddComponent<Morvik::ServiceLocatorGlobal>();
    EXPECT_TRUE(
        log->Contains(LogType::Warning, "ServiceLocator.ConfigureAsGlobal: Already configured as global"));
    EXPECT_EQ(log->Entries().back().context, global->gameObject());
}

// A scene locator, a hierarchy Grand > Parent > Child with locators on Grand and Child, and the global one.
class ServiceLocatorWalkTest : public ServiceLocatorTest {
protected:
    // The base SetUp comes first because it prepares the engine and the type names. Parent gets no
    // locator, so a search from Child has a gap to cross before it reaches Grand. Grand and Child
    // hold bare locators that are configured neither as scene nor as global.
    void SetUp() override {
        ServiceLocatorTest::SetUp();
        global = ServiceLocator::Global();
        scene =
            GameObject::Create("Scene services")->AddComponent<Morvik::ServiceLocatorScene>()->Container();
        GameObject* grandObject = GameObject::Create("Grand");
        grand = grandObject->AddComponent<ServiceLocator>();
        parent = GameObject::Create("Parent", grandObject->transform());
        GameObject* childObject = GameObject::Create("Child", parent->transform());
        child = childObject->AddComponent<ServiceLocator>();
    }

    ServiceLocator* global = nullptr;
    ServiceLocator* scene = nullptr;
    ServiceLocator* grand = nullptr;
    GameObject* parent = nullptr;
    ServiceLocator* child = nullptr;
    // The ids name the level a service was found on: 1 global, 2 scene, 3 Grand.
    PlainRemote onGlobal{1}, onScene{2}, onGrand{3};
};

TEST_F(ServiceLocatorWalkTest, LookupsFindTheNearestLevelOutwards) {
    grand->Register<IRemote>(&onGrand);
    scene->Register<IRemote>(&onScene);
    global->Register<IRemote>(&onGlobal);
    IRemote* found = nullptr;
    // Child has nothing registered, so the search moves outwards to Grand and stops at id 3.
    // Starting at the scene locator gives 2, and the interface's static Global reads the global
    // locator directly and gives 1.
    ASSERT_TRUE(child->TryGet(found));
    EXPECT_EQ(found->Id(), 3);
    ASSERT_TRUE(scene->TryGet(found));
    EXPECT_EQ(found->Id(), 2);
    EXPECT_EQ(IRemote::Global()->Id(), 1);
}

TEST_F(ServiceLocatorWalkTest, TheSceneLocatorComesBeforeTheGlobalOne) {
    scene->Register<IRemote>(&onScene);
    global->Register<IRemote>(&onGlobal);
    IRemote* found = nullptr;
    // Grand is empty this time, so the search passes it and stops at the scene with 2 before it
    // gets to the global 1.
    ASSERT_TRUE(child->TryGet(found));
    EXPECT_EQ(found->Id(), 2);
}

TEST_F(ServiceLocatorWalkTest, TheWalkEndsAtTheGlobalLocator) {
    global->Register<IRemote>(&onGlobal);
    IRemote* remote = nullptr;
    EXPECT_TRUE(scene->TryGet(remote));
    EXPECT_EQ(remote->Id(), 1);
    Status status;
    scene->Register<IStatus>(&status);
    IStatus* found = nullptr;
    // The search goes outwards only: the scene can see global services, but the global locator
    // cannot see what the scene registered.
    EXPECT_FALSE(global->TryGet(found));
    IAds* ads = nullptr;
    // Registered nowhere, so the search must end with false after the global locator.
    EXPECT_FALSE(child->TryGet(ads));
}

TEST_F(ServiceLocatorWalkTest, ForFindsTheNearestLocatorOfAComponent) {
    auto* onParent = parent->AddComponent<NotARemote>();
    auto* loose = GameObject::Create("Loose")->AddComponent<NotARemote>();
    // Parent has no locator, so its component gets Grand's. A locator is its own nearest one, and
    // an object without a locator above it falls back to the scene's.
    EXPECT_EQ(ServiceLocator::For(onParent), grand);
    EXPECT_EQ(ServiceLocator::For(child), child);
    EXPECT_EQ(ServiceLocator::For(loose), scene);
    EXPECT_EQ(ServiceLocator::ForSceneOf(onParent), scene);
    // Asked about the scene locator itself, ForSceneOf answers with the global one, so a search
    // moving outwards does not land on the locator it came from.
    EXPECT_EQ(ServiceLocator::ForSceneOf(scene), global);
}

TEST_F(ServiceLocatorTest, ResetStaticsForgetsTheGlobalLocator) {
    PlainRemote remote(1);
    ServiceLocator::Global()->Register<IRemote>(&remote);
    ServiceLocator::ResetStatics();
    // The service object is still alive and was not unregistered; forgetting the locator is enough
    // to make it unreachable through the interface.
    EXPECT_FALSE(IRemote::Exist());
}

}  // namespace
