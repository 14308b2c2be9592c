/*
 * Describes this package's types to the engine's type registry under dotted names. The three
 * service interfaces share one description builder, while the debug category is a concrete class
 * and is entered with its base.
 */
#include "ads/Max/Common/MaxTypes.h"

#include "ads/Max/Common/IAdFullScreenShowingState.h"
#include "ads/Max/Debugger/AdMaxDebugger.h"
#include "ads/Max/Debugger/IDebuggerInterstitialProvider.h"
#include "ads/Max/Debugger/IDebuggerRewardProvider.h"
#include "engine/core/TypeRegistry.h"
#include "services/Core/SdkTypes.h"

namespace Morvik::Advertisement::Max {

void RegisterMaxTypes() {
    using engine::TypeRegistry;
    // Builds the full name from the short one: "IDebuggerRewardProvider" becomes
    // "Morvik.Advertisement.Max.IDebuggerRewardProvider". The names are plain strings, so renaming
    // a C++ type doesn't change them.
    auto interface = [](const char* shortName) {
        return engine::TypeInfo{
            std::string("Morvik.Advertisement.Max.") + shortName, shortName, kSdkModule, true, true, {}};
    };
    TypeRegistry::RegisterInterface<IAdFullScreenShowingState>(interface("IAdFullScreenShowingState"));
    TypeRegistry::RegisterInterface<IDebuggerInterstitialProvider>(
        interface("IDebuggerInterstitialProvider"));
    TypeRegistry::RegisterInterface<IDebuggerRewardProvider>(interface("IDebuggerRewardProvider"));
    // The base is given twice, as a template argument and by its full name in the last list; keep
    // the two in agreement.
    TypeRegistry::Register<AdMaxDebugger, IDebuggerCategory>({"Morvik.Advertisement.Max.AdMaxDebugger",
                                                              "AdMaxDebugger",
                                                              kSdkModule,
                                                              false,
                                                              false,
                                                              {"Morvik.IDebuggerCategory"}});
}

}  // namespace Morvik::Advertisement::Max
