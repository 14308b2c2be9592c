#include "ads/Admob/MorvikAd_Admob.h"

#include "ads/Admob/AdConfig_AdmobDefault.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Admob {

void MorvikAd_Admob::Init() {
    // The provider registers itself globally, so a second one would leave that entry dangling.
    if (_provider) {
        AdDebugger::LogWarning("MorvikAd_Admob is already initialized");
        return;
    }
    _provider = std::make_unique<AdAdmobDefault>();
    if (const AdConfig_AdmobDefault* config = AdConfig_AdmobDefault::Instance())
        _provider->Configure(config->AdUnitData());
    _provider->Init();
}

}  // namespace Morvik::Advertisement::Admob
