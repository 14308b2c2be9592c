/*
 * Fills the engine's type registry with the SDK's interfaces, settings classes and validators, all
 * under kSdkModule. Each entry gives a full name, a short name, the module, two flags and the full
 * names of the interfaces it implements. The interfaces pass true for both flags and the concrete
 * classes pass false. Later searches, such as those of InterfaceInheritorFinder and
 * PredefinedAssemblyUtil, go by the full names, so a changed string here changes what they find.
 */
#include "services/Core/SdkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/Core/Interface/IDebuggerCategory.h"
#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/Interface/IValidator.h"
#include "services/Core/MorvikSetting.h"
#include "services/Core/SdkDebugger/MorvikSettingValidator.h"
#include "services/Core/TestEnvironment/ITestEnvironment.h"
#include "services/Core/Tracking/FirebaseTrackingValidator.h"
#include "services/Core/Tracking/RemoteConfigValidator.h"
#include "services/Core/Utility/EventBus/IEvent.h"
#include "services/Modules/Adjust/AdjustConfig.h"
#include "services/Modules/Adjust/IAdjustTracking.h"

namespace Morvik {

void RegisterSdkTypes() {
    using engine::TypeRegistry;
    // The event search at start-up compares candidates against this full name and leaves the
    // interface itself out of its result.
    TypeRegistry::RegisterInterface<IEvent>({"Morvik.IEvent", "IEvent", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<IValidator>(
        {"Morvik.IValidator", "IValidator", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<IDebuggerCategory>(
        {"Morvik.IDebuggerCategory", "IDebuggerCategory", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<ITestEnvironment>(
        {"Morvik.ITestEnvironment", "ITestEnvironment", kSdkModule, true, true, {}});
    // Settings classes implement no registered interface, so they go through Register with a
    // single type argument and an empty interface list.
    TypeRegistry::Register<MorvikSetting>(
        {"Morvik.MorvikSetting", "MorvikSetting", kSdkModule, false, false, {}});
    TypeRegistry::RegisterInterface<IFirebaseTracking>(
        {"Morvik.IFirebaseTracking", "IFirebaseTracking", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<IRemoteConfig>(
        {"Morvik.IRemoteConfig", "IRemoteConfig", kSdkModule, true, true, {}});
    // A validator states its interface twice: as a template argument for the compiler, and as a
    // string for searches by name. The string must equal the full name given to IValidator above.
    // The finder returns implementers in registration order, so these three come out as analytics,
    // remote configuration, then settings asset.
    TypeRegistry::Register<FirebaseTrackingValidator, IValidator>({"Morvik.FirebaseTrackingValidator",
                                                                   "FirebaseTrackingValidator",
                                                                   kSdkModule,
                                                                   false,
                                                                   false,
                                                                   {"Morvik.IValidator"}});
    TypeRegistry::Register<RemoteConfigValidator, IValidator>({"Morvik.RemoteConfigValidator",
                                                               "RemoteConfigValidator",
                                                               kSdkModule,
                                                               false,
                                                               false,
                                                               {"Morvik.IValidator"}});
    TypeRegistry::Register<MorvikSettingValidator, IValidator>({"Morvik.MorvikSettingValidator",
                                                                "MorvikSettingValidator",
                                                                kSdkModule,
                                                                false,
                                                                false,
                                                                {"Morvik.IValidator"}});
    TypeRegistry::RegisterInterface<IAdjustTracking>(
        {"Morvik.IAdjustTracking", "IAdjustTracking", kSdkModule, true, true, {}});
    TypeRegistry::Register<AdjustConfig>(
        {"Morvik.AdjustConfig", "AdjustConfig", kSdkModule, false, false, {}});
}

}  // namespace Morvik
