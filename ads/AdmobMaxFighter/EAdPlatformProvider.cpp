#include "ads/AdmobMaxFighter/EAdPlatformProvider.h"

namespace Morvik::Advertisement::AdmobMaxFighter {

std::string EnumName(EAdPlatformProvider value) {
    switch (value) {
        case EAdPlatformProvider::None:
            return "None";
        case EAdPlatformProvider::Max:
            return "Max";
        case EAdPlatformProvider::Admob:
            return "Admob";
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace Morvik::Advertisement::AdmobMaxFighter
