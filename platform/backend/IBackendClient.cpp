/*
 * Turns a dependency status into its text through a fixed table.
 */
#include "platform/backend/IBackendClient.h"

#include "engine/core/EnumNames.h"

namespace platform {
namespace {
// Listed in the order of the enumerators; a new status needs its name at the same position and a
// larger count.
constexpr engine::EnumNames<DependencyStatus, 8> kStatusNames({
    "Available",
    "UnavailableDisabled",
    "UnavailableInvalid",
    "UnavailableMissing",
    "UnavailablePermission",
    "UnavailableUpdating",
    "UnavailableUpdateRequired",
    "UnavailableOther",
});
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    // An empty name from the table falls back, so callers always get text.
    const std::string_view name = kStatusNames.NameOf(status);
    return name.empty() ? "UnavailableOther" : name;
}

}  // namespace platform
