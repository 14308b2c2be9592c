/*
 * Enters the SDK's types and the canvas resource at once, but only hands over the addresses of the
 * three start-up functions, which run later at their stages. The registry is thus filled before
 * EventBusUtil::Initialize searches it for event types.
 */
#include "services/Core/SdkStartup.h"

#include "engine/core/StartupHooks.h"
#include "services/Core/SdkDebugger/CanvasSdkDebuggerTemplate.h"
#include "services/Core/SdkTypes.h"
#include "services/Core/Utility/EventBus/EventBusUtil.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"
#include "services/PerformanceTracker/CheckLocationManager.h"

namespace Morvik {

void RegisterSdkStartupHooks() {
    RegisterSdkTypes();
    CanvasSdkDebuggerTemplate::RegisterResource();
    // This takes the earlier stage because TestEnvironment and others reach services through the
    // locator, and a reset after they register would lose them.
    engine::StartupHooks::Register(engine::StartupStage::BeforeAnySceneLoad,
                                   "Morvik.ServiceLocator.ResetStatics", &ServiceLocator::ResetStatics);
    engine::StartupHooks::Register(engine::StartupStage::BeforeFirstSceneLoad,
                                   "Morvik.EventBusUtil.Initialize", &EventBusUtil::Initialize);
    engine::StartupHooks::Register(engine::StartupStage::BeforeFirstSceneLoad,
                                   "Kestrun.Tracking.CheckLocationManager.CheckChinaLocation",
                                   &Kestrun::Tracking::CheckLocationManager::CheckChinaLocation);
}

}  // namespace Morvik
