/*
 * Keeps one client for the whole process in a function-local static and lends out references to
 * it. Every way of setting a client ends in Install, which destroys the previous one and raises
 * the count Generation reports. A reference from Get is therefore good just until the next
 * install.
 */
#include "platform/adnetwork_b/AdmobClient.h"

#include <utility>

#include "platform/adnetwork_b/FakeAdmobClient.h"
#include "platform/adnetwork_b/LocalAdmobClient.h"

namespace platform {
namespace {

struct Installed {
    std::unique_ptr<IAdmobClient> client;  // the client in use
    uint64_t generation = 0;               // installs so far
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

IAdmobClient& AdmobClient::Get() {
    if (!Current().client) InstallFake();
    return *Current().client;
}

void AdmobClient::Install(std::unique_ptr<IAdmobClient> client) {
    Installed& installed = Current();
    installed.client = std::move(client);
    ++installed.generation;
}

void AdmobClient::InstallLocal(std::optional<int32_t> seed) {
    LocalAdmobSettings settings = LocalAdmobSettings::Read(LocalAdmobSettings::DefaultFile());
    if (seed) settings.seed = *seed;
    Install(std::make_unique<LocalAdmobClient>(std::move(settings)));
}

FakeAdmobClient& AdmobClient::InstallFake() {
    auto fake = std::make_unique<FakeAdmobClient>();
    // Taken before the move, which empties `fake`; the object itself stays at the same address.
    FakeAdmobClient& ref = *fake;
    Install(std::move(fake));
    return ref;
}

uint64_t AdmobClient::Generation() {
    return Current().generation;
}

}  // namespace platform
