/*
 * Runs the SDK's startup hooks by hand, one stage at a time, and looks at global state before and
 * after. The BeforeAnySceneLoad stage drops the registered test environment, while
 * BeforeFirstSceneLoad makes the event bus utility list the game's event types. Hooks and type
 * entries are shared by the whole process, so the fixture clears the hooks around each test and
 * the second test undoes its own type entry.
 */
#include <gtest/gtest.h>

#include "engine/core/StartupHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "services/Core/SdkStartup.h"
#include "services/Core/TestEnvironment/ITestEnvironment.h"
#include "services/Core/Utility/EventBus/EventBusUtil.h"
#include "services/Core/Utility/PredefinedAssemblyUtil.h"
#include "services/support/ServicesFixture.h"

using engine::StartupHooks;
using engine::StartupStage;

namespace {

struct BootEvent : Morvik::IEvent {};

class Environment : public Morvik::ITestEnvironment {
public:
    bool IsTestEnvironment() const override { return true; }
};

class SdkStartupTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartupHooks::Clear();
    }
    void TearDown() override {
        StartupHooks::Clear();
        ServicesFixture::TearDown();
    }
};

TEST_F(SdkStartupTest, TheBeforeAnySceneHookForgetsTheGlobalLocator) {
    Morvik::RegisterSdkStartupHooks();
    Environment environment;
    Morvik::ITestEnvironment::Register(&environment);
    // This stage must leave the environment registered, so its loss below can only come from the
    // other stage.
    StartupHooks::Run(StartupStage::BeforeFirstSceneLoad);
    EXPECT_TRUE(Morvik::ITestEnvironment::Exist());
    StartupHooks::Run(StartupStage::BeforeAnySceneLoad);
    EXPECT_FALSE(Morvik::ITestEnvironment::Exist());
}

TEST_F(SdkStartupTest, TheBeforeFirstSceneHookListsTheGameModulesEventTypes) {
    Morvik::RegisterSdkStartupHooks();
    engine::TypeRegistry::Register<BootEvent>({"Game.BootEvent",
                                               "BootEvent",
                                               Morvik::PredefinedAssemblyUtil::kMainModule,
                                               false,
                                               false,
                                               {"Morvik.IEvent"}});
    Morvik::EventBusUtil::DeclareBus<BootEvent>();
    engine::ScopedLogCapture log;
    StartupHooks::Run(StartupStage::BeforeAnySceneLoad);
    EXPECT_TRUE(log->Entries().empty());
    StartupHooks::Run(StartupStage::BeforeFirstSceneLoad);
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "Initialized EventBus<BootEvent>"));
    EXPECT_EQ(Morvik::EventBusUtil::EventBusTypes().size(), 1u);

    // Moves BootEvent out of the game's module and drops its interface, then rebuilds the lists so
    // that later tests don't find it. The checks above are EXPECTs, which don't leave the test, so
    // this is reached even when one fails.
    engine::TypeRegistry::Register<BootEvent>({"Game.BootEvent", "BootEvent", "other", false, false, {}});
    Morvik::EventBusUtil::Initialize();
}

}  // namespace
