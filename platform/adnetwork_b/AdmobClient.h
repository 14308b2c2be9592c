#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class IAdmobClient;
class FakeAdmobClient;

// The process-wide network B client game code talks to. The game installs the local one at start-up,
// tests the fake; until something is installed a fake answers.
class AdmobClient {
public:
    static IAdmobClient& Get();
    static void Install(std::unique_ptr<IAdmobClient> client);
    // The simulated network configured by content/ads/adnetwork_b.json; a
    // seed given replaces the file's, so a simulated run draws from its own.
    static void InstallLocal(std::optional<int32_t> seed = std::nullopt);
    static FakeAdmobClient& InstallFake();
    // Changes with every install, so code that holds the client's objects can tell it was replaced.
    static uint64_t Generation();
};

}  // namespace platform
