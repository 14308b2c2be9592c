/*
 * Owns the single client behind the static accessors and counts its replacements. Both
 * InstallLocal and InstallFake go through Install, which keeps client and count in step.
 */
#include "platform/adnetwork_a/MaxClient.h"

#include <utility>

#include "platform/adnetwork_a/FakeMaxClient.h"
#include "platform/adnetwork_a/LocalMaxClient.h"

namespace platform {
namespace {

struct Installed {
    std::unique_ptr<IMaxClient> client;  // the client in use
    uint64_t generation = 0;             // installs so far
};

// A function-local static is built on first use, so start-up order does not matter.
Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

IMaxClient& MaxClient::Get() {
    // This counts as an install too and raises the generation.
    if (!Current().client) InstallFake();
    return *Current().client;
}

void MaxClient::Install(std::unique_ptr<IMaxClient> client) {
    Installed& installed = Current();
    // Destroys the previous client along with its events, so references from an earlier Get end
    // here.
    installed.client = std::move(client);
    ++installed.generation;
}

void MaxClient::InstallLocal(std::optional<int32_t> seed) {
    LocalMaxSettings settings = LocalMaxSettings::Read(LocalMaxSettings::DefaultFile());
    // Tests for presence, not value: a given seed of 0 also replaces the file's.
    if (seed) settings.seed = *seed;
    Install(std::make_unique<LocalMaxClient>(std::move(settings)));
}

FakeMaxClient& MaxClient::InstallFake() {
    auto fake = std::make_unique<FakeMaxClient>();
    // Taken before the move, which leaves `fake` null; the object itself stays where it is.
    FakeMaxClient& ref = *fake;
    Install(std::move(fake));
    return ref;
}

uint64_t MaxClient::Generation() {
    return Current().generation;
}

}  // namespace platform
