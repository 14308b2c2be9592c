#pragma once

#include <string>

namespace Morvik::Advertisement::AdmobMaxFighter {

// Which network serves this install, as remote configuration says.
enum class EAdPlatformProvider { None = -1, Max = 0, Admob = 1 };

// The member name ("None", "Max", "Admob"); another value as its number.
std::string EnumName(EAdPlatformProvider value);

}  // namespace Morvik::Advertisement::AdmobMaxFighter
