#include "ads/Max/AdProvider/Default/AdService_MaxDefault.h"

#include "ads/Max/AdProvider/Default/AdConfig_MaxDefault.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max::Default {

void AdService_MaxDefault::Init() {
    // The provider registers itself globally, so a second one would leave those entries dangling.
    if (provider) {
        AdDebugger::LogWarning("AdService_MaxDefault is already initialized");
        return;
    }
    provider = std::make_unique<AdMaxDefault>();
    if (const AdConfig_MaxDefault* config = AdConfig_MaxDefault::Instance())
        provider->SetADUnitData(config->AdUnitData());
    provider->Init();
}

}  // namespace Morvik::Advertisement::Max::Default
