/*
 * Tests the two ways of finding types that implement an interface: by name within the game's
 * modules, and by C++ type across the registered modules with a cached result. The fixture
 * registers a small family of validators in the main, first-pass and SDK modules, with classes
 * that cannot be created among them. The tests compare whole name lists, so the order of
 * registration in SetUp is part of what they check. The cache is static and has to be cleared
 * around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "services/Core/Interface/IValidator.h"
#include "services/Core/Utility/InterfaceInheritorFinder.h"
#include "services/Core/Utility/PredefinedAssemblyUtil.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using engine::TypeInfo;
using engine::TypeRegistry;
using Morvik::EValidatorLevel;
using Morvik::InterfaceInheritorFinder;
using Morvik::IValidator;
using Morvik::PredefinedAssemblyUtil;

namespace {

class ICheck : public IValidator {};
// Leaves Name to its subclasses and is registered as abstract, so the inheritor search must skip
// it while still following it from a concrete class to the interface.
class CheckBase : public ICheck {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
    bool IsValid() const override { return true; }
};
class FirstCheck : public CheckBase {
public:
    std::string Name() const override { return "first"; }
};
class SdkCheck : public CheckBase {
public:
    std::string Name() const override { return "sdk"; }
};
class FailingCheck : public CheckBase {
public:
    // The exception's text is expected in the warning that reports the failed creation.
    FailingCheck() { throw std::runtime_error("no config"); }
    std::string Name() const override { return "failing"; }
};
class NeedsArgument : public CheckBase {
public:
    // Takes away the default constructor, so the type can be found but not created without an
    // argument.
    explicit NeedsArgument(int) {}
    std::string Name() const override { return "argument"; }
};
class LastCheck : public CheckBase {
public:
    std::string Name() const override { return "last"; }
};

// Keeps the order of the input, so comparing the result also checks the sorting of a search.
std::vector<std::string> ShortNames(const std::vector<TypeInfo>& types) {
    std::vector<std::string> names;
    for (const TypeInfo& type : types) names.push_back(type.shortName);
    return names;
}

// Types of the main, first-pass and SDK modules implementing the validator interface in several ways.
class TypeDiscoveryTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // A result cached by an earlier test would hide the types registered below.
        InterfaceInheritorFinder::ClearCache();
        const std::string main = PredefinedAssemblyUtil::kMainModule;
        const std::string firstPass = PredefinedAssemblyUtil::kFirstPassModule;
        // Registered first although it is in the first-pass module and its base is not known yet.
        // A search by module must therefore not simply follow registration order, and the chain of
        // base names has to be followed when searching.
        TypeRegistry::Register<LastCheck, IValidator>(
            {"Tests.LastCheck", "LastCheck", firstPass, false, false, {"Tests.CheckBase"}});
        // The two flags mark abstract types and interfaces: both are set here, only the first for
        // CheckBase, and neither for the concrete checks. The base list names just the direct
        // parent.
        TypeRegistry::RegisterInterface<ICheck>(
            {"Tests.ICheck", "ICheck", main, true, true, {"Morvik.IValidator"}});
        TypeRegistry::Register<CheckBase>(
            {"Tests.CheckBase", "CheckBase", main, true, false, {"Tests.ICheck"}});
        TypeRegistry::Register<SdkCheck, IValidator>(
            {"Tests.SdkCheck", "SdkCheck", Morvik::kSdkModule, false, false, {"Tests.CheckBase"}});
        TypeRegistry::Register<FirstCheck, IValidator>(
            {"Tests.FirstCheck", "FirstCheck", main, false, false, {"Tests.CheckBase"}});
        TypeRegistry::Register<FailingCheck, IValidator>(
            {"Tests.FailingCheck", "FailingCheck", main, false, false, {"Tests.CheckBase"}});
        TypeRegistry::Register<NeedsArgument, IValidator>(
            {"Tests.NeedsArgument", "NeedsArgument", main, false, false, {"Tests.CheckBase"}});
    }
    void TearDown() override {
        // Clears the cache before the base teardown so that later tests do not get a list with
        // these types in it.
        InterfaceInheritorFinder::ClearCache();
        ServicesFixture::TearDown();
    }
};

TEST_F(TypeDiscoveryTest, GameModuleSearchListsAbstractTypesMainModuleFirst) {
    // The main module's five types come first in the order they were registered, then LastCheck
    // from the first-pass module. SdkCheck is absent because its module is not one of these two.
    EXPECT_EQ(ShortNames(PredefinedAssemblyUtil::GetTypes("Morvik.IValidator")),
              (std::vector<std::string>{"ICheck", "CheckBase", "FirstCheck", "FailingCheck", "NeedsArgument",
                                        "LastCheck"}));
}

TEST_F(TypeDiscoveryTest, InheritorSearchListsOnlyConcreteTypesOfEveryModule) {
    // The SDK's own validators were registered first, with the SDK's types.
    const std::vector<std::string> expected{"FirebaseTrackingValidator",
                                            "RemoteConfigValidator",
                                            "MorvikSettingValidator",
                                            "LastCheck",
                                            "SdkCheck",
                                            "FirstCheck",
                                            "FailingCheck",
                                            "NeedsArgument"};
    // Here modules play no part in the order: LastCheck precedes SdkCheck because it was
    // registered earlier. ICheck and CheckBase are left out as abstract, while FailingCheck and
    // NeedsArgument stay, since being listed does not require that creation works.
    std::vector<TypeInfo> found = InterfaceInheritorFinder::FindAllInheritorsOf<IValidator>();
    EXPECT_EQ(ShortNames(found), expected);
    // Emptying the returned list must not touch the cached one, so the next call still gives the
    // full result.
    found.clear();
    EXPECT_EQ(ShortNames(InterfaceInheritorFinder::FindAllInheritorsOf<IValidator>()), expected);
}

TEST_F(TypeDiscoveryTest, InheritorSearchIsCachedUntilCleared) {
    // This first search also fills the cache, which is why the type registered next goes unnoticed
    // until ClearCache.
    const size_t before = InterfaceInheritorFinder::FindAllInheritorsOf<IValidator>().size();
    class LateCheck : public FirstCheck {};
    TypeRegistry::Register<LateCheck, IValidator>({"Tests.LateCheck",
                                                   "LateCheck",
                                                   PredefinedAssemblyUtil::kMainModule,
                                                   false,
                                                   false,
                                                   {"Tests.FirstCheck"}});
    EXPECT_EQ(InterfaceInheritorFinder::FindAllInheritorsOf<IValidator>().size(), before);
    InterfaceInheritorFinder::ClearCache();
    EXPECT_EQ(InterfaceInheritorFinder::FindAllInheritorsOf<IValidator>().size(), before + 1);
    // Registers the same name again without base types, so that this entry no longer ties the
    // local class to IValidator.
    TypeRegistry::Register<LateCheck>({"Tests.LateCheck", "LateCheck", "other", false, false, {}});
}

TEST_F(TypeDiscoveryTest, InstancesAreMadeOfEveryTypeThatCanBeCreated) {
    engine::ScopedLogCapture log;
    std::vector<std::string> names;
    // Eight types are found but six names result. FailingCheck is skipped with a warning, and
    // NeedsArgument is skipped silently, as the single log entry shows. The names come from
    // Name(), which is why the SDK's validators read differently here than in the type lists.
    for (const auto& validator : InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IValidator>())
        names.push_back(validator->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"IFirebaseTracking", "IRemoteConfig", "MorvikSetting", "last",
                                               "sdk", "first"}));
    EXPECT_TRUE(log->Contains(LogType::Warning, "Could not create instance of FailingCheck: no config"));
    EXPECT_EQ(log->Entries().size(), 1u);
}

}  // namespace
