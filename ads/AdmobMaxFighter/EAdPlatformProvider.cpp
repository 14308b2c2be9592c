/*
 * Turns the provider choice into text for logs and the user property.
 */
#include "ads/AdmobMaxFighter/EAdPlatformProvider.h"

#include "engine/core/EnumNames.h"

namespace Morvik::Advertisement::AdmobMaxFighter {
namespace {
// Names run upward from None, -1, so they must keep the enum's order: -1, 0, 1.
constexpr engine::EnumNames<EAdPlatformProvider, 3> kNames({"None", "Max", "Admob"},
                                                           EAdPlatformProvider::None);
}  // namespace

std::string EnumName(EAdPlatformProvider value) {
    const std::string_view name = kNames.NameOf(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace Morvik::Advertisement::AdmobMaxFighter
