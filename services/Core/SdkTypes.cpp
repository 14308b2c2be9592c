#include "services/Core/SdkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/Core/Interface/IDebuggerCategory.h"
#include "services/Core/Interface/IValidator.h"
#include "services/Core/MorvikSetting.h"
#include "services/Core/TestEnvironment/ITestEnvironment.h"
#include "services/Core/Utility/EventBus/IEvent.h"

namespace Morvik {

void RegisterSdkTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterInterface<IEvent>({"Morvik.IEvent", "IEvent", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<IValidator>(
        {"Morvik.IValidator", "IValidator", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<IDebuggerCategory>(
        {"Morvik.IDebuggerCategory", "IDebuggerCategory", kSdkModule, true, true, {}});
    TypeRegistry::RegisterInterface<ITestEnvironment>(
        {"Morvik.ITestEnvironment", "ITestEnvironment", kSdkModule, true, true, {}});
    TypeRegistry::Register<MorvikSetting>(
        {"Morvik.MorvikSetting", "MorvikSetting", kSdkModule, false, false, {}});
}

}  // namespace Morvik
