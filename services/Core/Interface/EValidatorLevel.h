#pragma once

namespace Morvik {

// Severity of a failed self-check.
enum class EValidatorLevel { None = 0, Warning = 1, Error = 2 };

}  // namespace Morvik
