/*
 * Numbers the platforms explicitly, so reordering the names keeps their values.
 */
#pragma once

namespace Morvik {

enum class EPlatform { Ios = 0, Android = 1, Windows = 2 };

}  // namespace Morvik
